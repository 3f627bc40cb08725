#include "rtfchunks.h"

#include "documents/rtftext.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the pages begin: behind each "\page" of the outer group (and its delimiting space).
// Braces and backslashes written as "\{", "\}", "\\" are text, not groups.
QList<qsizetype> PageStarts(const QByteArray &rtf, qsizetype from)
{
    static const QByteArray kPage = QByteArrayLiteral("page");
    QList<qsizetype> starts;
    int depth = 1; // `from` lies in the outer group
    for (qsizetype i = from; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\' && i + 1 < rtf.size()) {
            qsizetype end = i + 1;
            while (end < rtf.size() && isLetter(rtf.at(end)))
                ++end;
            if (end == i + 1) {
                ++i; // a control symbol, "\{" among them
                continue;
            }
            if (depth == 1 && QByteArrayView(rtf).sliced(i + 1, end - i - 1) == kPage) {
                if (end < rtf.size() && rtf.at(end) == ' ')
                    ++end;
                starts.append(end);
            }
            i = end - 1;
        }
    }
    return starts;
}

} // namespace

RtfChunks SplitRtfAtPages(const QByteArray &rtf, int maxParts, int minPagesPerPart)
{
    RtfChunks chunks;
    chunks.parts = {rtf};
    const QByteArray marker = kBodyMarker.toLatin1();
    const qsizetype markerAt = rtf.indexOf(marker);
    const qsizetype documentEnd = rtf.lastIndexOf('}');
    if (markerAt < 0 || documentEnd < 0 || !rtf.startsWith('{'))
        return chunks;
    const qsizetype headerEnd = markerAt + marker.size();
    const QList<qsizetype> starts = PageStarts(rtf, headerEnd);
    chunks.pages = int(starts.size()) + 1;
    const int partCount
        = std::clamp(chunks.pages / std::max(1, minPagesPerPart), 1, std::max(1, maxParts));
    if (partCount == 1)
        return chunks;

    // Page i runs from its body's start to the "\page" before the next (or the closing brace).
    QList<qsizetype> bodyStart {headerEnd};
    QList<qsizetype> bodyEnd;
    for (const qsizetype start : starts) {
        bodyEnd.append(rtf.lastIndexOf('\\', start - 1));
        bodyStart.append(start);
    }
    bodyEnd.append(documentEnd);

    const QByteArray header = rtf.left(headerEnd);
    const double share = double(documentEnd - headerEnd) / partCount;
    chunks.parts.clear();
    int page = 0;
    for (int part = 0; part < partCount; ++part) {
        // The pages whose end comes nearest this part's share of the bytes, leaving a page for
        // every later part.
        const double until = headerEnd + share * (part + 1);
        const int lastAllowed
            = part == partCount - 1 ? chunks.pages - 1 : chunks.pages - (partCount - part);
        int last = page;
        while (last < lastAllowed
            && (part == partCount - 1 || bodyEnd.at(last + 1) - until < until - bodyEnd.at(last)))
            ++last;
        QByteArray text = header;
        for (int p = page; p <= last; ++p) {
            if (p > page)
                text += QByteArrayLiteral("\\page ");
            text += QByteArrayView(rtf).sliced(bodyStart.at(p), bodyEnd.at(p) - bodyStart.at(p));
        }
        text += QByteArrayLiteral("}\r\n");
        chunks.parts.append(text);
        page = last + 1;
    }
    return chunks;
}

} // namespace Tolvane5
