#include "entryvalidation.h"

#include "conversions.h"
#include "documents/words.h"
#include "numberformat.h"

#include <cmath>

namespace Tolvane5 {

namespace {

bool isBlank(const QString &text)
{
    return TrimBlanks(text).isEmpty();
}

// Texts the parsers read, but to a number the user did not mean: a "-" between two digits (a
// date or a range; the parser would join the digits into one negative number) and a "," after
// the decimal point (1.500,00; the parser would read 1.5).
bool hasMisplacedSeparator(const QString &text)
{
    QChar lastNonBlank;
    bool minusAfterDigit = false;
    bool decimalPointSeen = false;
    for (QChar c : text) {
        if (c == u' ')
            continue;
        if (c.isDigit() && minusAfterDigit)
            return true;
        if (c == u',' && decimalPointSeen)
            return true;
        if (c == u'.')
            decimalPointSeen = true;
        minusAfterDigit = c == u'-' && (lastNonBlank.isDigit() || minusAfterDigit);
        lastNonBlank = c;
    }
    return false;
}

// The signs RemoveCommasAndSigns drops that have no place in a figure of that kind.
bool hasForeignSign(EntryValueKind kind, const QString &text)
{
    const bool dollar = text.contains(u'$');
    const bool percent = text.contains(u'%');
    switch (kind) {
    case EntryValueKind::Amount:
    case EntryValueKind::WholeNumber:
        return percent;
    case EntryValueKind::Hours:
        return dollar || percent;
    case EntryValueKind::Percentage:
        return dollar;
    case EntryValueKind::Date:
        break;
    }
    return false;
}

// How the parser of that kind reads a figure, and the largest figure the papers print of it.
struct NumberRule
{
    int decimals; // Str2Float_2 rounds to cents, Str2Float_0 to a whole number; -1: not rounded
    double largest;
};

NumberRule numberRule(EntryValueKind kind)
{
    switch (kind) {
    case EntryValueKind::Amount:
        return {2, 999'999'999.99};
    case EntryValueKind::WholeNumber:
        return {0, 999'999'999};
    case EntryValueKind::Hours:
        return {2, 9'999.99};
    case EntryValueKind::Percentage:
    case EntryValueKind::Date:
        break;
    }
    return {-1, 999.99};
}

// The figure as the parser of that kind reads it, whatever its size; nothing when it refuses.
std::optional<double> parsedNumber(EntryValueKind kind, const QString &text)
{
    if (kind == EntryValueKind::Date || isBlank(text) || hasForeignSign(kind, text)
        || hasMisplacedSeparator(text))
        return std::nullopt;
    const std::optional<double> value = ParseRealText(RemoveCommasAndSigns(text));
    const int decimals = numberRule(kind).decimals;
    if (!value || decimals < 0)
        return value;
    return ParseRealText(FormatFixed(*value, decimals));
}

bool isTooLarge(EntryValueKind kind, double value)
{
    return std::fabs(value) > numberRule(kind).largest;
}

// Only digits, blanks and the date separators: the shape of a month/day/year date, so a text
// that fails to read is a date that does not exist rather than no date at all.
bool looksLikeShortDate(const QString &text)
{
    bool digit = false;
    for (QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (c != u'/' && c != u'-' && c != u'.' && c != u' ')
            return false;
    }
    return digit;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace

std::optional<double> ReadEntryNumber(EntryValueKind kind, const QString &text)
{
    const std::optional<double> value = parsedNumber(kind, text);
    if (!value || isTooLarge(kind, *value))
        return std::nullopt;
    return value;
}

QDate ReadEntryDate(const QString &text, const QDate &today)
{
    if (isBlank(text))
        return {};
    return ReadShortDate(text, today);
}

bool IsReadableEntry(EntryValueKind kind, const QString &text, const QDate &today)
{
    if (isBlank(text))
        return true;
    if (kind == EntryValueKind::Date)
        return ReadEntryDate(text, today).isValid();
    return ReadEntryNumber(kind, text).has_value();
}

QString UnreadableEntryMessage(
    EntryValueKind kind, const QString &fieldName, const QString &text, const QDate &today)
{
    if (IsReadableEntry(kind, text, today))
        return {};
    const QString field = fieldName + QStringLiteral(": ");
    if (const std::optional<double> value = parsedNumber(kind, text)) {
        const NumberRule rule = numberRule(kind);
        return field + quoted(text)
            + QStringLiteral(" is more than the papers can print. Type at most ")
            + GroupThousands(FormatFixed(rule.largest, rule.decimals < 0 ? 2 : rule.decimals))
            + u'.';
    }
    switch (kind) {
    case EntryValueKind::Amount:
        return field + quoted(text)
            + QStringLiteral(" is not an amount. Type the amount in figures, for example "
                             "1,500.00.");
    case EntryValueKind::WholeNumber:
        return field + quoted(text)
            + QStringLiteral(" is not a number. Type the number in figures, for example 3.");
    case EntryValueKind::Hours:
        return field + quoted(text)
            + QStringLiteral(" is not a number of hours. Type the hours in figures, for example "
                             "1.5.");
    case EntryValueKind::Percentage:
        return field + quoted(text)
            + QStringLiteral(" is not a percentage. Type the percentage in figures, for "
                             "example 33.33.");
    case EntryValueKind::Date:
        break;
    }
    const QString howToType
        = QStringLiteral(" Type the date as month/day/year, for example 3/15/2024.");
    if (looksLikeShortDate(text))
        return field + QStringLiteral("there is no date ") + quoted(text)
            + QStringLiteral(" (month/day/year).") + howToType;
    return field + quoted(text) + QStringLiteral(" is not a date.") + howToType;
}

} // namespace Tolvane5
