#pragma once

#include <QByteArray>
#include <QList>

namespace Tolvane5 {

// A printed document in parts of whole pages, each an RTF document of its own, so that the
// parts can be converted side by side and their PDF files joined. The pages of a printed
// document follow one another behind page breaks in its outer group, and every page body
// begins as the first page's does behind the document's header: each part is that header with
// the bodies of its pages.
struct RtfChunks
{
    QList<QByteArray> parts; // the whole document alone when it cannot be split
    int pages = 1;
};

// Splits `rtf` into at most `maxParts` parts of about the same size, with at least
// `minPagesPerPart` pages in each.
RtfChunks SplitRtfAtPages(const QByteArray &rtf, int maxParts, int minPagesPerPart);

} // namespace Tolvane5
