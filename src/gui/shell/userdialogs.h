#pragma once

#include "messages/reporterror.h"

#include <QString>

class QDialog;
class QWidget;

enum class SaveChoice { Yes, No, Cancel };

// What a file dialog shows at first and which files it offers.
struct FileDialogRequest
{
    QString title;
    QString folder;
    QString fileName;
    QString filter;
    QString defaultSuffix;
};

// Every modal question, message and file dialog of the main window goes through here, so tests
// answer them without a dialog ever waiting for a person.
class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    // "Do You Want To Save Your Changes" with the buttons Yes, No and Cancel.
    virtual SaveChoice askToSaveChanges(QWidget *parent) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &question) = 0;
    // The path the user chose; empty when the dialog was cancelled.
    virtual QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) = 0;
    // Shows one of the program's own dialogs modally and gives its result.
    virtual int runDialog(QDialog &dialog) = 0;
    // The message dialog of one reported code.
    virtual void showReport(const ErrorReport &report) = 0;
    // A failure that ended a command: the text says what went wrong.
    virtual void showFailure(QWidget *parent, const QString &text) = 0;
};
