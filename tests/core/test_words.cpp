/*
 * Tests the routines that put numbers, dollar amounts and dates into words, and the check of date
 * text. NumberToWords and ConvertTeens are tested alone, and their results show again through
 * DollarsInWords, which puts amount words before Dollars and Cents. The date routines read
 * month/day/year text against a given day, so missing and two-digit years resolve the same way on
 * every run. An ErrorRecorder in each test collects the codes reported during the call, and each
 * row states exactly which codes, if any, it expects.
 */
#include "documents/words.h"
#include "errorrecorder.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Dates are read against a fixed day, so the two-digit years fall the same way every year:
// from 2025 they are placed in 1975 to 2074.
const QDate kToday(2025, 6, 15);

} // namespace

class TestWords : public QObject
{
    Q_OBJECT

private slots:
    void numberToWords_data();
    void numberToWords();
    void convertTeens_data();
    void convertTeens();
    void dollarsInWords_data();
    void dollarsInWords();
    void dateInWords_data();
    void dateInWords();
    void twoDigitYears_data();
    void twoDigitYears();
    void checkDateText_data();
    void checkDateText();
};

void TestWords::numberToWords_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<int>>("codes");

    const QList<int> none;
    // Zero reads as No, while anything below 1 and any negative value gives empty text with no
    // report. The fraction is dropped, so 99.99 reads as Ninety Nine, and every result ends in one
    // blank.
    QTest::newRow("zero") << 0.0 << u"No "_s << none;
    QTest::newRow("below one") << 0.5 << QString() << none;
    QTest::newRow("negative, no report") << -5.0 << QString() << none;
    QTest::newRow("one") << 1.0 << u"One "_s << none;
    QTest::newRow("ten") << 10.0 << u"Ten "_s << none;
    QTest::newRow("eleven") << 11.0 << u"Eleven "_s << none;
    QTest::newRow("nineteen") << 19.0 << u"Nineteen "_s << none;
    QTest::newRow("fraction ignored") << 99.99 << u"Ninety Nine "_s << none;
    QTest::newRow("one hundred ten") << 110.0 << u"One Hundred Ten "_s << none;
    QTest::newRow("one hundred fifteen") << 115.0 << u"One Hundred Fifteen "_s << none;
    QTest::newRow("one thousand") << 1000.0 << u"One Thousand "_s << none;
    QTest::newRow("one thousand one") << 1001.0 << u"One Thousand One "_s << none;
    // These rows hold a teen in more than one group. One ConvertTeens call on the whole text would
    // turn only the first Ten One into Eleven, so each group must get its teen word.
    QTest::newRow("teens in two groups") << 16016.0 << u"Sixteen Thousand Sixteen "_s << none;
    QTest::newRow("same teen twice") << 11011.0 << u"Eleven Thousand Eleven "_s << none;
    QTest::newRow("no thousands") << 1000500.0 << u"One Million Five Hundred "_s << none;
    QTest::newRow("hundred million") << 100000000.0 << u"One Hundred Million "_s << none;
    QTest::newRow("tens in every group")
        << 10010010.0 << u"Ten Million Ten Thousand Ten "_s << none;
    QTest::newRow("teens in every group")
        << 19019019.0 << u"Nineteen Million Nineteen Thousand Nineteen "_s << none;
    QTest::newRow("all digits")
        << 12345678.0
        << u"Twelve Million Three Hundred Forty Five Thousand Six Hundred Seventy Eight "_s << none;
    QTest::newRow("largest")
        << 999999999.0
        << u"Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine "_s
        << none;
    // 999,999,999 is the largest number put into words. A billion, or anything above the largest
    // even by a half, gives empty text and records the single code 21260.
    QTest::newRow("a billion") << 1000000000.0 << QString() << QList<int> {21260};
    QTest::newRow("above the largest by a fraction")
        << 999999999.5 << QString() << QList<int> {21260};
}

void TestWords::numberToWords()
{
    QFETCH(double, value);
    QFETCH(QString, words);
    QFETCH(QList<int>, codes);
    ErrorRecorder recorder;
    QCOMPARE(NumberToWords(value), words);
    // The codes must match exactly, so a row that expects none fails on any report.
    QCOMPARE(recorder.codes(), codes);
}

void TestWords::convertTeens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");
    QTest::newRow("eleven") << u"Ten One "_s << u"Eleven "_s;
    // Patterns carry no trailing blank, so Ten Nine with nothing after it still becomes Nineteen,
    // and the text around a pattern stays.
    QTest::newRow("nineteen") << u"Ten Nine"_s << u"Nineteen"_s;
    QTest::newRow("text around kept")
        << u"One Hundred Ten Seven Dollars"_s << u"One Hundred Seventeen Dollars"_s;
    // One replacement only: the first pattern of the table found, at its first place.
    QTest::newRow("table order, not text order") << u"Ten Two Ten One "_s << u"Ten Two Eleven "_s;
    QTest::newRow("first place only") << u"Ten One Ten One "_s << u"Eleven Ten One "_s;
    QTest::newRow("no teen") << u"Twenty One "_s << u"Twenty One "_s;
    // Ten with no digit word after it stays Ten.
    QTest::newRow("ten alone") << u"Ten "_s << u"Ten "_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestWords::convertTeens()
{
    QFETCH(QString, text);
    QFETCH(QString, converted);
    QCOMPARE(ConvertTeens(text), converted);
}

void TestWords::dollarsInWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<int>>("codes");

    const QList<int> none;
    QTest::newRow("1234.29")
        << 1234.29 << u"One Thousand Two Hundred Thirty Four Dollars and Twenty Nine Cents"_s
        << none;
    // Dollars is always plural, so 1.20 gives One Dollars; below a dollar the dollar words are
    // empty and the text starts with Dollars.
    QTest::newRow("one dollar is Dollars") << 1.20 << u"One Dollars and Twenty Cents"_s << none;
    QTest::newRow("zero") << 0.0 << u"No Dollars and No Cents"_s << none;
    QTest::newRow("cents only") << 0.50 << u"Dollars and Fifty Cents"_s << none;
    QTest::newRow("one cent") << 0.01 << u"Dollars and One Cents"_s << none;
    QTest::newRow("teen cents") << 11.11 << u"Eleven Dollars and Eleven Cents"_s << none;
    QTest::newRow("ten cents") << 10.10 << u"Ten Dollars and Ten Cents"_s << none;
    // Rounded as the figure beside the words: decimal, halves away from zero.
    QTest::newRow("rounds up to whole dollars")
        << 1999.999 << u"Two Thousand Dollars and No Cents"_s << none;
    QTest::newRow("half a cent") << 0.005 << u"Dollars and One Cents"_s << none;
    // 1.005 and 2.675 sit just below the half as binary doubles, yet they gain a cent and give 68,
    // so the rounding is done on the decimal figure.
    QTest::newRow("1.005") << 1.005 << u"One Dollars and One Cents"_s << none;
    QTest::newRow("2.675") << 2.675 << u"Two Dollars and Sixty Eight Cents"_s << none;
    QTest::newRow("rounds to zero") << -0.004 << u"No Dollars and No Cents"_s << none;
    // A negative amount leaves both word groups empty, while -0.004 rounds to zero first and reads
    // as No Dollars and No Cents.
    QTest::newRow("negative") << -5.25 << u"Dollars and Cents"_s << none;
    QTest::newRow("attorney's time")
        << 6900.0 << u"Six Thousand Nine Hundred Dollars and No Cents"_s << none;
    QTest::newRow("a billion") << 1e9 << u"Dollars and No Cents"_s << QList<int> {21260};
    // 999,999,999.99 keeps its 99 cents, but its dollars are past the largest, so the dollar words
    // are empty and the code is recorded.
    QTest::newRow("just above the largest")
        << 999999999.99 << u"Dollars and Ninety Nine Cents"_s << QList<int> {21260};
}

void TestWords::dollarsInWords()
{
    QFETCH(double, amount);
    QFETCH(QString, words);
    QFETCH(QList<int>, codes);
    ErrorRecorder recorder;
    QCOMPARE(DollarsInWords(amount), words);
    QCOMPARE(recorder.codes(), codes);
}

void TestWords::dateInWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    // The month comes first. Slashes, hyphens or points may separate the parts but must be the
    // same throughout, and without a year the given day's year is used.
    QTest::newRow("month/day/year") << u"3/5/2018"_s << u"March 5, 2018"_s;
    QTest::newRow("two-digit year") << u"12/31/18"_s << u"December 31, 2018"_s;
    QTest::newRow("leading zeros, hyphens") << u"03-05-2018"_s << u"March 5, 2018"_s;
    QTest::newRow("points") << u"3.5.18"_s << u"March 5, 2018"_s;
    QTest::newRow("no year: this year") << u"3/5"_s << u"March 5, 2025"_s;
    QTest::newRow("leap day") << u"2/29/2024"_s << u"February 29, 2024"_s;
    // Blanks around the text are ignored, and text already in words comes back as it is.
    QTest::newRow("blanks around") << u" 3/5/2018 "_s << u"March 5, 2018"_s;
    QTest::newRow("written out already") << u"March 5, 2018"_s << u"March 5, 2018"_s;
    QTest::newRow("empty") << QString() << QString();
    // Text that is no valid date, such as 29 February 2023, month 13 or a day-first date, is
    // returned unchanged without any code.
    QTest::newRow("no such day") << u"2/29/2023"_s << u"2/29/2023"_s;
    QTest::newRow("no such month") << u"13/1/2018"_s << u"13/1/2018"_s;
    QTest::newRow("day first") << u"31/12/2018"_s << u"31/12/2018"_s;
    QTest::newRow("mixed separators") << u"3/5-2018"_s << u"3/5-2018"_s;
    QTest::newRow("a word") << u"tomorrow"_s << u"tomorrow"_s;
}

void TestWords::dateInWords()
{
    QFETCH(QString, text);
    QFETCH(QString, words);
    ErrorRecorder recorder;
    QCOMPARE(DateInWords(text, kToday), words);
    QCOMPARE(recorder.codes(), QList<int>());
}

void TestWords::twoDigitYears_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("year");
    // Two-digit years fall from fifty years before to forty-nine after the given day's year: in
    // 2070, 20 is 2020 but 19 is 2119.
    QTest::newRow("2025: 75 is 1975") << kToday << u"1/1/75"_s << 1975;
    QTest::newRow("2025: 74 is 2074") << kToday << u"1/1/74"_s << 2074;
    QTest::newRow("2025: 00 is 2000") << kToday << u"1/1/00"_s << 2000;
    // A single digit is read like a two-digit year, so 5 becomes 2005.
    QTest::newRow("2025: 5 is 2005") << kToday << u"1/1/5"_s << 2005;
    QTest::newRow("2070: 20 is 2020") << QDate(2070, 1, 1) << u"1/1/20"_s << 2020;
    QTest::newRow("2070: 19 is 2119") << QDate(2070, 1, 1) << u"1/1/19"_s << 2119;
    QTest::newRow("2000: 50 is 1950") << QDate(2000, 12, 31) << u"1/1/50"_s << 1950;
    QTest::newRow("2000: 49 is 2049") << QDate(2000, 12, 31) << u"1/1/49"_s << 2049;
    QTest::newRow("four digits kept") << kToday << u"1/1/1901"_s << 1901;
}

void TestWords::twoDigitYears()
{
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(int, year);
    // ReadShortDate and DateInWords must agree on the year, so the words give January 1 of it.
    QCOMPARE(ReadShortDate(text, today), QDate(year, 1, 1));
    QCOMPARE(DateInWords(text, today), u"January 1, %1"_s.arg(year));
}

void TestWords::checkDateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    // Empty text passes, as do short dates, a capitalised month abbreviation and a written-out
    // date.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("short date") << u"3/5/2018"_s << true;
    QTest::newRow("two-digit year") << u"12-31-18"_s << true;
    QTest::newRow("no year") << u"3/5"_s << true;
    QTest::newRow("month abbreviation") << u"Dec. 1"_s << true;
    QTest::newRow("written out") << u"March 5, 2018"_s << true;
    // A lower-case abbreviation, an impossible day or month and a bare number all fail.
    QTest::newRow("a word") << u"tomorrow"_s << false;
    QTest::newRow("abbreviation in lower case") << u"dec. 1"_s << false;
    QTest::newRow("no such month") << u"13/1/2018"_s << false;
    QTest::newRow("no such day") << u"2/30/2020"_s << false;
    QTest::newRow("a number") << u"2018"_s << false;
}

void TestWords::checkDateText()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    ErrorRecorder recorder;
    QCOMPARE(CheckDateText(text, kToday), passes);
    // A failing text records the code 21180 exactly once, and a passing one records nothing.
    QCOMPARE(recorder.codes(), passes ? QList<int>() : QList<int> {21180});
}

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
