#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "shell/applicationlook.h"
#include "shell/mainwindow.h"
#include "shell/selectedformsdialog.h"
#include "worksheets/worksheets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace Tolvane5 {

SaveChoice FakeDialogs::askToSaveChanges(QWidget *)
{
    // This method gets no question text, so it records a fixed sentence that tests can look for in
    // questions.
    questions.append(QStringLiteral("Do You Want To Save Your Changes"));
    if (saveChoices.isEmpty()) {
        unexpected.append(QStringLiteral("save question"));
        return SaveChoice::Cancel;
    }
    return saveChoices.dequeue();
}

bool FakeDialogs::askYesNo(QWidget *, const QString &question)
{
    questions.append(question);
    if (yesNoAnswers.isEmpty()) {
        unexpected.append(question);
        return false;
    }
    return yesNoAnswers.dequeue();
}

QString FakeDialogs::chooseFileToOpen(QWidget *, const FileDialogRequest &request)
{
    fileDialogs.append(request);
    if (filesToOpen.isEmpty()) {
        unexpected.append(request.title);
        return {};
    }
    return filesToOpen.dequeue();
}

QString FakeDialogs::chooseFileToSave(QWidget *, const FileDialogRequest &request)
{
    fileDialogs.append(request);
    if (filesToSave.isEmpty()) {
        unexpected.append(request.title);
        return {};
    }
    return filesToSave.dequeue();
}

QString FakeDialogs::chooseFolder(QWidget *, const QString &title, const QString &folder)
{
    folderTitles.append(title);
    // Each call adds two entries, the title and then the starting folder, so the n-th picker's
    // folder is at index 2n+1.
    folderTitles.append(folder);
    if (foldersToChoose.isEmpty()) {
        unexpected.append(title);
        return {};
    }
    return foldersToChoose.dequeue();
}

int FakeDialogs::runDialog(QDialog &dialog)
{
    if (dialogAnswers.isEmpty()) {
        unexpected.append(dialog.windowTitle());
        return QDialog::Rejected;
    }
    // The front function is removed and called on the real dialog, and its return value becomes
    // the dialog's result code.
    return dialogAnswers.dequeue()(dialog);
}

void FakeDialogs::showReport(const ErrorReport &report)
{
    reportedCodes.append(report.code);
    reports.append(report);
    // The callback runs after the report is stored, so it already finds the report in reports and
    // reportedCodes.
    if (whileReportShown)
        whileReportShown(report);
}

void FakeDialogs::showFailure(QWidget *, const QString &text)
{
    failures.append(text);
}

void FakeDialogs::showWarning(QWidget *, const QString &text)
{
    warnings.append(text);
}

void FakeDialogs::showInformation(QWidget *, const QString &text)
{
    informations.append(text);
}

int FakeDialogs::askChoice(QWidget *, const QString &question, const QStringList &buttons)
{
    questions.append(question);
    // An answer is dequeued even when no button has its text. With buttons {Recover, Discard,
    // Later}, "Discard" gives 1, while "Keep" or an empty queue gives 2, the last button. An empty
    // button list gives -1.
    const qsizetype chosen = choices.isEmpty() ? -1 : buttons.indexOf(choices.dequeue());
    if (chosen < 0) {
        unexpected.append(question);
        return int(buttons.size()) - 1;
    }
    return int(chosen);
}

bool FakeDialogs::openWithDesktop(const QUrl &target)
{
    openedWithDesktop.append(target);
    // Every call gets the same answer, and every target is recorded either way.
    return desktopOpens;
}

bool FakeDialogs::startWordProcessor(
    const QString &filePath, const QString &folder, WordProcessor choice)
{
    wordProcessorStarts.append({filePath, folder, choice});
    return true;
}

bool FakeDialogs::startProgramWindow(const QStringList &arguments)
{
    programWindowsStarted.append(arguments);
    return true;
}

QString TestInstallation::TestPageScreens()
{
    return QStringLiteral(TOLVANE5_TEST_DATA "/psf");
}

QString TestInstallation::InstalledPageScreens()
{
    return QStringLiteral(TOLVANE5_BIN_DIR "/PSF");
}

TestInstallation::TestInstallation(const QString &pageScreens)
{
    const QString program = m_root.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile::copy(
        QStringLiteral(TOLVANE5_BIN_DIR "/default.tl5"), program + QStringLiteral("/default.tl5"));
    folders = Folders::ForProgramFolder(program);
    // Each folder is built from the one set just before it, giving
    // root/Brackenfield/Tolvane5/Files/RTF. None of these folders are created here.
    folders.pageScreens = pageScreens;
    folders.settings = m_root.filePath(QStringLiteral("Brackenfield/Tolvane5"));
    folders.clientFiles = folders.settings + QStringLiteral("/Files");
    folders.rtfWork = folders.clientFiles + QStringLiteral("/RTF");
}

std::unique_ptr<TfrmMain> ShowMainWindow(const Folders &folders, FakeDialogs &dialogs)
{
    // The look of the program, style sheet included, as the program installs it.
    if (qApp->styleSheet().isEmpty())
        InstallApplicationLook(*qApp);
    auto window = std::make_unique<TfrmMain>(folders, dialogs);
    window->show();
    window->activateWindow();
    // A window that never becomes active only produces a warning, and the test carries on.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("The main window did not become active; focus tests will fail.");
    return window;
}

void MarkKin(TAnswer &store, int column, int count)
{
    WorksheetGrid &kin = store.worksheets().KSchedList;
    // Column 0 holds the name. For count 3 and column 2, rows 0 to 2 get "Kin 1" to "Kin 3", each
    // with "X" in column 2.
    kin.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        kin.setCell(0, row, QStringLiteral("Kin %1").arg(row + 1));
        kin.setCell(column, row, QStringLiteral("X"));
    }
}

QString CopyOfExampleCase(const TestInstallation &installation, const QString &name)
{
    const QString copy = installation.path(name + QStringLiteral(".tl5"));
    // QFile::copy does not overwrite an existing file, and its result is ignored here.
    QFile::copy(
        QStringLiteral(TOLVANE5_BIN_DIR "/examples/") + name + QStringLiteral(".tl5"), copy);
    return copy;
}

std::function<int(QDialog &)> TickPrintSelection(const QStringList &boxes, const QString &button)
{
    // The lists are captured by value so the answer still works after the caller's arguments are
    // gone. The cast assumes the queued dialog is the print selection, and the button is found by
    // its object name.
    return [boxes, button](QDialog &dialog) {
        auto &selection = static_cast<TfrmSelectedForms &>(dialog);
        for (const QString &name : boxes)
            selection.checkBox(name)->setChecked(true);
        selection.findChild<QPushButton *>(button)->click();
        return selection.result();
    };
}

} // namespace Tolvane5
