#pragma once

#include <QString>

#include <optional>

namespace Tolvane5 {

// The conversions between what the user types and the numbers the calculations use, and the
// small text and path helpers every subsystem shares. A parser never hands a failure to its
// caller: it reports its own code and gives 0.

// The bare number of an amount as typed: blanks, "$", "%", "(", ")", "," and "-" removed, and one
// "-" in front when a "(" or "-" stood anywhere.
QString RemoveCommasAndSigns(const QString &text);

// The value of an amount as entered (steps 1 to 3 of the parsers: the empty text is 0), reporting
// nothing; none when the text does not read as a number.
std::optional<double> ReadAmount(const QString &text);

constexpr quint16 kUnreadableAmount = 21182;
double Str2Float_P(const QString &text); // as entered; code kUnreadableAmount
double Str2Float_2(const QString &text); // rounded to cents; code 21202
double Str2Float_0(const QString &text); // rounded to a whole number; code 21192
qint32 Str2Int(const QString &text); // code 21212

// Grouping and two decimals, no padding: 1234.5 gives "1,234.50".
QString Float2Dollar(double value);
// Grouping and two decimals, right-aligned in 8 characters: 1.5 gives "    1.50"; code 21082.
QString Float2Str_8(double value);

QString TrimTrailingSpaces(const QString &text);
QString TrimLeading(const QString &text);
// Without the characters of code 32 or less at either end.
QString TrimBlanks(const QString &text);

// The one-line form of a multi-line text: each CR LF is kept as " | ".
QString LineBreaksToBars(const QString &text);
QString BarsToLineBreaks(const QString &text);

QChar PathDelimiter();
QString AddPathDelimiter(const QString &folder);
QString RemoveTrailingBackslash(const QString &folder);
QString RemoveExtension(const QString &fileName);

// Removes the RTF bold switches "\b " and "\b0 " that calculations put into printed answers.
QString RemoveBoldCodes(const QString &text);

} // namespace Tolvane5
