#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Tolvane5 {

// One entry of the outline (the bookmarks a PDF viewer lists beside the pages).
struct PdfBookmark
{
    QString title;
    // The page the bookmark opens, counted from 0 in the joined file.
    int firstPage = 0;
};

// The document properties a PDF viewer shows (File, Properties). An empty one is taken from the
// first part.
struct PdfProperties
{
    QString title;
    QString subject;
    QString author;
};

// Joins the PDF files `parts`, in their order, into one PDF file at `outPath`. Links from one
// page to another stay links, also across parts of the same file; the outline is made of
// `bookmarks` in their order, or, without bookmarks, of the parts' own outlines. The joined
// file carries `properties`; when the first part is a PDF/A file, the joined one keeps its
// identification and colour profile, and its XMP metadata says what its properties say. The
// file is saved by the rules of SaveFile: a file already at `outPath` stays until the new one
// is complete. Empty on success, else what went wrong.
QString JoinPdfFiles(const QStringList &parts, const QString &outPath,
    const QList<PdfBookmark> &bookmarks = {}, const PdfProperties &properties = {});

// How many pages the PDF file at `path` has, or -1 when it cannot be read as a PDF file.
int PdfPageCount(const QString &path);

} // namespace Tolvane5
