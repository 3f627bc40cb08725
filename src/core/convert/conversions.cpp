/*
 * Converts between typed text and numbers, trims and reshapes strings, and edits paths and file
 * names. Amounts are read by stripping signs, currency, percent, parentheses, commas and spaces,
 * with any minus or opening parenthesis making the whole number negative, and then parsed. The
 * Str2Float and Str2Int variants report a numbered error and give 0 when parsing fails.
 * LineBreaksToBars and BarsToLineBreaks swap CR LF and " | " in each direction.
 */
#include "conversions.h"

#include "messages/reporterror.h"
#include "numberformat.h"

#include <optional>

namespace Tolvane5 {

namespace {

bool isSignOrGrouping(QChar c)
{
    // These are the characters dropped from an amount before parsing. Digits, the dot and anything
    // else stay for the parser to judge.
    switch (c.unicode()) {
    case u' ':
    case u'$':
    case u'%':
    case u'(':
    case u')':
    case u',':
    case u'-':
        return true;
    default:
        return false;
    }
}

const QString kBar = QStringLiteral(" | ");
const QString kLineBreak = QStringLiteral("\r\n");

double parseRounded(const QString &text, int decimals, quint16 failureCode)
{
    const std::optional<double> value = ReadAmount(text);
    if (value) {
        // Rounds by printing the value to `decimals` places and reading it back. For example,
        // "1,234.567" with 2 decimals is read as 1234.567, printed as "1234.57" and returned as
        // 1234.57.
        if (const std::optional<double> rounded = ParseRealText(FormatFixed(*value, decimals)))
            return *rounded;
    }
    // A text that will not parse, or a printed value that will not read back, reports the given
    // code and yields 0.
    ReportError(failureCode);
    return 0;
}

} // namespace

QString RemoveCommasAndSigns(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Any minus or opening parenthesis anywhere makes the result negative. "(1,234)" becomes
    // "-1234" and "$-5" becomes "-5".
    const bool negative = text.contains(QLatin1Char('(')) || text.contains(QLatin1Char('-'));
    QString bare;
    // Reserves room for every character plus the leading minus.
    bare.reserve(text.size() + 1);
    if (negative)
        bare += QLatin1Char('-');
    for (QChar c : text) {
        if (!isSignOrGrouping(c))
            bare += c;
    }
    return bare;
}

std::optional<double> ReadAmount(const QString &text)
{
    // An empty text reads as zero, not as a failure.
    if (text.isEmpty())
        return 0.0;
    return ParseRealText(RemoveCommasAndSigns(text));
}

double Str2Float_P(const QString &text)
{
    if (const std::optional<double> value = ReadAmount(text))
        return *value;
    ReportError(kUnreadableAmount);
    return 0;
}

double Str2Float_2(const QString &text)
{
    return parseRounded(text, 2, 21202);
}

double Str2Float_0(const QString &text)
{
    return parseRounded(text, 0, 21192);
}

qint32 Str2Int(const QString &text)
{
    // Empty text gives 0 with no error, as ReadAmount does for amounts.
    if (text.isEmpty())
        return 0;
    if (const std::optional<qint32> value = ParseIntegerText(RemoveCommasAndSigns(text)))
        return *value;
    ReportError(21212);
    return 0;
}

QString Float2Dollar(double value)
{
    return GroupThousands(FormatFixed(value, 2));
}

QString Float2Str_8(double value)
{
    const QString fixed = FormatFixed(value, 2);
    if (fixed.isEmpty()) {
        ReportError(21082);
        return {};
    }
    // Grouped and padded on the left to at least 8 characters. A longer amount is kept whole, not
    // cut.
    return GroupThousands(fixed).rightJustified(8, QLatin1Char(' '));
}

QString TrimTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString TrimLeading(const QString &text)
{
    qsizetype start = 0;
    // Drops every code point up to 32, controls and space alike, while TrimTrailingSpaces drops
    // only spaces.
    while (start < text.size() && text.at(start).unicode() <= 32)
        ++start;
    return text.mid(start);
}

QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    // end never passes start, so an all-blank text gives an empty result.
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

QString LineBreaksToBars(const QString &text)
{
    QString oneLine = text;
    // Only the CR LF pair becomes a bar. A lone CR or LF is left as it is.
    return oneLine.replace(kLineBreak, kBar);
}

QString BarsToLineBreaks(const QString &text)
{
    QString lines = text;
    return lines.replace(kBar, kLineBreak);
}

QChar PathDelimiter()
{
#ifdef Q_OS_WIN
    return QLatin1Char('\\');
#else
    return QLatin1Char('/');
#endif
}

QString AddPathDelimiter(const QString &folder)
{
    if (folder.endsWith(PathDelimiter()))
        return folder;
    return folder + PathDelimiter();
}

QString RemoveTrailingBackslash(const QString &folder)
{
    // Only a backslash is removed, whatever PathDelimiter gives on the platform.
    if (folder.endsWith(QLatin1Char('\\')))
        return folder.left(folder.size() - 1);
    return folder;
}

QString RemoveExtension(const QString &fileName)
{
    // Cuts at the last dot, so "a.b.txt" gives "a.b". A name with no dot is returned whole.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QString RemoveBoldCodes(const QString &text)
{
    QString plain = text;
    // Removes "\b " and "\b0 " together with their trailing spaces. The first pass does not touch
    // "\b0 ", because a 0 follows the b there.
    plain.remove(QStringLiteral("\\b "));
    plain.remove(QStringLiteral("\\b0 "));
    return plain;
}

} // namespace Tolvane5
