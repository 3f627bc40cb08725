#pragma once

#include "userdialogs.h"

// The dialogs a person answers: message boxes, file dialogs and the program's own dialogs.
class QtUserDialogs : public UserDialogs
{
public:
    SaveChoice askToSaveChanges(QWidget *parent) override;
    bool askYesNo(QWidget *parent, const QString &question) override;
    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override;
    int runDialog(QDialog &dialog) override;
    void showReport(const ErrorReport &report) override;
    void showFailure(QWidget *parent, const QString &text) override;
};
