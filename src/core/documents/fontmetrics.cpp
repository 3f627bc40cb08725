/*
 * Gives the widths of characters in Arial, taken from the Liberation Sans advance table, as
 * fractions of an em. Code points below U+0100 are read from a cache built on first use, and all
 * others are looked up in the table. TextWidthPoints adds up the advances of a text, joining
 * surrogate pairs, and scales the sum by the point size; TextWidthPixels96 turns that into pixels
 * at 96 per inch.
 */
#include "fontmetrics.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace Tolvane5 {

namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastBmp = 0xFFFF;
constexpr qsizetype kDirectCount = 256;
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Binary search in the generated table.
double LookUpEm(char32_t codePoint)
{
    const GlyphAdvanceTable &table = LiberationSansAdvances();
    // Control characters, CR and LF among them, take no room.
    if (codePoint < kFirstPrintable)
        return 0.0;
    quint16 advance = table.fallbackAdvance;
    // Only code points up to U+FFFF are searched, in entries that must be sorted by code point for
    // lower_bound; anything else, or a code point missing from the table, takes the fallback
    // advance.
    if (codePoint <= kLastBmp) {
        const GlyphAdvance *end = table.entries + table.count;
        const GlyphAdvance *found = std::lower_bound(table.entries, end, codePoint,
            [](const GlyphAdvance &entry, char32_t wanted) { return entry.codePoint < wanted; });
        if (found != end && found->codePoint == codePoint)
            advance = found->advance;
    }
    return double(advance) / table.unitsPerEm;
}

// Nearly every character of a court paper lies below U+0100: those are looked up once.
const std::array<double, kDirectCount> &DirectEm()
{
    static const std::array<double, kDirectCount> direct = [] {
        std::array<double, kDirectCount> em {};
        for (qsizetype i = 0; i < kDirectCount; ++i)
            em[size_t(i)] = LookUpEm(char32_t(i));
        return em;
    }();
    return direct;
}

} // namespace

double ArialAdvanceEm(char32_t codePoint)
{
    if (codePoint < char32_t(kDirectCount))
        return DirectEm()[codePoint];
    return LookUpEm(codePoint);
}

double TextWidthPoints(QStringView text, double pointSize)
{
    const std::array<double, kDirectCount> &direct = DirectEm();
    // Every advance is a multiple of 1/unitsPerEm (a power of two), so the sum is exact.
    double em = 0.0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < kDirectCount) {
            em += direct[unit];
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < length
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            ++i;
        }
        em += LookUpEm(codePoint);
    }
    // Ems times points give points: half an em at 12 points is 6 points, which TextWidthPixels96
    // makes 8 pixels.
    return em * pointSize;
}

double TextWidthPixels96(QStringView text, double pointSize)
{
    return TextWidthPoints(text, pointSize) * kPixelsPerPoint;
}

} // namespace Tolvane5
