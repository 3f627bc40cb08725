// Which typed values an entry field takes: exactly the figures the parsers read to the number the
// user meant, the dates that exist, and nothing that would be stored as a wrong 0; and the
// sentence a refused value gets.

#include "convert/conversions.h"
#include "convert/entryvalidation.h"
#include "errorrecorder.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Registering EntryValueKind lets it be a column of the data-driven tests.
Q_DECLARE_METATYPE(EntryValueKind)

namespace {

// A fixed today makes yearless and two-digit-year dates repeatable: 3/15 reads as 3/15/2025, and
// the two-digit-year window follows from 2025.
const QDate kToday(2025, 6, 15);

} // namespace

class TestEntryValidation : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void readAmountsAgreeWithTheParser_data();
    void readAmountsAgreeWithTheParser();
    void dates_data();
    void dates();
    void messages_data();
    void messages();
    void checksNeverReport();
};

// Each row gives the kind, the text, whether the field takes it and the number read. Amounts take
// a dollar sign, grouping, outer blanks, parentheses or a trailing minus for negatives and an
// exponent, and round to cents, 2.125 reading as 2.13; blank text is taken but reads as no number.
void TestEntryValidation::numbers_data()
{
    QTest::addColumn<EntryValueKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value"); // when readable and not blank

    const auto amount = EntryValueKind::Amount;
    QTest::newRow("amount with $ and grouping") << amount << u"$1,500.00"_s << true << 1500.0;
    QTest::newRow("amount bare") << amount << u"1500"_s << true << 1500.0;
    QTest::newRow("amount between blanks") << amount << u" 1,500 "_s << true << 1500.0;
    QTest::newRow("amount in parentheses") << amount << u"(1,500.00)"_s << true << -1500.0;
    QTest::newRow("amount minus behind") << amount << u"1,234.56-"_s << true << -1234.56;
    QTest::newRow("amount $ blank minus") << amount << u"$ -1234.56"_s << true << -1234.56;
    QTest::newRow("amount seven figures") << amount << u"$1,500,000"_s << true << 1500000.0;
    QTest::newRow("amount rounded to cents") << amount << u"2.125"_s << true << 2.13;
    QTest::newRow("amount exponent") << amount << u"1e3"_s << true << 1000.0;
    QTest::newRow("amount largest") << amount << u"999,999,999.99"_s << true << 999999999.99;
    QTest::newRow("empty") << amount << QString() << true << 0.0;
    QTest::newRow("blank") << amount << u"   "_s << true << 0.0;
    // Text that only looks like a figure is refused rather than read as 0: the letter O for zero,
    // words, dates, ranges, a decimal comma, two points, a lone sign or dollar, and a percent
    // sign.
    QTest::newRow("letter O for zero") << amount << u"15O,OOO"_s << false << 0.0;
    QTest::newRow("words") << amount << u"five hundred thousand"_s << false << 0.0;
    QTest::newRow("date typed with hyphens") << amount << u"1-2-2024"_s << false << 0.0;
    QTest::newRow("range") << amount << u"100 - 200"_s << false << 0.0;
    QTest::newRow("date typed with slashes") << amount << u"1/2/2024"_s << false << 0.0;
    QTest::newRow("decimal comma") << amount << u"1.500,00"_s << false << 0.0;
    QTest::newRow("two points") << amount << u"1.2.3"_s << false << 0.0;
    QTest::newRow("lone minus") << amount << u"-"_s << false << 0.0;
    QTest::newRow("lone dollar") << amount << u"$"_s << false << 0.0;
    QTest::newRow("percent in an amount") << amount << u"50%"_s << false << 0.0;
    // 999,999,999.99 is the largest amount taken; one billion is refused, and 1e999 overflows a
    // double.
    QTest::newRow("amount too large") << amount << u"1,000,000,000"_s << false << 0.0;
    QTest::newRow("amount out of range") << amount << u"1e999"_s << false << 0.0;

    const auto hours = EntryValueKind::Hours;
    // Hours take grouped figures as the grid shows them and negatives, but no words, unit or
    // dollar sign; 10,000 is past the 9,999.99 limit the messages name.
    QTest::newRow("hours") << hours << u"1.5"_s << true << 1.5;
    QTest::newRow("hours as the grid shows them") << hours << u"1,234.00"_s << true << 1234.0;
    QTest::newRow("hours negative") << hours << u"-0.25"_s << true << -0.25;
    QTest::newRow("hours in words") << hours << u"one hour"_s << false << 0.0;
    QTest::newRow("hours with a unit") << hours << u"1.5 hrs"_s << false << 0.0;
    QTest::newRow("hours with $") << hours << u"$1.5"_s << false << 0.0;
    QTest::newRow("hours too many") << hours << u"10,000"_s << false << 0.0;

    const auto whole = EntryValueKind::WholeNumber;
    // Whole numbers are rounded, 2.5 reading as 3.
    QTest::newRow("whole") << whole << u"3"_s << true << 3.0;
    QTest::newRow("whole rounded") << whole << u"2.5"_s << true << 3.0;
    QTest::newRow("whole in words") << whole << u"three"_s << false << 0.0;

    const auto percentage = EntryValueKind::Percentage;
    // A percentage reads as the figure typed, not divided by 100, with or without a % sign and a
    // blank before it; a dollar sign is refused and 1000 is too large.
    QTest::newRow("percentage with %") << percentage << u"33.33%"_s << true << 33.33;
    QTest::newRow("percentage bare") << percentage << u"25"_s << true << 25.0;
    QTest::newRow("percentage blank and %") << percentage << u"5.25 %"_s << true << 5.25;
    QTest::newRow("percentage in words") << percentage << u"a third"_s << false << 0.0;
    QTest::newRow("percentage with $") << percentage << u"$25"_s << false << 0.0;
    QTest::newRow("percentage too large") << percentage << u"1000"_s << false << 0.0;
}

void TestEntryValidation::numbers()
{
    QFETCH(EntryValueKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    QCOMPARE(IsReadableEntry(kind, text, kToday), readable);
    const std::optional<double> read = ReadEntryNumber(kind, text);
    // A number is expected exactly when the text is readable and not blank, so blank text passes
    // the check yet reads as nothing; QCOMPARE compares the doubles fuzzily, so 2.13 matches the
    // rounded value.
    if (readable && !text.trimmed().isEmpty()) {
        QVERIFY(read.has_value());
        QCOMPARE(*read, value);
    } else {
        QVERIFY(!read.has_value());
    }
}

void TestEntryValidation::readAmountsAgreeWithTheParser_data()
{
    QTest::addColumn<QString>("text");
    // Each text here is an amount both readers take; the row is named by the text itself.
    for (const QString &text : {u"$1,500.00"_s, u"(1,500.00)"_s, u" 1,500 "_s, u"1234.567"_s,
             u"-0.005"_s, u"$ 12"_s, u"1,234.56-"_s, u"+7"_s})
        QTest::newRow(qPrintable(text)) << text;
}

void TestEntryValidation::readAmountsAgreeWithTheParser()
{
    // What the field takes, the calculations read to the same figure.
    QFETCH(QString, text);
    ErrorRecorder recorder;
    const std::optional<double> read = ReadEntryNumber(EntryValueKind::Amount, text);
    QVERIFY(read.has_value());
    // The field's figure must equal Str2Float_2's for every row, 1234.567 and -0.005 included, and
    // neither reader may record an error code.
    QCOMPARE(*read, Str2Float_2(text));
    QVERIFY(recorder.codes().isEmpty());
}

// Dates are month/day/year with one kind of separator, slash, hyphen or point, and blanks allowed;
// a missing year comes from kToday. A day that does not exist in its month or year, 15/3/2024 read
// as month 15, or mixed separators are refused.
void TestEntryValidation::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: refused

    QTest::newRow("slashes") << u"3/15/2024"_s << QDate(2024, 3, 15);
    QTest::newRow("leading zeros") << u"03/05/2024"_s << QDate(2024, 3, 5);
    QTest::newRow("hyphens") << u"03-15-2024"_s << QDate(2024, 3, 15);
    QTest::newRow("points and blanks") << u" 3. 15. 2024 "_s << QDate(2024, 3, 15);
    QTest::newRow("without a year") << u"3/15"_s << QDate(2025, 3, 15);
    // Two-digit years fall in 1975 to 2074 when today is in 2025.
    QTest::newRow("two digits, this century") << u"1/2/74"_s << QDate(2074, 1, 2);
    QTest::newRow("two digits, last century") << u"1/2/75"_s << QDate(1975, 1, 2);
    QTest::newRow("leap day") << u"2/29/2024"_s << QDate(2024, 2, 29);
    QTest::newRow("no month 13") << u"13/45/2024"_s << QDate();
    QTest::newRow("no February 30") << u"2/30/2024"_s << QDate();
    QTest::newRow("no leap day in 2023") << u"2/29/2023"_s << QDate();
    QTest::newRow("day first") << u"15/3/2024"_s << QDate();
    QTest::newRow("month zero") << u"0/10/2024"_s << QDate();
    QTest::newRow("words") << u"yesterday"_s << QDate();
    QTest::newRow("mixed separators") << u"3/15-2024"_s << QDate();
    QTest::newRow("one number") << u"2024"_s << QDate();
}

// ReadEntryDate, IsReadableEntry and UnreadableEntryMessage must agree: a valid date means
// readable with an empty message, an invalid QDate means refused with a message.
void TestEntryValidation::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ReadEntryDate(text, kToday), date);
    QCOMPARE(IsReadableEntry(EntryValueKind::Date, text, kToday), date.isValid());
    QCOMPARE(UnreadableEntryMessage(EntryValueKind::Date, u"Date"_s, text, kToday).isEmpty(),
        date.isValid());
}

// A message starts with the field name and a colon, quotes the text and says what is wanted, with
// an example in figures. A figure over the limit instead names the printable maximum,
// 999,999,999.99 for amounts and 9,999.99 for hours, and a date of the right form that does not
// exist is told apart from text that is no date.
void TestEntryValidation::messages_data()
{
    QTest::addColumn<EntryValueKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("amount") << EntryValueKind::Amount << u"Amount Due"_s << u"15O,OOO"_s
                            << u"Amount Due: \"15O,OOO\" is not an amount. Type the amount in "
                               "figures, for example 1,500.00."_s;
    QTest::newRow("hours") << EntryValueKind::Hours << u"Time Spent (hrs)"_s << u"one hour"_s
                           << u"Time Spent (hrs): \"one hour\" is not a number of hours. Type the "
                              "hours in figures, for example 1.5."_s;
    QTest::newRow("whole number") << EntryValueKind::WholeNumber << u"Minors"_s << u"two"_s
                                  << u"Minors: \"two\" is not a number. Type the number in "
                                     "figures, for example 3."_s;
    QTest::newRow("percentage") << EntryValueKind::Percentage << u"Fee"_s << u"a third"_s
                                << u"Fee: \"a third\" is not a percentage. Type the percentage in "
                                   "figures, for example 33.33."_s;
    QTest::newRow("too large") << EntryValueKind::Amount << u"Amount"_s << u"$2,000,000,000"_s
                               << u"Amount: \"$2,000,000,000\" is more than the papers can print. "
                                  "Type at most 999,999,999.99."_s;
    QTest::newRow("too many hours") << EntryValueKind::Hours << u"Hours"_s << u"250000"_s
                                    << u"Hours: \"250000\" is more than the papers can print. Type "
                                       "at most 9,999.99."_s;
    QTest::newRow("date that does not exist")
        << EntryValueKind::Date << u"Date Rendered"_s << u"13/45/2024"_s
        << u"Date Rendered: there is no date \"13/45/2024\" (month/day/year). Type the date as "
           "month/day/year, for example 3/15/2024."_s;
    QTest::newRow("no date") << EntryValueKind::Date << u"Birth Date"_s << u"unknown"_s
                             << u"Birth Date: \"unknown\" is not a date. Type the date as "
                                "month/day/year, for example 3/15/2024."_s;
    // A readable value gets an empty message.
    QTest::newRow("readable: no message")
        << EntryValueKind::Amount << u"Amount"_s << u"$1.00"_s << QString();
}

void TestEntryValidation::messages()
{
    QFETCH(EntryValueKind, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(UnreadableEntryMessage(kind, field, text, kToday), message);
}

void TestEntryValidation::checksNeverReport()
{
    // The checks run while the user types: they decide, the field tells; no report dialog.
    ErrorRecorder recorder;
    // A word, a lone minus, an open parenthesis, a date and an overflowing exponent are tried on
    // every kind, so no mix of text and kind may record a code.
    for (const QString &text : {u"abc"_s, u"-"_s, u"("_s, u"1/2/2024"_s, u"1e999"_s}) {
        for (EntryValueKind kind : {EntryValueKind::Amount, EntryValueKind::WholeNumber,
                 EntryValueKind::Hours, EntryValueKind::Percentage, EntryValueKind::Date}) {
            IsReadableEntry(kind, text, kToday);
            UnreadableEntryMessage(kind, u"Field"_s, text, kToday);
        }
    }
    QVERIFY(recorder.codes().isEmpty());
}

// QTEST_APPLESS_MAIN runs the tests with no application object.
QTEST_APPLESS_MAIN(TestEntryValidation)
#include "test_entryvalidation.moc"
