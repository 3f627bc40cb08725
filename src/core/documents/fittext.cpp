#include "fittext.h"

#include "convert/conversions.h"
#include "fontmetrics.h"

#include <cmath>

namespace Tolvane5 {

namespace {

bool isBreak(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// The advance of the character that starts at `pos`, in pixels at 96 per inch; the low half
// of a surrogate pair adds nothing, its pair was measured whole.
double advanceAt(QStringView text, qsizetype pos, double pixelsPerEm)
{
    const QChar c = text.at(pos);
    if (c.isLowSurrogate() && pos > 0 && text.at(pos - 1).isHighSurrogate())
        return 0;
    char32_t codePoint = c.unicode();
    if (c.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
        codePoint = QChar::surrogateToUcs4(c, text.at(pos + 1));
    return ArialAdvanceEm(codePoint) * pixelsPerEm;
}

} // namespace

int LayoutWidth(double inches)
{
    return int(std::trunc(inches * 96 * 0.68));
}

TLineAccessorArray GetLineAccessors(QStringView s, double pointSize, int width)
{
    if (s.isEmpty())
        return {TLineAccessor {0, 0}};

    const double pixelsPerEm = pointSize * 96.0 / 72.0;
    const qsizetype last = s.size() - 1;
    TLineAccessorArray lines;
    bool started = false;
    qsizetype lineStart = 0;
    qsizetype firstMeasured = 0;
    double measured = 0; // the running width of the line's measured characters

    for (qsizetype q = 0; q <= last; ++q) {
        if (!started) {
            lineStart = q;
            measured = 0;
            // Leading break characters belong to the line but take no room.
            while (q < last && isBreak(s.at(q)))
                ++q;
            firstMeasured = q;
            started = true;
        }
        measured += advanceAt(s, q, pixelsPerEm);
        bool ends = q == last;
        if (!ends && measured > width) {
            // Back to the last break of the line, which stays at its end; a word wider than
            // the column is cut after the character that made it too wide.
            qsizetype b = q;
            while (b >= firstMeasured && !isBreak(s.at(b)))
                --b;
            if (b >= firstMeasured)
                q = b;
            else if (s.at(q).isHighSurrogate() && q < last && s.at(q + 1).isLowSurrogate())
                ++q; // never part a surrogate pair
            ends = true;
        }
        if (ends) {
            lines.append({qint32(lineStart + 1), qint32(q + 1)});
            started = false;
        }
    }
    return lines;
}

QStringList MemoToLines(QStringView text, double pointSize, int width)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    const QStringView lineBreak = u"\r\n";
    QStringView rest = text;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(lineBreak);
        const QStringView paragraph = end < 0 ? rest : rest.left(end);
        for (const TLineAccessor &line : GetLineAccessors(paragraph, pointSize, width)) {
            if (paragraph.isEmpty())
                lines.append(QString());
            else
                lines.append(paragraph.mid(line.lineStart - 1, line.lineLength()).toString());
        }
        // A line break at the very end starts no further paragraph.
        rest = end < 0 ? QStringView() : rest.mid(end + lineBreak.size());
    }
    return lines;
}

QStringList FitText(const QString &text, double pointSize, double inches)
{
    return MemoToLines(BarsToLineBreaks(text), pointSize, LayoutWidth(inches));
}

} // namespace Tolvane5
