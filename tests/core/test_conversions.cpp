/*
 * Tests how typed or file text becomes numbers and back, together with small helpers for text,
 * paths, bold codes and the positional reader. Each slot ending in _data adds the columns and rows
 * that the slot of the same name then fetches and checks. A test that checks messages makes an
 * ErrorRecorder first and compares its codes() with the codes expected. A failing parser both
 * gives zero and reports its own code. The last test reads one text line by line, so the order of
 * its reads is part of what it checks.
 */
#include "convert/conversions.h"
#include "convert/layoutcodes.h"
#include "convert/numberformat.h"
#include "convert/positionalreader.h"
#include "errorrecorder.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Exact text of a real, so that a value one unit in the last place off still fails.
static QString exact(double value)
{
    // Seventeen significant digits tell any two doubles apart: 0.1 + 0.2 prints as
    // 0.30000000000000004, while 0.3 prints as 0.29999999999999999.
    return QString::number(value, 'g', 17);
}

// Each private slot is one test. A slot ending in _data only fills the table for its partner.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void removeCommasAndSigns_data();
    void removeCommasAndSigns();
    void parsers_data();
    void parsers();
    void str2Int_data();
    void str2Int();
    void emptyTextGivesZeroWithoutMessage();
    void float2Dollar_data();
    void float2Dollar();
    void float2Str8_data();
    void float2Str8();
    void trims_data();
    void trims();
    void barsAndLineBreaks_data();
    void barsAndLineBreaks();
    void pathHelpers();
    void removeExtension_data();
    void removeExtension();
    void removeBoldCodes_data();
    void removeBoldCodes();
    void formatScientific_data();
    void formatScientific();
    void parseRealText_data();
    void parseRealText();
    void parseIntegerText_data();
    void parseIntegerText();
    void positionalReader();
};

void TestConversions::removeCommasAndSigns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bare");
    QTest::newRow("empty") << QString() << QString();
    // The parentheses turn into a leading minus, and the dollar sign and comma are dropped.
    QTest::newRow("parentheses") << u"($1,234.56)"_s << u"-1234.56"_s;
    // A trailing minus is moved to the front, so this row gives the same bare text as the
    // parentheses above.
    QTest::newRow("trailing minus") << u"1,234.56-"_s << u"-1234.56"_s;
    QTest::newRow("percent") << u"5.25 %"_s << u"5.25"_s;
    // The hyphens go and a minus appears in front, so a hyphenated date reads as a negative
    // number.
    QTest::newRow("hyphenated date") << u"12-31-2020"_s << u"-12312020"_s;
    // A slash is not among the removed characters, so this text later fails as a number.
    QTest::newRow("slashed date stays") << u"12/31/2020"_s << u"12/31/2020"_s;
    QTest::newRow("lone minus") << u"-"_s << u"-"_s;
    QTest::newRow("lone parenthesis") << u"("_s << u"-"_s;
    // Only the blank is taken out. The plus, the exponent letter and other letters pass through
    // for the parser to judge.
    QTest::newRow("plus and letters stay") << u"+1e3 abc"_s << u"+1e3abc"_s;
    // Only the seven characters are removed: a tab or a no-break space is not a blank here.
    QTest::newRow("tab stays") << u"1\t2"_s << u"1\t2"_s;
    QTest::newRow("no-break space stays") << u"1\u00A0234"_s << u"1\u00A0234"_s;
    QTest::newRow("full-width digits stay") << u"\uFF11\uFF12"_s << u"\uFF11\uFF12"_s;
}

void TestConversions::removeCommasAndSigns()
{
    QFETCH(QString, text);
    QFETCH(QString, bare);
    QCOMPARE(RemoveCommasAndSigns(text), bare);
}

void TestConversions::parsers_data()
{
    // One row per entry, the three real parsers side by side; a failing entry reports each
    // parser's own code and gives 0.
    QTest::addColumn<QString>("text");
    // asEntered, cents and whole hold what Str2Float_P, Str2Float_2 and Str2Float_0 give for the
    // same text.
    QTest::addColumn<double>("asEntered");
    QTest::addColumn<double>("cents");
    QTest::addColumn<double>("whole");
    QTest::addColumn<bool>("fails");

    QTest::newRow("parentheses") << u"($1,234.56)"_s << -1234.56 << -1234.56 << -1235.0 << false;
    QTest::newRow("leading minus") << u"-1,234.56"_s << -1234.56 << -1234.56 << -1235.0 << false;
    QTest::newRow("trailing minus") << u"1,234.56-"_s << -1234.56 << -1234.56 << -1235.0 << false;
    QTest::newRow("dollar blank minus")
        << u"$ -1234.56"_s << -1234.56 << -1234.56 << -1235.0 << false;
    QTest::newRow("percent") << u"5%"_s << 5.0 << 5.0 << 5.0 << false;
    QTest::newRow("percent after blank") << u"5.25 %"_s << 5.25 << 5.25 << 5.0 << false;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0 << 1000.0 << 1000.0 << false;
    QTest::newRow("hyphenated date")
        << u"12-31-2020"_s << -12312020.0 << -12312020.0 << -12312020.0 << false;
    // A half cent rounds away from zero in both signs: 2.125 gives 2.13 and -2.125 gives -2.13,
    // while the whole-number parser gives 2 and -2.
    QTest::newRow("half cent up") << u"2.125"_s << 2.125 << 2.13 << 2.0 << false;
    QTest::newRow("half cent down") << u"-2.125"_s << -2.125 << -2.13 << -2.0 << false;
    QTest::newRow("below half a cent") << u"0.004"_s << 0.004 << 0.0 << 0.0 << false;
    // The expected value is a plain 0.0 compared through exact(), so the cents and whole results
    // must come out as plain zero too.
    QTest::newRow("negative, rounds to zero") << u"-0.004"_s << -0.004 << 0.0 << 0.0 << false;
    // Binary values just below the half: rounded as their 15 digits show them.
    QTest::newRow("1.005") << u"1.005"_s << 1.005 << 1.01 << 1.0 << false;
    // The same digits reach the whole-number parser: 2.675 rounds to 3.
    QTest::newRow("2.675") << u"2.675"_s << 2.675 << 2.68 << 3.0 << false;
    // Halves also round away from zero for whole numbers: 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow("half up whole") << u"2.5"_s << 2.5 << 2.5 << 3.0 << false;
    QTest::newRow("half down whole") << u"-2.5"_s << -2.5 << -2.5 << -3.0 << false;
    QTest::newRow("grouped whole") << u"1,999.49"_s << 1999.49 << 1999.49 << 1999.0 << false;
    // 999.995 rounds up by a cent and carries into the next place, giving 1000.
    QTest::newRow("carry") << u"999.995"_s << 999.995 << 1000.0 << 1000.0 << false;
    // A text with no digit before the point still reads: .5 gives 0.5, and the whole-number parser
    // rounds it to 1.
    QTest::newRow("no integer digits") << u".5"_s << 0.5 << 0.5 << 1.0 << false;
    // Each failing row expects all three parsers to report, one code each, and to give 0.
    QTest::newRow("slashed date") << u"12/31/2020"_s << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("lone minus") << u"-"_s << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("lone parenthesis") << u"("_s << 0.0 << 0.0 << 0.0 << true;
    // Only the empty text is zero; one that is empty once the signs are gone is not a number.
    QTest::newRow("blank only") << u" "_s << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("only signs") << u"$ ,"_s << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("letters") << u"abc"_s << 0.0 << 0.0 << 0.0 << true;
    QTest::newRow("two decimal points") << u"1.2.3"_s << 0.0 << 0.0 << 0.0 << true;
    // A value beyond the range of a double is refused rather than read as infinite.
    QTest::newRow("out of range") << u"1e400"_s << 0.0 << 0.0 << 0.0 << true;
    // The comma is removed as a group mark and not taken as a decimal comma, so 1234,5 reads as
    // 12345 with no message.
    QTest::newRow("decimal comma") << u"1234,5"_s << 12345.0 << 12345.0 << 12345.0 << false;
}

void TestConversions::parsers()
{
    QFETCH(QString, text);
    QFETCH(double, asEntered);
    QFETCH(double, cents);
    QFETCH(double, whole);
    QFETCH(bool, fails);

    ErrorRecorder recorder;
    // These two calls run before Str2Float_P in the QCOMPARE below. That order fixes the order of
    // the codes expected: cents first, then whole, then as entered.
    const double roundedToCents = Str2Float_2(text);
    const double roundedToWhole = Str2Float_0(text);
    QCOMPARE(exact(Str2Float_P(text)), exact(asEntered));
    QCOMPARE(exact(roundedToCents), exact(cents));
    QCOMPARE(exact(roundedToWhole), exact(whole));
    // When the text fails, each parser reports one code, listed here in the order the parsers were
    // called.
    const QList<int> expectedCodes = fails ? QList<int> {21202, 21192, 21182} : QList<int> {};
    QCOMPARE(recorder.codes(), expectedCodes);
    // A value that rounds to zero has no sign to carry into later formatting.
    QCOMPARE(Float2Dollar(roundedToCents), Float2Dollar(cents));
}

void TestConversions::str2Int_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fails");
    QTest::newRow("grouped") << u"1,234"_s << 1234 << false;
    QTest::newRow("parentheses") << u"(12)"_s << -12 << false;
    QTest::newRow("trailing minus") << u"7-"_s << -7 << false;
    QTest::newRow("plus") << u"+7"_s << 7 << false;
    // The ends of the 32-bit range read back exactly. One past the largest, in the row below
    // marked too large, fails.
    QTest::newRow("largest") << u"2,147,483,647"_s << 2147483647 << false;
    QTest::newRow("smallest") << u"-2147483648"_s << int(-2147483648LL) << false;
    // A decimal point is refused even when the fraction is zero, and so is an exponent.
    QTest::newRow("decimal point") << u"12.0"_s << 0 << true;
    QTest::newRow("too large") << u"2147483648"_s << 0 << true;
    QTest::newRow("exponent") << u"1e3"_s << 0 << true;
    QTest::newRow("lone minus") << u"-"_s << 0 << true;
    // Blank text fails with a message, while the empty text in emptyTextGivesZeroWithoutMessage
    // gives zero silently.
    QTest::newRow("blank only") << u" "_s << 0 << true;
    QTest::newRow("letters") << u"twelve"_s << 0 << true;
}

void TestConversions::str2Int()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, fails);
    ErrorRecorder recorder;
    QCOMPARE(Str2Int(text), value);
    QCOMPARE(recorder.codes(), fails ? QList<int> {21212} : QList<int> {});
}

// Empty text is the one input that gives zero with no report from any of the four parsers.
void TestConversions::emptyTextGivesZeroWithoutMessage()
{
    ErrorRecorder recorder;
    QCOMPARE(Str2Float_P(QString()), 0.0);
    QCOMPARE(Str2Float_2(QString()), 0.0);
    QCOMPARE(Str2Float_0(QString()), 0.0);
    QCOMPARE(Str2Int(QString()), 0);
    QVERIFY(recorder.reports().isEmpty());
}

void TestConversions::float2Dollar_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Float2Dollar writes two decimals, a comma every three integer digits and a leading minus.
    QTest::newRow("grouping") << 1234.5 << u"1,234.50"_s;
    QTest::newRow("negative") << -7.0 << u"-7.00"_s;
    QTest::newRow("zero") << 0.0 << u"0.00"_s;
    // Negative zero, and a negative value that rounds to zero, print with no minus.
    QTest::newRow("negative zero") << -0.0 << u"0.00"_s;
    QTest::newRow("rounds to zero") << -0.004 << u"0.00"_s;
    QTest::newRow("millions") << 1234567.891 << u"1,234,567.89"_s;
    QTest::newRow("negative half") << -0.5 << u"-0.50"_s;
    QTest::newRow("negative millions") << -1234567.5 << u"-1,234,567.50"_s;
    QTest::newRow("three digits") << 100.0 << u"100.00"_s;
    QTest::newRow("four digits") << 1000.0 << u"1,000.00"_s;
    QTest::newRow("1.005") << 1.005 << u"1.01"_s;
    QTest::newRow("2.675") << 2.675 << u"2.68"_s;
    QTest::newRow("negative half cent") << -2.125 << u"-2.13"_s;
    QTest::newRow("carry into a group") << 999.995 << u"1,000.00"_s;
    // With fifteen significant digits the last cent rounds up: 012.345 becomes 012.35.
    QTest::newRow("fifteen digits") << 123456789012.345 << u"123,456,789,012.35"_s;
    // Large values keep the grouped fixed form and never switch to an exponent.
    QTest::newRow("large") << 1e15 << u"1,000,000,000,000,000.00"_s;
}

void TestConversions::float2Dollar()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Float2Dollar(value), text);
}

void TestConversions::float2Str8_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fails");
    // Float2Str_8 pads on the left to eight characters, as the blanks before 1.50 show.
    QTest::newRow("short") << 1.5 << u"    1.50"_s << false;
    QTest::newRow("zero") << 0.0 << u"    0.00"_s << false;
    QTest::newRow("hourly rate") << 150.0 << u"  150.00"_s << false;
    QTest::newRow("negative") << -7.0 << u"   -7.00"_s << false;
    QTest::newRow("exactly eight") << 1234.5 << u"1,234.50"_s << false;
    QTest::newRow("rounded") << 12345.678 << u"12,345.68"_s << false;
    // A result wider than eight characters is kept whole and not cut.
    QTest::newRow("wider, not cut") << 123456.5 << u"123,456.50"_s << false;
    // A value that is not finite gives empty text and reports code 21082.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString() << true;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString() << true;
}

void TestConversions::float2Str8()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(bool, fails);
    ErrorRecorder recorder;
    QCOMPARE(Float2Str_8(value), text);
    QCOMPARE(recorder.codes(), fails ? QList<int> {21082} : QList<int> {});
}

void TestConversions::trims_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withoutTrailing");
    QTest::addColumn<QString>("withoutLeading");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("blanks only") << u"   "_s << QString() << QString();
    QTest::newRow("both ends") << u"  a b  "_s << u"  a b"_s << u"a b  "_s;
    // Trailing: spaces only. Leading: every code of 32 or less.
    QTest::newRow("controls") << u"\t\r\n\x01"
                                 "a\t"_s
                              << u"\t\r\n\x01"
                                 "a\t"_s
                              << u"a\t"_s;
    // U+00A0 is above code 32, so neither trim removes it at either end.
    QTest::newRow("no-break space")
        << u"\u00A0a\u00A0"_s << u"\u00A0a\u00A0"_s << u"\u00A0a\u00A0"_s;
}

void TestConversions::trims()
{
    QFETCH(QString, text);
    QFETCH(QString, withoutTrailing);
    QFETCH(QString, withoutLeading);
    QCOMPARE(TrimTrailingSpaces(text), withoutTrailing);
    QCOMPARE(TrimLeading(text), withoutLeading);
}

void TestConversions::barsAndLineBreaks_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("oneLine");
    QTest::addColumn<QString>("backAgain");
    // Each CR LF pair becomes " | " and comes back as CR LF, so this row round-trips.
    QTest::newRow("two lines") << u"a\r\nb\r\n"_s << u"a | b | "_s << u"a\r\nb\r\n"_s;
    QTest::newRow("empty") << QString() << QString() << QString();
    // Only a CR LF pair is replaced. A lone CR or LF passes through both ways.
    QTest::newRow("lone CR and LF stay") << u"a\rb\nc"_s << u"a\rb\nc"_s << u"a\rb\nc"_s;
    // In CR CR LF LF only the middle pair is a line break: the outer CR and LF stay beside the
    // bar.
    QTest::newRow("CR CR LF LF") << u"\r\r\n\n"_s << u"\r | \n"_s << u"\r\r\n\n"_s;
    // A bar typed by the user comes back as a line break.
    QTest::newRow("typed bar") << u"x | y"_s << u"x | y"_s << u"x\r\ny"_s;
    // A bar counts only with a blank on each side, so a|b stays as it is.
    QTest::newRow("bar without blanks") << u"a|b"_s << u"a|b"_s << u"a|b"_s;
    // Matches are taken left to right without overlap: the first " | " becomes CR LF, leaving "| "
    // behind.
    QTest::newRow("overlapping bars") << u" | | "_s << u" | | "_s << u"\r\n| "_s;
}

void TestConversions::barsAndLineBreaks()
{
    QFETCH(QString, lines);
    QFETCH(QString, oneLine);
    QFETCH(QString, backAgain);
    QCOMPARE(LineBreaksToBars(lines), oneLine);
    QCOMPARE(BarsToLineBreaks(oneLine), backAgain);
}

void TestConversions::pathHelpers()
{
    // The delimiter is a backslash on Windows and a slash elsewhere, checked per platform below.
    const QString d = PathDelimiter();
#ifdef Q_OS_WIN
    QCOMPARE(d, u"\\"_s);
#else
    QCOMPARE(d, u"/"_s);
#endif
    QCOMPARE(AddPathDelimiter(u"folder"_s), u"folder"_s + d);
    QCOMPARE(AddPathDelimiter(u"folder"_s + d), u"folder"_s + d);
    // An empty path gets the delimiter alone.
    QCOMPARE(AddPathDelimiter(QString()), d);

    // Only one trailing backslash is removed per call, and a slash is never removed, as the
    // /home/user/ row shows.
    QCOMPARE(RemoveTrailingBackslash(u"C:\\Files\\\\"_s), u"C:\\Files\\"_s);
    QCOMPARE(RemoveTrailingBackslash(u"C:\\Files"_s), u"C:\\Files"_s);
    // A path that is only a backslash becomes empty.
    QCOMPARE(RemoveTrailingBackslash(u"\\"_s), QString());
    QCOMPARE(RemoveTrailingBackslash(QString()), QString());
    QCOMPARE(RemoveTrailingBackslash(u"/home/user/"_s), u"/home/user/"_s);
}

void TestConversions::removeExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("one extension") << u"case.tl5"_s << u"case"_s;
    QTest::newRow("last extension only") << u"a.b.rtf"_s << u"a.b"_s;
    QTest::newRow("no extension") << u"case"_s << u"case"_s;
    // A trailing dot is treated as an empty extension and removed.
    QTest::newRow("trailing dot") << u"case."_s << u"case"_s;
    // A name that is all extension leaves an empty stem.
    QTest::newRow("only an extension") << u".tl5"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestConversions::removeExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(RemoveExtension(name), stem);
}

void TestConversions::removeBoldCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // Each bold code is removed with the one blank after it, so "Müller\b0 , son" becomes "Müller,
    // son".
    QTest::newRow("on and off") << u"\\b Zoë Müller\\b0 , son"_s << u"Zoë Müller, son"_s;
    QTest::newRow("several") << u"\\b a\\b0  and \\b b\\b0 "_s << u"a and b"_s;
    // A code must be followed by a blank: \bold and \b0x stay untouched.
    QTest::newRow("other control words stay")
        << u"\\bold \\b0x \\par "_s << u"\\bold \\b0x \\par "_s;
    // Bold-on goes first, so a bold-off it leaves behind goes too.
    QTest::newRow("on inside off") << u"\\b\\b 0 x"_s << u"x"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestConversions::removeBoldCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(RemoveBoldCodes(text), plain);
}

void TestConversions::formatScientific_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The form is a sign column holding a blank or a minus, one digit, a point, fourteen digits,
    // E, the exponent's sign and four exponent digits.
    QTest::newRow("150") << 150.0 << u" 1.50000000000000E+0002"_s;
    QTest::newRow("0.85") << 0.85 << u" 8.50000000000000E-0001"_s;
    QTest::newRow("1") << 1.0 << u" 1.00000000000000E+0000"_s;
    QTest::newRow("0") << 0.0 << u" 0.00000000000000E+0000"_s;
    QTest::newRow("negative zero") << -0.0 << u" 0.00000000000000E+0000"_s;
    QTest::newRow("5.11") << 5.11 << u" 5.11000000000000E+0000"_s;
    QTest::newRow("negative") << -2.5 << u"-2.50000000000000E+0000"_s;
    QTest::newRow("negative small") << -0.0125 << u"-1.25000000000000E-0002"_s;
    // Rounding to fifteen significant digits hides the binary error of 0.1 + 0.2.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << u" 3.00000000000000E-0001"_s;
    // Rounding to fifteen digits gives 10, so the mantissa becomes 1 and the exponent goes up to
    // +0001.
    QTest::newRow("carry into exponent") << 9.9999999999999991 << u" 1.00000000000000E+0001"_s;
    QTest::newRow("three exponent digits") << 1e100 << u" 1.00000000000000E+0100"_s;
    QTest::newRow("three negative exponent digits") << -1.5e-300 << u"-1.50000000000000E-0300"_s;
}

void TestConversions::formatScientific()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatScientific(value), text);
    // 1 sign, 1 digit, 1 point, 14 digits, E, exponent sign and 4 exponent digits make 23
    // characters for every row.
    QCOMPARE(FormatScientific(value).size(), 23);
}

void TestConversions::parseRealText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");
    // ParseRealText reads the form FormatScientific writes when there is no leading blank, as the
    // leading blank row shows.
    QTest::newRow("scientific form") << u"5.11000000000000E+0000"_s << true << 5.11;
    QTest::newRow("negative exponent") << u"8.50000000000000E-0001"_s << true << 0.85;
    QTest::newRow("plus") << u"+1.5"_s << true << 1.5;
    QTest::newRow("trailing point") << u"1."_s << true << 1.0;
    QTest::newRow("leading point") << u".5"_s << true << 0.5;
    QTest::newRow("lower-case e") << u"1e3"_s << true << 1000.0;
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("point only") << u"."_s << false << 0.0;
    QTest::newRow("exponent without digits") << u"1e+"_s << false << 0.0;
    QTest::newRow("two signs") << u"--1"_s << false << 0.0;
    // Unlike the Str2Float parsers, this parser accepts no group commas, blanks, hexadecimal, nan
    // or inf.
    QTest::newRow("grouping") << u"1,000"_s << false << 0.0;
    QTest::newRow("leading blank") << u" 1"_s << false << 0.0;
    QTest::newRow("hexadecimal") << u"0x10"_s << false << 0.0;
    QTest::newRow("nan") << u"nan"_s << false << 0.0;
    QTest::newRow("inf") << u"inf"_s << false << 0.0;
    QTest::newRow("overflow") << u"1e400"_s << false << 0.0;
    QTest::newRow("full-width digit") << u"\uFF15"_s << false << 0.0;
}

void TestConversions::parseRealText()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);
    const std::optional<double> read = ParseRealText(text);
    QCOMPARE(read.has_value(), reads);
    if (reads)
        QCOMPARE(exact(*read), exact(value));
}

void TestConversions::parseIntegerText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<int>("value");
    // ParseIntegerText accepts only an optional sign and ASCII digits, and leading zeros are
    // allowed.
    QTest::newRow("plain") << u"12"_s << true << 12;
    QTest::newRow("negative") << u"-1"_s << true << -1;
    QTest::newRow("plus") << u"+7"_s << true << 7;
    QTest::newRow("leading zeros") << u"007"_s << true << 7;
    QTest::newRow("smallest") << u"-2147483648"_s << true << int(-2147483648LL);
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("sign only") << u"-"_s << false << 0;
    QTest::newRow("decimal point") << u"1.0"_s << false << 0;
    // One past the largest 32-bit value gives no value instead of wrapping.
    QTest::newRow("too large") << u"2147483648"_s << false << 0;
    QTest::newRow("letters") << u"abc"_s << false << 0;
    QTest::newRow("full-width digits") << u"\uFF11\uFF12"_s << false << 0;
}

void TestConversions::parseIntegerText()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(int, value);
    const std::optional<qint32> read = ParseIntegerText(text);
    QCOMPARE(read.has_value(), reads);
    if (reads)
        QCOMPARE(*read, value);
}

void TestConversions::positionalReader()
{
    // A number drops the rest of its line and may stand after blank lines; a text is the whole
    // line, blanks kept; past the end texts are empty and numbers 0.
    PositionalReader in(u"12 more words\r\n  text with blanks  \n\r\n   \r -3\rlast"_s);
    // CR LF, LF and a lone CR each end a line, giving six lines. Reading 12 from the first leaves
    // five.
    QCOMPARE(in.readInteger().value_or(-1), 12);
    QCOMPARE(in.linesLeft(), 5);
    QCOMPARE(in.readText(), u"  text with blanks  "_s);
    // The integer read passes over the empty line and the blank line to reach " -3".
    QCOMPARE(in.readInteger().value_or(-1), -3);
    QCOMPARE(in.readText(), u"last"_s);
    QVERIFY(in.atEnd());
    QCOMPARE(in.linesLeft(), 0);
    QCOMPARE(in.readText(), QString());
    QCOMPARE(in.readInteger().value_or(-1), 0);
    QCOMPARE(in.readReal(), 0.0);

    PositionalReader words(u"abc\r\n5.5 x\r\n"_s);
    // The failed read still uses up the line "abc", so the next read takes 5.5 from the following
    // line.
    QVERIFY(!words.readInteger());
    QCOMPARE(words.readReal(), 5.5);
    PositionalReader tooLong(QString(65, u'5') + u"\r\n"_s);
    // Sixty-five digits are too long for a number, so this reads as 0.
    QCOMPARE(tooLong.readReal(), 0.0);

    // A text cut short keeps whole characters and its layout marks go; the length is that of the
    // whole line, and the rest of it is passed over.
    PositionalReader cut(QChar(kLayoutMark) + u"ab😀c\r\nnext"_s);
    qsizetype length = 0;
    QCOMPARE(cut.readText(4, &length), u"ab"_s);
    // The whole line is six UTF-16 units: the mark, a, b, the two halves of the emoji and c. The
    // emoji is not split.
    QCOMPARE(length, 6);
    QCOMPARE(cut.readText(), u"next"_s);
}

// The test runs with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
