#pragma once

#include <QDate>
#include <QString>

namespace Tolvane5 {

// Amounts and dates written out in words, as the court papers print them.

// The whole part of 0 to 999,999,999 in words, each word followed by a space ("Eleven ",
// "One Million Five Hundred "); "No " for zero; empty for negatives and values below 1.
// Above 999,999,999: code 21260 and the empty text.
QString NumberToWords(double value);

// Replaces the first "Ten One" ... "Ten Nine" found (in that order of search) by its teen word.
QString ConvertTeens(const QString &text);

// "One Thousand Two Hundred Thirty Four Dollars and Twenty Nine Cents", rounded to cents as
// the figure beside it.
QString DollarsInWords(double amount);

// Whether a date answer prints as a date: empty, a month/day/year date, or a text naming a
// month ("Dec. 1"). IsDateText reports nothing; CheckDateText reports anything else with
// kNoDate.
constexpr quint16 kNoDate = 21180;
bool IsDateText(const QString &text, const QDate &today = QDate::currentDate());
bool CheckDateText(const QString &text, const QDate &today = QDate::currentDate());

// A month/day/year date written out ("March 5, 2018"); any other text unchanged.
QString DateInWords(const QString &text, const QDate &today = QDate::currentDate());

// Reads a short date typed month/day/year ("/", "-" or "." between the parts; two-digit years
// fall in the hundred years that begin 50 years before `today`; without a year, today's year).
QDate ReadShortDate(const QString &text, const QDate &today = QDate::currentDate());

} // namespace Tolvane5
