#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;
class TfrmExportForFiling;
struct PrintBox;

// File > Export for Filing: the filing packet of the open case, one PDF file per paper and the
// complete file, written by LibreOffice on worker threads while the dialog shows how far it is.
// Ticked papers with problems that must be fixed are exported only when the lawyer chooses to;
// otherwise `showReview` shows them.
class PacketCommands
{
public:
    using ReviewShower = std::function<void(const QList<const PrintBox *> &papers)>;

    PacketCommands(CaseDocument &document, CommandWindow &window, ReviewShower showReview);

    void ExportForFiling();

private:
    // Export pressed: the case is recalculated and reviewed, the papers built here, and the
    // conversion started on a worker thread; the dialog hears of its end.
    void startExport(TfrmExportForFiling &dialog);
    void chooseFolder(TfrmExportForFiling &dialog);
    // Beside the case, named after it; an untitled case, or one in a folder the user cannot
    // write (an installed example), in the client file folder.
    QString suggestedFolder() const;

    CaseDocument &m_document;
    CommandWindow &m_window;
    ReviewShower m_showReview;
    QList<const PrintBox *> m_toReview; // papers to show in Review once the dialog closes
};

} // namespace Tolvane5
