/*
 * Ties the print history to the open case's window. After a print succeeds, KeepSnapshotOfPrint
 * hands KeepPrintSnapshot the settings folder, the case's file name and its store. ShowHistory
 * lists the kept snapshots in TfrmHistory and, on Open as New Case, recovers the chosen one
 * through FileCommands. Every message goes through the window's UserDialogs.
 */
#include "historycommands.h"

#include "case/casedocument.h"
#include "common/userdialogs.h"
#include "find/findentries.h"
#include "historydialog.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "shell/commandwindow.h"
#include "shell/filecommands.h"

namespace Tolvane5 {

void KeepSnapshotOfPrint(CommandWindow &window, CaseDocument &document, PrintAction action,
    const QStringList &papers, const QString &output)
{
    const QString failure = KeepPrintSnapshot(
        window.folders().settings, document.fileName(), document.store(), action, papers, output);
    // An empty text means the snapshot was kept. Anything else is shown as a warning, not a
    // failure, because the print itself already succeeded.
    if (!failure.isEmpty())
        window.dialogs().showWarning(window.dialogParent(),
            QStringLiteral("The papers were printed, but File > History will not show this "
                           "print: %1")
                .arg(failure));
}

// Overload for callers that hold the print boxes; the snapshot lists their captions.
void KeepSnapshotOfPrint(CommandWindow &window, CaseDocument &document, PrintAction action,
    const QList<const PrintBox *> &papers, const QString &output)
{
    KeepSnapshotOfPrint(window, document, action, PaperCaptions(papers), output);
}

HistoryCommands::HistoryCommands(CaseDocument &document, CommandWindow &window, FileCommands &files)
    : m_document(document)
    , m_window(window)
    , m_files(files)
{ }

void HistoryCommands::ShowHistory()
{
    // What is typed on the page shown is part of the case now.
    m_window.pages().Components2Answers();
    const QString caseName = RecoveredCaseName(m_document.fileName());
    PrintSnapshotList history
        = ListPrintSnapshots(CaseHistoryFolder(m_window.folders().settings, m_document.fileName()));
    // The dialog is skipped only when there is neither a snapshot nor a damaged entry. Damaged
    // entries alone still open it, so the person learns of them.
    if (history.snapshots.empty() && history.damaged.isEmpty()) {
        m_window.dialogs().showInformation(m_window.dialogParent(),
            QStringLiteral("Nothing of %1 was printed yet. Every Preview/Print and Save as PDF "
                           "keeps the case as it was printed, and File > History then shows "
                           "what changed since.")
                .arg(caseName));
        return;
    }
    // The dialog compares each print with the case's current store and names fields by the labels
    // of the page screens.
    TfrmHistory dialog(std::move(history), m_document.store(),
        FieldLabels(PageFieldEntries(m_window.folders().pageScreens)), m_document.fileName(),
        m_window.dialogParent());
    // Close, Escape or any other result leaves the case untouched.
    if (m_window.dialogs().runDialog(dialog) != TfrmHistory::OpenAsNewCase)
        return;
    const std::optional<PrintSnapshot> chosen = dialog.selected();
    // With no row selected, there is nothing to open.
    if (!chosen)
        return;
    // Opened as a changed, untitled case: Save asks for a name, so nothing is written over the
    // case's own file.
    QString damage;
    // Only a damaged copy gets a message here; any other outcome of Recover gets none.
    if (m_files.Recover(chosen->copyPath, QString(), &damage) == FileCommands::Recovery::Damaged)
        m_window.dialogs().showFailure(m_window.dialogParent(),
            QStringLiteral("The case as it was printed could not be opened: %1").arg(damage));
}

} // namespace Tolvane5
