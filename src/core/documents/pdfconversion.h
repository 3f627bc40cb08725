#pragma once

#include <QString>

#include <atomic>
#include <functional>

namespace Tolvane5 {

// How a document is converted, beyond the plain PDF of the word processor.
struct PdfOptions
{
    // PDF/A-2b, for courts that ask for archival files.
    bool pdfA = false;
    // Set from another thread to stop the conversion; the PDF file is then not written.
    const std::atomic_bool *cancelled = nullptr;
    // Told on the converting thread how far the conversion is (parts done of parts in all).
    std::function<void(int done, int total)> progress;
    // The longest one conversion may take, in milliseconds; 0 gives a limit by the document's
    // pages. LibreOffice is ended when it passes.
    int timeoutMs = 0;
};

// Converts an RTF document to PDF with LibreOffice Writer, headless, in a private user profile
// of its own, so it never touches the user's settings and can run beside an open LibreOffice.
// The warm converters of the program do it when they can (a long document in parts on both),
// else a LibreOffice started for this document alone. Any thread may call it, several at once.
// The PDF file is saved by the rules of SaveFile: a PDF file already there stays until the new
// one is complete, and is left alone when the conversion fails or is cancelled. Empty on
// success, else what went wrong.
QString ConvertRtfToPdf(
    const QString &rtfPath, const QString &pdfPath, const PdfOptions &options = {});

} // namespace Tolvane5
