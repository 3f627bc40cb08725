#pragma once

#include <QString>

class QWidget;

namespace Tolvane5 {

// Converts an RTF document to PDF while a busy indicator shows that the program works: the
// conversion runs on a worker thread (LibreOffice needs a second or more), and the program
// takes no other input meanwhile. Empty on success, else what went wrong.
QString ConvertToPdfShowingProgress(
    QWidget *parent, const QString &rtfPath, const QString &pdfPath);

} // namespace Tolvane5
