#pragma once

#include "common/userdialogs.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "shell/mainwindow.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace Tolvane5 {

// The dialogs of the program answered by the test: each question takes the next answer queued
// for it. A question without an answer is recorded as unexpected and answered with Cancel (or
// No, or no file), so a test never waits and still fails.
class FakeDialogs : public UserDialogs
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

    QQueue<SaveChoice> saveChoices;
    QQueue<bool> yesNoAnswers;
    QQueue<QString> filesToOpen;
    QQueue<QString> filesToSave;
    // Answers one of the program's own dialogs (the copy picker): inspects it and gives the
    // result the dialog closes with.
    QQueue<std::function<int(QDialog &)>> dialogAnswers;
    // Runs while a report is shown, as a person's actions while the message is open.
    std::function<void(const ErrorReport &)> whileReportShown;

    QQueue<QString> foldersToChoose;
    // The button each question of several buttons is answered with, by its text.
    QQueue<QString> choices;
    // Whether the desktop has an application for what is handed to it.
    bool desktopOpens = true;

    // A start of the word processor, seen instead of made.
    struct WordProcessorStart
    {
        QString filePath;
        QString folder;
        WordProcessor choice;
    };

    QList<int> reportedCodes;
    QList<ErrorReport> reports; // every report shown, whole
    QStringList failures;
    QStringList warnings;
    QStringList informations;
    QStringList folderTitles; // the title of every folder picker, with its starting folder after
    QList<QUrl> openedWithDesktop;
    QList<WordProcessorStart> wordProcessorStarts;
    QList<QStringList> programWindowsStarted; // the arguments of each
    QStringList questions; // every question asked, in order
    QList<FileDialogRequest> fileDialogs;
    QStringList unexpected;
};

// A complete installation in a temporary folder: the program folder with the installed default
// case file, the page screens of `pageScreens`, and the user's folders, which start missing.
class TestInstallation
{
public:
    explicit TestInstallation(const QString &pageScreens = TestPageScreens());

    bool isValid() const { return m_root.isValid(); }
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    Folders folders;

    static QString TestPageScreens(); // tests/data/psf
    static QString InstalledPageScreens(); // the program's own data/PSF

private:
    QTemporaryDir m_root;
};

// The main window on a test installation, shown and active, with page 0 on screen.
std::unique_ptr<TfrmMain> ShowMainWindow(const Folders &folders, FakeDialogs &dialogs);

// The controls of the shown page by object name.
template<typename T>
T *PageControl(TfrmMain &window, const QString &name)
{
    return window.pages().panel()->findChild<T *>(name);
}

// Marks `count` kin rows of the kin worksheet in one column, as the kin worksheet would.
void MarkKin(TAnswer &store, int column, int count);

// A copy of the example case NAME ("wrongful-death") in the installation, the test's own: the
// program marks the case it has open beside its file, and another test may have the example open.
QString CopyOfExampleCase(const TestInstallation &installation, const QString &name);

// Answers the print selection: ticks the boxes and presses the button.
std::function<int(QDialog &)> TickPrintSelection(const QStringList &boxes, const QString &button);

} // namespace Tolvane5
