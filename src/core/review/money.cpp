#include "money.h"

#include "convert/conversions.h"
#include "convert/numberformat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Tolvane5 {

// Rounded as Float2Dollar and Str2Float_2 round: decimally, halves away from zero, so 2.675 is
// 268 cents as the paper prints 2.68. Away from a half cent the binary value rounds as its
// decimal digits do, which is the quick way; at a half the decimal digits decide.
Cents ToCents(double amount)
{
    const double cents = amount * 100;
    const double fraction = std::abs(cents - std::trunc(cents));
    if (std::abs(fraction - 0.5) > 1e-6 + std::abs(cents) * 1e-12)
        return std::llround(cents);
    const std::optional<double> rounded = ParseRealText(FormatFixed(amount, 2));
    return rounded ? std::llround(*rounded * 100) : 0;
}

std::optional<double> ReadPlainFigure(QStringView text)
{
    std::array<char, 24> digits {};
    std::size_t used = 0;
    qsizetype sinceComma = -1; // digits since the last comma; -1 before any comma
    qsizetype decimals = -1; // digits after the point; -1 before it
    for (QChar c : text) {
        if (used + 1 >= digits.size())
            return std::nullopt;
        if (c >= u'0' && c <= u'9') {
            digits[used++] = char(c.unicode());
            sinceComma += sinceComma >= 0 ? 1 : 0;
            decimals += decimals >= 0 ? 1 : 0;
        } else if (c == u',' && decimals < 0 && used > 0
            && (sinceComma < 0 ? used <= 3 : sinceComma == 3)) {
            sinceComma = 0;
        } else if (c == u'.' && decimals < 0 && used > 0 && (sinceComma < 0 || sinceComma == 3)) {
            digits[used++] = '.';
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (used == 0 || (sinceComma >= 0 && decimals < 0 && sinceComma != 3) || decimals == 0
        || decimals > 2)
        return std::nullopt;
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + used, value).ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<Cents> ReadCents(const QString &text)
{
    if (const std::optional<double> plain = ReadPlainFigure(text))
        return ToCents(*plain);
    // The bold switches some calculations put into printed answers are no part of the figure.
    const std::optional<double> amount
        = ReadAmount(text.contains(u'\\') ? RemoveBoldCodes(text) : text);
    if (!amount || !std::isfinite(*amount))
        return std::nullopt;
    return ToCents(*amount);
}

QString Dollars(Cents cents)
{
    return Float2Dollar(double(cents) / 100);
}

} // namespace Tolvane5
