#include "numberformat.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Tolvane5 {

namespace {

// The 15 significant digits of |value| and its decimal exponent: value = d.ddd... x 10^exponent.
// std::to_chars writes the same text under every C locale; printf would take the decimal point
// of the user's locale, which the program switches on at start-up.
void significantDigits(double value, std::string &digits, int &exponent)
{
    char buffer[32];
    const std::to_chars_result written = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    // buffer is "d.dddddddddddddde+XX", the exponent of two or three digits
    digits.assign(1, buffer[0]);
    digits.append(buffer + 2, 14);
    std::from_chars(buffer + 18, written.ptr, exponent);
    if (buffer[17] == '-')
        exponent = -exponent;
}

bool isAllZeros(const std::string &text)
{
    for (char c : text) {
        if (c != '0')
            return false;
    }
    return true;
}

// Latin-1 bytes of a text that holds only ASCII, or nothing when it holds anything else.
std::optional<std::string> asciiOf(QStringView text)
{
    std::string ascii;
    ascii.reserve(std::size_t(text.size()));
    for (QChar c : text) {
        if (c.unicode() > 127)
            return std::nullopt;
        ascii.push_back(char(c.unicode()));
    }
    return ascii;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};

    std::string digits;
    int exponent = 0;
    significantDigits(value, digits, exponent);

    // Lay the digits out as a fixed-point number with one leading "0" to take a carry.
    std::string fixed(1, '0');
    int integerDigits = 1;
    if (exponent >= 0)
        integerDigits += exponent + 1;
    else
        fixed.append(std::size_t(-exponent - 1), '0');
    fixed.append(digits);
    const std::size_t kept = std::size_t(integerDigits + decimals);
    if (fixed.size() < kept + 1)
        fixed.resize(kept + 1, '0');

    if (fixed[kept] >= '5') {
        std::size_t i = kept;
        while (i > 0) {
            --i;
            if (fixed[i] == '9') {
                fixed[i] = '0';
            } else {
                ++fixed[i];
                break;
            }
        }
    }
    fixed.resize(kept);

    std::string integerPart = fixed.substr(0, std::size_t(integerDigits));
    const std::string fraction = fixed.substr(std::size_t(integerDigits));
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);

    std::string result;
    if (value < 0 && !(isAllZeros(integerPart) && isAllZeros(fraction)))
        result.push_back('-');
    result.append(integerPart);
    if (decimals > 0) {
        result.push_back('.');
        result.append(fraction);
    }
    return QString::fromLatin1(result.data(), qsizetype(result.size()));
}

QString GroupThousands(const QString &fixed)
{
    const qsizetype start = fixed.startsWith(QLatin1Char('-')) ? 1 : 0;
    qsizetype end = fixed.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = fixed.size();
    QString grouped = fixed;
    for (qsizetype pos = end - 3; pos > start; pos -= 3)
        grouped.insert(pos, QLatin1Char(','));
    return grouped;
}

QString FormatScientific(double value)
{
    if (!std::isfinite(value))
        value = 0;
    std::string digits;
    int exponent = 0;
    significantDigits(value, digits, exponent);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%c%c.%sE%c%04d", value < 0 ? '-' : ' ', digits[0],
        digits.substr(1).c_str(), exponent < 0 ? '-' : '+', std::abs(exponent));
    return QString::fromLatin1(buffer);
}

std::optional<double> ParseRealText(QStringView text)
{
    const std::optional<std::string> ascii = asciiOf(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const std::string &s = *ascii;

    // The shape: [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit.
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    // from_chars takes no leading "+" and reads independently of the C locale.
    const char *first = s.data() + (s[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> ParseIntegerText(QStringView text)
{
    const std::optional<std::string> ascii = asciiOf(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const std::string &s = *ascii;
    const std::size_t digitsStart = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (digitsStart == s.size())
        return std::nullopt;
    for (std::size_t i = digitsStart; i < s.size(); ++i) {
        if (!isDigit(s[i]))
            return std::nullopt;
    }
    const char *first = s.data() + (s[0] == '+' ? 1 : 0);
    qint32 value = 0;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

int DecimalsToShow(double value, int fewest, int most)
{
    // Counted on the 15 significant digits: the binary value of a typed figure (33.3333 times
    // 100 is 33.33329999...) would ask for every decimal up to `most`.
    const QString digits = QString::number(value, 'g', 15);
    if (digits.contains(QLatin1Char('e')))
        return most;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const int typed = point < 0 ? 0 : int(digits.size() - point - 1);
    return std::clamp(typed, fewest, most);
}

} // namespace Tolvane5
