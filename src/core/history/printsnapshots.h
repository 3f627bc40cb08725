#pragma once

#include "recovery/recoverycopies.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace Tolvane5 {

class TAnswer;
struct PrintBox;

// The history of what was printed: every Preview/Print, Save as PDF and Export for Filing keeps
// a snapshot of the case as it was printed, so that a lawyer can tell what was filed on a day.
// The snapshots of one case lie in History/<file name of the case> under the settings folder
// (History/Untitled for a case never saved). A snapshot is two files that share a name:
// - NAME.tl5, the case as its client file held it then: any reader of client files opens it;
// - NAME.printed, written after it: what was done, when, with which papers, from which file and
//   to which file.
// A snapshot without its .printed file was never finished and is not listed.

enum class PrintAction { PreviewPrint, SaveAsPdf, ExportForFiling };

// "Preview/Print", "Save as PDF" or "Export for Filing".
QString PrintActionName(PrintAction action);

// The history folder under the settings folder.
QString HistoryFolderPath(const QString &settingsFolder);
// The folder of the snapshots of the case of `caseFile` (empty for an untitled case).
QString CaseHistoryFolder(const QString &settingsFolder, const QString &caseFile);

// The newest snapshots a case keeps: a case printed five times a day for two months. A snapshot
// of a case takes about 30 KB, so a case's history stays below 10 MB.
inline constexpr int kMostSnapshotsPerCase = 300;

struct PrintSnapshot
{
    QString copyPath; // the client file of the case as printed
    QString caseFile; // the file the case was printed from; empty for an untitled case
    QDateTime printedAt;
    PrintAction action = PrintAction::PreviewPrint;
    QStringList papers; // the papers printed, as the print selection names them
    QString output; // the PDF file or the packet's folder they went to; empty for Preview/Print

    QString recordPath() const;
};

// Keeps a snapshot of the case in `store`, which belongs to `caseFile` (empty for an untitled
// case), after `action` printed `papers` to `output` at `printedAt`; both files go through the
// save helper.
// The oldest snapshots beyond kMostSnapshotsPerCase go. Empty on success, else the sentence of
// the failure: a history not kept is never a reason to undo a print.
QString KeepPrintSnapshot(const QString &settingsFolder, const QString &caseFile, TAnswer &store,
    PrintAction action, const QStringList &papers, const QString &output = {},
    const QDateTime &printedAt = QDateTime::currentDateTime());

// The captions of the boxes of the print selection, as KeepPrintSnapshot takes the papers.
QStringList PaperCaptions(const QList<const PrintBox *> &papers);

struct PrintSnapshotList
{
    std::vector<PrintSnapshot> snapshots; // newest first
    // A sentence for each snapshot whose record cannot be read or whose case is missing.
    QStringList damaged;
};

// The snapshots of a case's history folder (CaseHistoryFolder).
PrintSnapshotList ListPrintSnapshots(const QString &folder);

// Reads the case of a snapshot into a freshly created store; a snapshot that is not whole is
// reported as damaged, never half shown as if it were the case printed.
RecoveryCopyRead ReadPrintSnapshot(const PrintSnapshot &snapshot, TAnswer &store);

} // namespace Tolvane5
