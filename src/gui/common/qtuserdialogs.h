#pragma once

#include "userdialogs.h"

namespace Tolvane5 {

// The dialogs a person answers: message boxes, file dialogs and the program's own dialogs; and
// the programs of the desktop that receive documents.
class QtUserDialogs : public UserDialogs
{
public:
    SaveChoice askToSaveChanges(QWidget *parent) override;
    bool askYesNo(QWidget *parent, const QString &question) override;
    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override;
    QString chooseFolder(QWidget *parent, const QString &title, const QString &folder) override;
    int runDialog(QDialog &dialog) override;
    void showReport(const ErrorReport &report) override;
    void showFailure(QWidget *parent, const QString &text) override;
    void showWarning(QWidget *parent, const QString &text) override;
    void showInformation(QWidget *parent, const QString &text) override;
    int askChoice(QWidget *parent, const QString &question, const QStringList &buttons) override;
    bool openWithDesktop(const QUrl &target) override;
    bool startWordProcessor(
        const QString &filePath, const QString &folder, WordProcessor choice) override;
    bool startProgramWindow(const QStringList &arguments) override;
};

} // namespace Tolvane5
