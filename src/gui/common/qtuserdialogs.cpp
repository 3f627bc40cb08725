/*
 * Implements UserDialogs with Qt widgets. Message boxes handle questions and notices, QFileDialog
 * handles files and folders, and the report dialog shows reported codes. QDesktopServices and
 * QProcess hand work to other programs. Every file and folder dialog here uses the shared
 * NameOnlyIconProvider, so listing a folder never reads its entries' content. Dialogs run modally,
 * and an empty string or false stands for a cancelled dialog or a program that could not be
 * started.
 */
#include "qtuserdialogs.h"

#include "errordialog.h"
#include "mnemonics.h"
#include "nameonlyiconprovider.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QUrl>

namespace Tolvane5 {

namespace {

// Shared by Open and Save As, which differ only in accept mode and file mode. It returns the first
// selected path, or an empty string when the dialog is cancelled or ends with nothing selected.
QString runFileDialog(QWidget *parent, const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(parent, request.title, request.folder, request.filter);
    dialog.setIconProvider(&NameOnlyIconProvider::instance());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open wants a file that exists; Save As asks before it overwrites one.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // With a defaultSuffix of "pdf", a name typed as "brief" comes back as "brief.pdf".
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Yes is the default button. Any answer other than Yes or No, such as Escape, counts as Cancel.
SaveChoice QtUserDialogs::askToSaveChanges(QWidget *parent)
{
    const auto answer = QMessageBox::warning(parent, QStringLiteral("Warning"),
        QStringLiteral("Do You Want To Save Your Changes"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveChoice::Yes;
    if (answer == QMessageBox::No)
        return SaveChoice::No;
    return SaveChoice::Cancel;
}

// No is the default button, so pressing Enter alone never confirms.
bool QtUserDialogs::askYesNo(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, QStringLiteral("Confirm"), question,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtUserDialogs::chooseFileToOpen(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, false);
}

QString QtUserDialogs::chooseFileToSave(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, true);
}

QString QtUserDialogs::chooseFolder(QWidget *parent, const QString &title, const QString &folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setIconProvider(&NameOnlyIconProvider::instance());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Returns the dialog's exec() result unchanged; for example, the history dialog returns
// TfrmHistory::OpenAsNewCase.
int QtUserDialogs::runDialog(QDialog &dialog)
{
    const int result = dialog.exec();
    // The window the dialog came from takes the keyboard again. Window managers mostly hand the
    // focus back themselves, but not all do after a dialog that asked a question of its own as
    // it closed (a worksheet's "save this entry?"); the keyboard would then reach no window.
    if (QWidget *from = dialog.parentWidget(); from && from->window()->isVisible())
        from->window()->activateWindow();
    return result;
}

void QtUserDialogs::showReport(const ErrorReport &report)
{
    // A message raised while the program is busy is read with the normal pointer.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    // The guard gives the arrow back on every way out of this function, including the exception
    // path below. That way, one restore matches the one override pushed here.
    const auto restore = qScopeGuard([busy] {
        if (busy)
            QGuiApplication::restoreOverrideCursor();
    });
    // Anything thrown while building or running the report dialog becomes a plain warning, so no
    // exception leaves showReport.
    try {
        // A report names no window, so the window that is active at the moment becomes its parent.
        TfrmErrorDlg dialog(report, QApplication::activeWindow());
        dialog.exec();
    } catch (...) {
        QMessageBox::warning(nullptr, QStringLiteral("Warning"), QStringLiteral("Unknown Error."),
            QMessageBox::Ok | QMessageBox::Cancel);
    }
}

void QtUserDialogs::showFailure(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, QStringLiteral("Tolvane5"), text);
}

void QtUserDialogs::showWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("Warning"), text);
}

void QtUserDialogs::showInformation(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QStringLiteral("Tolvane5"), text);
}

int QtUserDialogs::askChoice(QWidget *parent, const QString &question, const QStringList &buttons)
{
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Tolvane5"), question, QMessageBox::NoButton, parent);
    // The buttons are added in the order given, each as ActionRole. The last one is both the
    // default button and the escape button.
    QList<QAbstractButton *> shown;
    for (const QString &text : buttons)
        shown.append(box.addButton(text, QMessageBox::ActionRole));
    if (!shown.isEmpty()) {
        box.setDefaultButton(qobject_cast<QPushButton *>(shown.constLast()));
        box.setEscapeButton(shown.constLast());
    }
    AssignDialogMnemonics(&box); // "&Recover", "&Discard", "&Later": each its Alt key
    box.exec();
    // If the clicked button is not one of those added, indexOf gives -1 and the last button, the
    // safe one, is the answer. With an empty list the result is -1.
    const qsizetype chosen = shown.indexOf(box.clickedButton());
    return int(chosen < 0 ? shown.size() - 1 : chosen);
}

bool QtUserDialogs::openWithDesktop(const QUrl &target)
{
    return QDesktopServices::openUrl(target);
}

// Gives StartWordProcessor a way to open a path with the desktop's default application.
bool QtUserDialogs::startWordProcessor(
    const QString &filePath, const QString &folder, WordProcessor choice)
{
    return StartWordProcessor(filePath, folder, choice,
        [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

bool QtUserDialogs::startProgramWindow(const QStringList &arguments)
{
    // Starts the running executable again as a detached process, independent of this one.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}

} // namespace Tolvane5
