#pragma once

#include "documents/wordprocessor.h"
#include "messages/reporterror.h"

#include <QString>
#include <QStringList>

class QDialog;
class QUrl;
class QWidget;

namespace Tolvane5 {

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
// answer them without a dialog ever waiting for a person. So does every hand-off to another
// program (the word processor, the desktop's default applications): tests see what would have
// been started without starting it.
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

    // The entries below answer as a person who cancels would, pass their texts on as failures
    // and start nothing, unless an implementation does more: a seam written before they existed
    // stays valid.

    // The folder picker: the folder chosen, empty when the dialog was cancelled.
    virtual QString chooseFolder(QWidget *parent, const QString &title, const QString &folder);
    // A warning the user reads and closes; the command has already done what it could.
    virtual void showWarning(QWidget *parent, const QString &text);
    // A notice of what a command did.
    virtual void showInformation(QWidget *parent, const QString &text);
    // A question answered by one of `buttons`, given in the order shown: the position of the
    // button chosen. The last button is the safe one: Enter chooses it, and so does a person who
    // closes the question unanswered.
    virtual int askChoice(QWidget *parent, const QString &question, const QStringList &buttons);
    // Hands a file, a folder or a web address to the desktop's default application; false when
    // nothing could take it.
    virtual bool openWithDesktop(const QUrl &target);
    // Starts the word processor on the work file, reporting code 11550 when it cannot be
    // started; the program never waits for it.
    virtual bool startWordProcessor(
        const QString &filePath, const QString &folder, WordProcessor choice);
    // Starts this program once more, in a window of its own, with `arguments`; false when it
    // could not be started.
    virtual bool startProgramWindow(const QStringList &arguments);
};

} // namespace Tolvane5
