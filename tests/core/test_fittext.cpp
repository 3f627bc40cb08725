/*
 * Checks how text is broken into printed lines by its measured width. Paragraphs split at CR LF,
 * and each one wraps at blanks, or is cut between characters when a word is wider than the column.
 * MemoToLines and GetLineAccessors run with twelve-point text in a 100-pixel column, where
 * all-digit words make widths easy to count. FitText takes a column in inches instead, which ties
 * the rounding of LayoutWidth to where a line breaks.
 */
#include "documents/fittext.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// In 12-point Arial at 96 pixels per inch a digit is 1139/128 = 8.90 pixels wide and a blank
// 569/128 = 4.45 pixels, so in a 100-pixel column eleven digits fit and the twelfth is too many.
namespace {

// Every row of lines, accessorPositions and surrogatePairsStayWhole counts digits against these
// two values, so changing either moves every expected break.
constexpr double kPointSize = 12;
constexpr int kColumn = 100;

// A word of count zeros; every digit has the same advance, so the word is count times 8.90 pixels
// at twelve points.
QString digits(int count)
{
    return QString(count, u'0');
}

// Each face is one code point beyond the BMP stored as a surrogate pair, so emoji(n) holds 2n
// UTF-16 units but n characters.
QString emoji(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUcs4(U"\U0001F600", 1);
    return text;
}

} // namespace

class TestFitText : public QObject
{
    Q_OBJECT

private slots:
    void layoutWidth_data();
    void layoutWidth();
    void lines_data();
    void lines();
    void accessorPositions();
    void surrogatePairsStayWhole();
    void oneLineForm_data();
    void oneLineForm();
    void columnWidthsOfTheSchedules_data();
    void columnWidthsOfTheSchedules();
};

void TestFitText::layoutWidth_data()
{
    QTest::addColumn<double>("inches");
    QTest::addColumn<int>("width");
    // The 339 and 345 pixel results are the columns that columnWidthsOfTheSchedules measures
    // against; zero inches must give zero pixels.
    QTest::newRow("medical schedule") << 5.2 << 339;
    QTest::newRow("suit schedule") << 5.29 << 345;
    QTest::newRow("2.5 inches") << 2.5 << 163;
    QTest::newRow("4.1 inches") << 4.1 << 267;
    QTest::newRow("one inch") << 1.0 << 65;
    QTest::newRow("none") << 0.0 << 0;
}

void TestFitText::layoutWidth()
{
    QFETCH(double, inches);
    QFETCH(int, width);
    QCOMPARE(LayoutWidth(inches), width);
}

void TestFitText::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text: no line") << QString() << QStringList();
    QTest::newRow("fits") << u"0000 0000"_s << QStringList {u"0000 0000"_s};
    QTest::newRow("wraps at the blank, which ends the line")
        << digits(10) + u" "_s + digits(10) << QStringList {digits(10) + u" "_s, digits(10)};
    // The expected cut lines hold twelve digits each, so a thirty-digit word becomes 12, 12 and 6;
    // the same count of twelve recurs behind a leading blank and for faces beyond the BMP.
    QTest::newRow("a word wider than the column is cut")
        << digits(14) << QStringList {digits(12), digits(2)};
    QTest::newRow("cut again and again")
        << digits(30) << QStringList {digits(12), digits(12), digits(6)};
    QTest::newRow("the last word moves whole")
        << digits(9) + u" 0000"_s << QStringList {digits(9) + u" "_s, u"0000"_s};
    // Six digits, a blank, 00 and a blank come to 80.1 pixels; adding 0000 would pass 100, so only
    // that last word moves and both blanks stay on the first line.
    QTest::newRow("wraps at the last of several blanks")
        << digits(6) + u" 00 0000"_s << QStringList {digits(6) + u" 00 "_s, u"0000"_s};
    // The wrapped line begins with a blank that is kept but not measured: twelve digits
    // behind it still make one line.
    QTest::newRow("leading blanks kept, not measured") << digits(10) + u"    "_s
            + digits(12) << QStringList {digits(10) + u"   "_s, u" "_s + digits(12)};
    QTest::newRow("leading blanks of the first line") << u"   0000"_s << QStringList {u"   0000"_s};
    QTest::newRow("blanks only") << u"   "_s << QStringList {u"   "_s};
    QTest::newRow("two paragraphs") << u"Ab\r\nCd"_s << QStringList {u"Ab"_s, u"Cd"_s};
    QTest::newRow("empty paragraph between")
        << u"Ab\r\n\r\nCd"_s << QStringList {u"Ab"_s, QString(), u"Cd"_s};
    // A CR LF that ends the text adds no empty line, yet a text of one CR LF gives one empty line
    // and a leading CR LF gives an empty first line.
    QTest::newRow("line break at the end") << u"Ab\r\n"_s << QStringList {u"Ab"_s};
    QTest::newRow("only a line break") << u"\r\n"_s << QStringList {QString()};
    QTest::newRow("line break first") << u"\r\nAb"_s << QStringList {QString(), u"Ab"_s};
    QTest::newRow("a lone CR is a break inside the paragraph")
        << digits(10) + u"\r"_s + digits(10) << QStringList {digits(10) + u"\r"_s, digits(10)};
    QTest::newRow("each paragraph wraps on its own")
        << digits(14) + u"\r\n"_s + digits(3) << QStringList {digits(12), digits(2), digits(3)};
}

void TestFitText::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(MemoToLines(text, kPointSize, kColumn), lines);
}

void TestFitText::accessorPositions()
{
    const TLineAccessorArray wrapped
        = GetLineAccessors(QString(digits(10) + u" "_s + digits(10)), kPointSize, kColumn);
    QCOMPARE(wrapped.size(), 2);
    // Positions are 1-based and inclusive: the first line covers characters 1 to 11, the ten
    // digits and the blank, and the second runs from 12 to 21, the text's length.
    QCOMPARE(wrapped.at(0).lineStart, 1);
    QCOMPARE(wrapped.at(0).lineEnd, 11);
    QCOMPARE(wrapped.at(0).lineLength(), 11);
    QCOMPARE(wrapped.at(1).lineStart, 12);
    QCOMPARE(wrapped.at(1).lineEnd, 21);

    // Unlike MemoToLines, which gives no line for empty text, an empty view still yields one
    // accessor, with start and end both 0.
    const TLineAccessorArray empty = GetLineAccessors(QStringView(), kPointSize, kColumn);
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty.at(0).lineStart, 0);
    QCOMPARE(empty.at(0).lineEnd, 0);
}

void TestFitText::surrogatePairsStayWhole()
{
    // A character beyond the BMP measures as the font's stand-in, as wide as a digit.
    for (const QString &text : {emoji(30), u"0"_s + emoji(30), emoji(5) + u" "_s + emoji(20)}) {
        const QStringList lines = MemoToLines(text, kPointSize, kColumn);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), text);
        for (const QString &line : lines) {
            // No line may start with the low half or end with the high half of a pair, and joining
            // the lines must restore the text unchanged.
            QVERIFY2(!line.front().isLowSurrogate(), qPrintable(text));
            QVERIFY2(!line.back().isHighSurrogate(), qPrintable(text));
        }
    }
    // Each face measures as wide as a digit, so thirty faces break like thirty digits, counted in
    // characters rather than UTF-16 units.
    QCOMPARE(MemoToLines(emoji(30), kPointSize, kColumn),
        (QStringList {emoji(12), emoji(12), emoji(6)}));
}

void TestFitText::oneLineForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("two lines") << u"Grant Medical Center | Trauma care"_s
                               << QStringList {u"Grant Medical Center"_s, u"Trauma care"_s};
    QTest::newRow("an empty line between")
        << u"a |  | b"_s << QStringList {u"a"_s, QString(), u"b"_s};
    QTest::newRow("a bar without blanks is text") << u"a|b"_s << QStringList {u"a|b"_s};
}

void TestFitText::oneLineForm()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(FitText(text, 12, 5.2), lines);
}

void TestFitText::columnWidthsOfTheSchedules_data()
{
    // n digits, a blank and three digits: the second digit of the last word makes the line
    // (n + 2) x 8.90 + 4.45 pixels wide at 12 points.
    QTest::addColumn<int>("firstWord");
    QTest::addColumn<double>("inches");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("lineCount");
    // With n = 35 the line is 37 × 8.90 + 4.45 = 333.7 pixels, inside the 339 of 5.2 inches; n =
    // 36 reaches 342.6 and wraps, yet fits the 345 of 5.29 inches; at ten points a digit is 7.42
    // pixels, so n = 36 makes only 285.5.
    QTest::newRow("333.7 of 339 pixels") << 35 << 5.2 << 12.0 << 1;
    QTest::newRow("342.6 of 339 pixels") << 36 << 5.2 << 12.0 << 2;
    QTest::newRow("342.6 of 345 pixels") << 36 << 5.29 << 12.0 << 1;
    QTest::newRow("351.5 of 345 pixels") << 37 << 5.29 << 12.0 << 2;
    QTest::newRow("10 points: 285.5 of 339 pixels") << 36 << 5.2 << 10.0 << 1;
}

void TestFitText::columnWidthsOfTheSchedules()
{
    QFETCH(int, firstWord);
    QFETCH(double, inches);
    QFETCH(double, pointSize);
    QFETCH(int, lineCount);
    QCOMPARE(FitText(digits(firstWord) + u" 000"_s, pointSize, inches).size(), lineCount);
}

QTEST_GUILESS_MAIN(TestFitText)
#include "test_fittext.moc"
