/*
 * Writes amounts and short dates out in words. NumberToWords joins three-digit groups from the
 * hundreds, tens and units tables, adds "Million " or "Thousand " after a nonzero group, and turns
 * "Ten One" to "Ten Nine" into teen words. DollarsInWords feeds it the dollars and cents of the
 * two-decimal figure. ReadShortDate parses the typed dates that IsDateText, CheckDateText and
 * DateInWords rely on.
 */
#include "words.h"

#include "convert/numberformat.h"
#include "messages/reporterror.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace Tolvane5 {

namespace {

constexpr std::array<const char16_t *, 10> kHundreds
    = {u"", u"One Hundred ", u"Two Hundred ", u"Three Hundred ", u"Four Hundred ", u"Five Hundred ",
        u"Six Hundred ", u"Seven Hundred ", u"Eight Hundred ", u"Nine Hundred "};
constexpr std::array<const char16_t *, 10> kTens = {u"", u"Ten ", u"Twenty ", u"Thirty ", u"Forty ",
    u"Fifty ", u"Sixty ", u"Seventy ", u"Eighty ", u"Ninety "};
constexpr std::array<const char16_t *, 10> kUnits = {
    u"", u"One ", u"Two ", u"Three ", u"Four ", u"Five ", u"Six ", u"Seven ", u"Eight ", u"Nine "};

struct TeenReplacement
{
    const char16_t *pattern;
    const char16_t *teen;
};
// Each pattern is how group() writes 11 to 19 before this rewrite: 13 gives "Ten Three ".
constexpr TeenReplacement kTeens[] = {
    {u"Ten One", u"Eleven"},
    {u"Ten Two", u"Twelve"},
    {u"Ten Three", u"Thirteen"},
    {u"Ten Four", u"Fourteen"},
    {u"Ten Five", u"Fifteen"},
    {u"Ten Six", u"Sixteen"},
    {u"Ten Seven", u"Seventeen"},
    {u"Ten Eight", u"Eighteen"},
    {u"Ten Nine", u"Nineteen"},
};

constexpr std::array<const char16_t *, 12> kMonths = {u"January", u"February", u"March", u"April",
    u"May", u"June", u"July", u"August", u"September", u"October", u"November", u"December"};
constexpr std::array<const char16_t *, 12> kMonthAbbreviations = {
    u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

constexpr qint64 kLargestInWords = 999'999'999;

// Expects 0 to 999: 123 gives "One Hundred Twenty Three ", and 0 gives the empty text, so an empty
// group adds nothing.
QString group(qint64 threeDigits)
{
    return QString::fromUtf16(kHundreds[std::size_t(threeDigits / 100)])
        + QString::fromUtf16(kTens[std::size_t(threeDigits / 10 % 10)])
        + QString::fromUtf16(kUnits[std::size_t(threeDigits % 10)]);
}

} // namespace

// Only the first match is replaced, so NumberToWords calls this after every group that can hold a
// teen, while at most one teen stands unconverted.
QString ConvertTeens(const QString &text)
{
    for (const TeenReplacement &teen : kTeens) {
        const QString pattern = QString::fromUtf16(teen.pattern);
        const qsizetype at = text.indexOf(pattern);
        if (at >= 0)
            return text.left(at) + QString::fromUtf16(teen.teen) + text.mid(at + pattern.size());
    }
    return text;
}

QString NumberToWords(double value)
{
    if (value > kLargestInWords) {
        ReportError(21260);
        return {};
    }
    if (value == 0)
        return QStringLiteral("No ");
    // Catches negatives, fractions below one and NaN, which all fail this test.
    if (!(value >= 1))
        return {};

    // Traced for 12,013: the thousands group "Ten Two Thousand " becomes "Twelve Thousand ", and
    // the last call turns the trailing "Ten Three " into "Thirteen ".
    const auto whole = qint64(std::trunc(value));
    const qint64 millions = whole / 1'000'000;
    const qint64 thousands = whole / 1000 % 1000;
    QString words = group(millions);
    if (whole >= 1'000'000) {
        words += QStringLiteral("Million ");
        words = ConvertTeens(words);
    }
    words += group(thousands);
    // True exactly when the thousands group is not zero, so 1,000,500 gets no "Thousand ".
    if (whole % 1'000'000 >= 1000) {
        words += QStringLiteral("Thousand ");
        words = ConvertTeens(words);
    }
    words += group(whole % 1000);
    return ConvertTeens(words);
}

QString DollarsInWords(double amount)
{
    // Dollars and cents from the rounded figure's own digits, so 0.29 is 29 cents exactly.
    const QString figure = FormatFixed(amount, 2);
    if (figure.isEmpty())
        return QStringLiteral("Dollars and Cents");
    const bool negative = figure.startsWith(u'-');
    const qsizetype point = figure.indexOf(u'.');
    // The cents carry the figure's sign, so a negative amount prints plain "Cents" and, as
    // NumberToWords gives nothing below 1, no dollar words.
    const int cents = figure.mid(point + 1).toInt() * (negative ? -1 : 1);

    QString centsText;
    if (cents == 0)
        centsText = QStringLiteral("No Cents");
    else if (cents < 0)
        centsText = QStringLiteral("Cents");
    else
        centsText = NumberToWords(cents) + QStringLiteral("Cents");
    // The dollars come from the rounded figure too, so 0.999, which rounds to 1.00, prints "One
    // Dollars and No Cents".
    return NumberToWords(figure.toDouble()) + QStringLiteral("Dollars and ") + centsText;
}

QDate ReadShortDate(const QString &text, const QDate &today)
{
    // The \2 makes the year's separator repeat the first one, so "3/5-18" is refused.
    static const QRegularExpression shortDate(
        QStringLiteral("^\\s*(\\d{1,2})\\s*([/.-])\\s*(\\d{1,2})\\s*(?:\\2\\s*(\\d{1,4}))?\\s*$"));
    const QRegularExpressionMatch match = shortDate.match(text);
    if (!match.hasMatch())
        return {};
    const int month = match.captured(1).toInt();
    const int day = match.captured(3).toInt();
    int year = today.year();
    if (match.hasCaptured(4) && !match.captured(4).isEmpty()) {
        const QString typedYear = match.captured(4);
        year = typedYear.toInt();
        // With today in 2024 the window starts at 1974: "18" becomes 1918, which is below it, so
        // 2018, while "80" stays 1980; three- or four-digit years are taken as typed.
        if (typedYear.size() <= 2) {
            // The hundred years that begin 50 years before today.
            const int windowStart = today.year() - 50;
            year += windowStart - windowStart % 100;
            if (year < windowStart)
                year += 100;
        }
    }
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate();
}

bool IsDateText(const QString &text, const QDate &today)
{
    // An empty answer passes; the month search is case-sensitive and matches anywhere in the text.
    if (text.isEmpty() || ReadShortDate(text, today).isValid())
        return true;
    for (const char16_t *abbreviation : kMonthAbbreviations) {
        if (text.contains(QStringView(abbreviation)))
            return true;
    }
    return false;
}

bool CheckDateText(const QString &text, const QDate &today)
{
    if (IsDateText(text, today))
        return true;
    ReportError(kNoDate);
    return false;
}

QString DateInWords(const QString &text, const QDate &today)
{
    const QDate date = ReadShortDate(text, today);
    if (!date.isValid())
        return text;
    return QString::fromUtf16(kMonths[std::size_t(date.month() - 1)]) + QLatin1Char(' ')
        + QString::number(date.day()) + QStringLiteral(", ") + QString::number(date.year());
}

} // namespace Tolvane5
