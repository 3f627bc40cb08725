#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Tolvane5 {

// The review compares amounts to the cent, as the papers print them: whole cents, never reals.

using Cents = qint64;

// A total of the calculation in cents, rounded as the papers print it.
Cents ToCents(double amount);

// An amount as entered or printed ("$1,234.50", "(200)"), in cents; the empty text is 0. None
// when the text does not read as an amount (the review reports that elsewhere).
std::optional<Cents> ReadCents(const QString &text);

// A figure in the plain form the program writes and stores: digits, grouped by commas or not, and
// up to two decimals ("1,250.00", "1250.5"). None for any other form, which the general readers
// take; this one is quick.
std::optional<double> ReadPlainFigure(QStringView text);

// Cents as the papers print them: 1,234.50.
QString Dollars(Cents cents);

} // namespace Tolvane5
