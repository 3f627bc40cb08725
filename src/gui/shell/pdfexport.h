#pragma once

#include <QString>

class QWidget;

namespace Tolvane5 {

// Converts an RTF document to PDF while a progress window shows how far it is: the conversion
// runs on a worker thread, and the program takes no other input meanwhile. Cancel (or Esc) in
// the window stops LibreOffice and writes no PDF file. One conversion at a time: a second one
// asked for while one runs is refused. Empty on success, else what went wrong.
QString ConvertToPdfShowingProgress(
    QWidget *parent, const QString &rtfPath, const QString &pdfPath);

// Whether a PDF file is being written now.
bool PdfExportRunning();

// Stops the PDF file being written, as its Cancel does; its window then says that the PDF file
// was not written.
void CancelPdfExport();

} // namespace Tolvane5
