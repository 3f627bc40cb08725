#pragma once

#include "history/printsnapshots.h"

#include <QList>
#include <QStringList>

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;
class FileCommands;
struct PrintBox;

// Keeps the snapshot of a print that succeeded in the history of the case, with the file or
// folder the papers went to (none for Preview/Print). A history that cannot be kept is told as a
// warning: the papers were printed all the same.
void KeepSnapshotOfPrint(CommandWindow &window, CaseDocument &document, PrintAction action,
    const QStringList &papers, const QString &output = {});
void KeepSnapshotOfPrint(CommandWindow &window, CaseDocument &document, PrintAction action,
    const QList<const PrintBox *> &papers, const QString &output = {});

// File > History: what was printed of the open case and how it differs from the case now; a
// print chosen opens as a new, untitled case.
class HistoryCommands
{
public:
    HistoryCommands(CaseDocument &document, CommandWindow &window, FileCommands &files);

    void ShowHistory();

private:
    CaseDocument &m_document;
    CommandWindow &m_window;
    FileCommands &m_files;
};

} // namespace Tolvane5
