#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Tolvane5 {

// Number texts in United States conventions on every machine: "." before the decimals, ","
// between groups of thousands.

// The value with exactly `decimals` decimals and no grouping. Rounding is decimal and takes
// halves away from zero, applied to the value as its 15 significant digits show it, so 1.005
// gives 1.01 and 2.675 gives 2.68, as a person rounding the printed figure would. A value that
// rounds to zero has no sign. Empty for infinities and NaN.
QString FormatFixed(double value, int decimals);

// The fewest decimals, at least `fewest` and at most `most`, that show the value exactly as its
// 15 significant digits give it: a percentage typed as 33.3333 shows with four, 25 with
// `fewest`. The value is then shown with no loss of what was typed.
int DecimalsToShow(double value, int fewest, int most);

// Inserts "," between groups of three digits of the integer part of a FormatFixed text.
QString GroupThousands(const QString &fixed);

// The 23-character scientific form of a real kept in the client and settings files: a blank or
// "-", one digit, ".", 14 digits, "E", the exponent's sign and 4 exponent digits.
QString FormatScientific(double value);

// A real written as optional sign, digits, optional "." and digits, optional exponent; nothing
// else. No value for anything else or for a value out of range.
std::optional<double> ParseRealText(QStringView text);

// A decimal 32-bit signed integer with an optional sign; nothing else.
std::optional<qint32> ParseIntegerText(QStringView text);

} // namespace Tolvane5
