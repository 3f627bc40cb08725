#pragma once

#include <QList>
#include <QString>

namespace Tolvane5 {

class RtfDocument;
class CaseDocument;
class CommandWindow;
struct PrintBox;

// Preview/Print: the print selection, then one RTF document of the ticked forms, handed to the
// word processor through the work file or written as a PDF file.
class PrintCommands
{
public:
    PrintCommands(CaseDocument &document, CommandWindow &window);

    void PreviewPrint();

private:
    // The case stored and recalculated, then the ticked forms in document order.
    void buildDocument(RtfDocument &document, const QList<const PrintBox *> &ticked);
    void sendToWordProcessor(const QList<const PrintBox *> &ticked);
    void saveAsPdf(const QList<const PrintBox *> &ticked);
    QString suggestedPdfPath() const;

    CaseDocument &m_document;
    CommandWindow &m_window;
};

} // namespace Tolvane5
