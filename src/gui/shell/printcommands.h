#pragma once

#include "review/printquestion.h"

#include <QList>
#include <QString>

#include <functional>

namespace Tolvane5 {

class RtfDocument;
class CaseDocument;
class CommandWindow;
struct PrintBox;

// Preview/Print: the print selection, then one RTF document of the ticked forms, handed to the
// word processor through the work file or written as a PDF file. Ticked forms with problems that
// must be fixed print only when the lawyer chooses to; otherwise `showReview` shows them.
class PrintCommands
{
public:
    using ReviewShower = std::function<void(const QList<const PrintBox *> &papers)>;

    PrintCommands(CaseDocument &document, CommandWindow &window, ReviewShower showReview);

    void PreviewPrint();

private:
    // The case stored and recalculated, then the ticked forms in document order; false, and
    // nothing built, when they have problems that must be fixed and the lawyer chooses to
    // review them first.
    bool buildDocument(
        RtfDocument &document, const QList<const PrintBox *> &ticked, PrintTarget target);
    void sendToWordProcessor(const QList<const PrintBox *> &ticked);
    void saveAsPdf(const QList<const PrintBox *> &ticked);
    QString suggestedPdfPath() const;

    CaseDocument &m_document;
    CommandWindow &m_window;
    ReviewShower m_showReview;
};

} // namespace Tolvane5
