#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace Tolvane5 {

// Whether a value typed into an entry field can be read, and the sentence that tells the user
// what is wrong when it cannot. A field refuses what these checks refuse, where it is typed, so
// that nothing unreadable reaches the parsers of conversions.h, which would report it later or
// turn it into 0.
//
// The checks accept what those parsers read to the number the user meant ("$1,500.00", "1500",
// " 1,500 ", "(1,500.00)", "1,500.00-") and refuse what they would read as 0 or as another
// number: a letter for a digit ("15O,OOO"), words ("five hundred thousand"), a "-" between
// digits (a date or a range), a "," after the decimal point (1.500,00), a "%" or "$" where it
// has no place. A figure larger than the court papers print is refused too. Dates are read as
// the papers read them (ReadShortDate of documents/words.h), so a date that does not exist is
// refused. An empty or blank text is readable: nothing typed stores nothing.

enum class EntryValueKind {
    Amount, // dollars and cents, read by Str2Float_2: "$1,500.00", "(200)"; at most 999,999,999.99
    WholeNumber, // a count or whole amount, read by Str2Float_0: "3", "1,500"; at most 999,999,999
    Hours, // time spent, read like an amount but without "$": "1.5", "1,234.00"; at most 9,999.99
    Percentage, // a percentage, with or without "%": "25", "33.33%"; at most 999.99
    Date, // month/day/year, "/", "-" or "." between the parts; the year may be left out
};

// The number a readable numeric text stands for; nothing for an empty or blank text, a text the
// check refuses, or a Date.
std::optional<double> ReadEntryNumber(EntryValueKind kind, const QString &text);

// The date a readable date text stands for, two-digit years placed in the hundred years that
// begin 50 years before `today`, a missing year taken as today's; an invalid date for an empty
// or blank text and for a text the check refuses.
QDate ReadEntryDate(const QString &text, const QDate &today = QDate::currentDate());

// Whether `text` may be stored in a field of that kind: empty, blank, or readable.
bool IsReadableEntry(
    EntryValueKind kind, const QString &text, const QDate &today = QDate::currentDate());

// The message for a text that IsReadableEntry refuses, typed into the field labelled
// `fieldName`: it names the field, says what is wrong and what to type, for example
// Time Spent (hrs): "one hour" is not a number of hours. Type the hours in figures, for
// example 1.5. Empty when the text is readable.
QString UnreadableEntryMessage(EntryValueKind kind, const QString &fieldName, const QString &text,
    const QDate &today = QDate::currentDate());

} // namespace Tolvane5
