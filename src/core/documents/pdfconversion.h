#pragma once

#include <QString>

namespace Tolvane5 {

// Converts an RTF document to PDF with LibreOffice Writer, headless, in a private user profile
// of its own (a temporary folder), so it never touches the user's settings and can run beside an
// open LibreOffice. The PDF file is saved by the rules of SaveFile: a PDF file already there
// stays until the new one is complete. Empty on success, else what went wrong.
QString ConvertRtfToPdf(const QString &rtfPath, const QString &pdfPath);

} // namespace Tolvane5
