#include "answers/casedata.h"
#include "convert/layoutcodes.h"
#include "documents/mergepage.h"
#include "errorrecorder.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// A template with a font table that names Wingdings as font 2 and a size of 12 points in force.
const QString kHead = u"{\\rtf1{\\fonttbl{\\f0 Times;}{\\f2\\fnil\\fcharset2 Wingdings;}"
                      "{\\f4 Arial;}}\r\n\\fs24 ["_s;
const QString kTail = u"]\r\n}\r\n"_s;

struct Answered
{
    int index;
    QString text;
    bool overridden = false;
};

} // namespace

class TestMergePage : public QObject
{
    Q_OBJECT

private slots:
    void markers_data();
    void markers();
    void checkBoxFont_data();
    void checkBoxFont();
    void boxesWithoutWingdingsUseTheCurrentFont();
    void fontSizeTracking();
    void getNumFromText_data();
    void getNumFromText();
    void reportsNamePageAndVariable();

private:
    QString merge(const QString &templateText, int page, const QList<Answered> &answers,
        PageMerger *merger = nullptr, int copy = 0);
    CaseData m_case;
};

QString TestMergePage::merge(const QString &templateText, int page, const QList<Answered> &answers,
    PageMerger *merger, int copy)
{
    m_case.renew();
    const AnswerList list = m_case.store().Page(page, copy);
    for (const Answered &a : answers) {
        list.setText(a.index, a.text);
        list.setOvRide(a.index, a.overridden);
    }
    PageMerger own;
    return (merger ? merger : &own)->MergePage(templateText, m_case.store(), page, copy);
}

void TestMergePage::markers_data()
{
    // The template is kHead + marker text + kTail, with font 2 the check-box font and 12 points
    // in force; `printed` is what stands between "[" and "]" after the merge.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("overridden");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> none;
    const QString xBox = u"\\f2 \\fs20 x\\fs24 \\f4 "_s;
    const QString oBox = u"\\f2 \\fs20 o\\fs24 \\f4 "_s;

    // Amounts: two decimals with grouping; an empty answer prints nothing on a page that blanks
    // its zeros (page 1) and zero elsewhere (page 3).
    QTest::newRow("$ grouped") << 3 << u"/$5/"_s << 5 << u"1,234.5"_s << false << u"1,234.50"_s
                               << none;
    QTest::newRow("$ parentheses")
        << 3 << u"/$5/"_s << 5 << u"(200)"_s << false << u"-200.00"_s << none;
    QTest::newRow("$ overridden") << 3 << u"/$5/"_s << 5 << u"1,234.5"_s << true
                                  << u"\\cf1 1,234.50\\cf0 "_s << none;
    QTest::newRow("$ empty, blank-zero page")
        << 1 << u"/$5/"_s << 5 << QString() << false << QString() << none;
    QTest::newRow("$ empty, page 3")
        << 3 << u"/$5/"_s << 5 << QString() << false << u"0.00"_s << none;
    QTest::newRow("$ lone dollar, blank-zero page")
        << 1 << u"/$5/"_s << 5 << u"$"_s << false << QString() << none;
    QTest::newRow("$ unreadable") << 3 << u"/$5/"_s << 5 << u"ten"_s << false << u"0.00"_s
                                  << QList<int> {21202};
    QTest::newRow("$ millions") << 3 << u"/$5/"_s << 5 << u"$1234567.891"_s << false
                                << u"1,234,567.89"_s << none;
    QTest::newRow("# whole") << 3 << u"/#5/"_s << 5 << u"1,234.4"_s << false << u"1,234"_s << none;
    QTest::newRow("# overridden") << 3 << u"/#5/"_s << 5 << u"7"_s << true << u"\\cf1 7\\cf0 "_s
                                  << none;
    QTest::newRow("# empty, page 3") << 3 << u"/#5/"_s << 5 << QString() << false << u"0"_s << none;
    QTest::newRow("+ like #") << 3 << u"/+5/"_s << 5 << u"-1234567"_s << false << u"-1,234,567"_s
                              << none;
    QTest::newRow("+ empty, blank-zero page")
        << 2 << u"/+5/"_s << 5 << QString() << false << QString() << none;
    // "@": eight characters, right-aligned, never coloured.
    QTest::newRow("@ seven") << 3 << u"/@12/"_s << 12 << u"7"_s << false << u"       7"_s << none;
    QTest::newRow("@ overridden, no colour")
        << 3 << u"/@12/"_s << 12 << u"7"_s << true << u"       7"_s << none;
    QTest::newRow("@ empty, page 3")
        << 3 << u"/@12/"_s << 12 << QString() << false << u"       0"_s << none;
    QTest::newRow("@ empty, blank-zero page")
        << 4 << u"/@12/"_s << 12 << QString() << false << QString() << none;
    QTest::newRow("@ wider than eight")
        << 3 << u"/@12/"_s << 12 << u"123456789"_s << false << u"123,456,789"_s << none;
    // "%": a fraction as a percentage; an empty answer prints nothing on any page.
    QTest::newRow("% half") << 3 << u"/%3/"_s << 3 << u"0.5"_s << false << u"50.000%"_s << none;
    QTest::newRow("% eighth") << 3 << u"/%3/"_s << 3 << u"0.125"_s << false << u"12.500%"_s << none;
    // A fee typed as 33.3333% prints as typed, as the fee computed from it was.
    QTest::newRow("% one third, four decimals")
        << 3 << u"/%3/"_s << 3 << u"0.333333"_s << false << u"33.3333%"_s << none;
    QTest::newRow("% empty, page 3")
        << 3 << u"/%3/"_s << 3 << QString() << false << QString() << none;
    QTest::newRow("% empty, blank-zero page")
        << 1 << u"/%3/"_s << 3 << QString() << false << QString() << none;
    QTest::newRow("% overridden") << 3 << u"/%3/"_s << 3 << u"0.5"_s << true
                                  << u"\\cf1 50.000%\\cf0 "_s << none;
    QTest::newRow("% unreadable") << 3 << u"/%3/"_s << 3 << u"half"_s << false << u"0.000%"_s
                                  << QList<int> {21182};
    // "&": a boxed cross for exactly "X", an empty box otherwise, never coloured.
    QTest::newRow("& X") << 3 << u"/&9/"_s << 9 << u"X"_s << false << xBox << none;
    QTest::newRow("& lower-case x") << 3 << u"/&9/"_s << 9 << u"x"_s << false << oBox << none;
    QTest::newRow("& Yes") << 3 << u"/&9/"_s << 9 << u"Yes"_s << false << oBox << none;
    QTest::newRow("& empty") << 3 << u"/&9/"_s << 9 << QString() << false << oBox << none;
    QTest::newRow("& overridden, no colour")
        << 3 << u"/&9/"_s << 9 << u"X"_s << true << xBox << none;
    // "^": a date written out; a text naming a month as it stands; anything else as typed,
    // reported.
    QTest::newRow("^ short date") << 3 << u"/^4/"_s << 4 << u"3/15/2018"_s << false
                                  << u"March 15, 2018"_s << none;
    QTest::newRow("^ written out")
        << 3 << u"/^4/"_s << 4 << u"March 15, 2018"_s << false << u"March 15, 2018"_s << none;
    QTest::newRow("^ a word") << 3 << u"/^4/"_s << 4 << u"tomorrow"_s << false << u"tomorrow"_s
                              << QList<int> {21180};
    QTest::newRow("^ empty") << 3 << u"/^4/"_s << 4 << QString() << false << QString() << none;
    QTest::newRow("^ overridden") << 3 << u"/^4/"_s << 4 << u"12/31/18"_s << true
                                  << u"\\cf1 December 31, 2018\\cf0 "_s << none;
    // Text kinds.
    QTest::newRow("* text") << 3 << u"/*7/"_s << 7 << u"Jane Roe"_s << false << u"Jane Roe"_s
                            << none;
    QTest::newRow("< text") << 3 << u"/<7/"_s << 7 << u"Jane Roe"_s << false << u"Jane Roe"_s
                            << none;
    QTest::newRow("* overridden") << 3 << u"/*7/"_s << 7 << u"Jane"_s << true
                                  << u"\\cf1 Jane\\cf0 "_s << none;
    QTest::newRow("three-digit index")
        << 28 << u"/*123/"_s << 123 << u"slot"_s << false << u"slot"_s << none;
    QTest::newRow("index beyond the list, text")
        << 3 << u"/*99/"_s << 50 << u"other"_s << false << QString() << none;
    QTest::newRow("index beyond the list, amount")
        << 3 << u"/$120/"_s << 50 << u"1"_s << false << u"0.00"_s << none;
    // What the user typed prints as typed and cannot break the document or format the page: a
    // control word typed into a name, even one the program itself uses, stays text.
    QTest::newRow("braces and backslashes")
        << 3 << u"/*7/"_s << 7 << u"a{b}c\\d\\"_s << false << u"a\\{b\\}c\\\\d\\\\"_s << none;
    QTest::newRow("typed bold switch") << 8 << u"/*7/"_s << 7 << u"Lily \\b M. Whitcombe"_s << false
                                       << u"Lily \\\\b M. Whitcombe"_s << none;
    QTest::newRow("typed control words")
        << 3 << u"/*7/"_s << 7 << u"\\b0 \\cf1 \\cf0 \\par \\pard\\b1 \\fs40 \\'b7"_s << false
        << u"\\\\b0 \\\\cf1 \\\\cf0 \\\\par \\\\pard\\\\b1 \\\\fs40 \\\\'b7"_s << none;
    QTest::newRow("typed control word, overridden")
        << 3 << u"/*7/"_s << 7 << u"\\cf0 Ann"_s << true << u"\\cf1 \\\\cf0 Ann\\cf0 "_s << none;
    // The layout codes the program put beside a copied name become control words; the name
    // beside them stays text, and a layout mark on its own prints nothing.
    QTest::newRow("layout code beside a typed name")
        << 28 << u"/*2/"_s << 2 << u"Ann \\b Roe"_s + LayoutParagraphBreak() + u"1 Main"_s << false
        << u"Ann \\\\b Roe\\par 1 Main"_s << none;
    QTest::newRow("layout mark without a code")
        << 3 << u"/*7/"_s << 7 << u"a"_s + QChar(kLayoutMark) + u"b0 c"_s + QChar(kLayoutMark)
        << false << u"ab0 c"_s << none;
    QTest::newRow("tab and control characters")
        << 3 << u"/*7/"_s << 7 << u"a\tb\x01\x1f\u00e9"_s << false << u"a\\tab b\u00e9"_s << none;
    // Two clients, or the lines of a memo, kept with " | " between them, print on lines of their
    // own; a bar without its blanks is a bar.
    QTest::newRow("one-line breaks print as line breaks")
        << 3 << u"/*7/"_s << 7 << u"Ann Roe | Bob Roe|x"_s << false << u"Ann Roe\\line Bob Roe|x"_s
        << none;
    QTest::newRow("one-line breaks side by side and at the start")
        << 3 << u"/*7/"_s << 7 << u" | a | | b"_s << false << u"\\line a\\line | b"_s << none;
    QTest::newRow("escaped date as typed")
        << 3 << u"/^4/"_s << 4 << u"{soon}"_s << false << u"\\{soon\\}"_s << QList<int> {21180};
    // Inserted text is not searched for markers again.
    QTest::newRow("answer holding a marker")
        << 3 << u"/*7/"_s << 7 << u"/$5/ and /*7/"_s << false << u"/$5/ and /*7/"_s << none;
    // Markers broken by line breaks of the file behind the slash, the kind and the first and
    // second digits.
    QTest::newRow("split behind first digit")
        << 3 << u"/$1\r\n2/"_s << 12 << u"5"_s << false << u"5.00"_s << none;
    QTest::newRow("split behind slash and kind")
        << 3 << u"/\r\n$\n12/"_s << 12 << u"5"_s << false << u"5.00"_s << none;
    QTest::newRow("split behind second digit")
        << 3 << u"/$12\r\n/"_s << 12 << u"5"_s << false << u"5.00"_s << none;
    QTest::newRow("split behind a lone digit")
        << 3 << u"/*7\r\n/"_s << 7 << u"x"_s << false << u"x"_s << none;
    QTest::newRow("split three digits")
        << 28 << u"/*1\r\n2\r\n3/"_s << 123 << u"slot"_s << false << u"slot"_s << none;
    // "/$05/" reads as index 5 and takes only four characters.
    QTest::newRow("leading zero") << 3 << u"/$05/"_s << 5 << u"1,234.5"_s << false << u"1,234.50/"_s
                                  << none;
    QTest::newRow("several in a line") << 3 << u"/*7/: /$5/ /&9/./"_s << 5 << u"2"_s << false
                                       << u": 2.00 "_s + oBox + u"./"_s << none;
    // Slashes that begin no marker stay; line breaks right behind a slash go in any case.
    QTest::newRow("dates and fractions")
        << 3 << u"1/2 of 3/15/2018"_s << 5 << u"x"_s << false << u"1/2 of 3/15/2018"_s << none;
    QTest::newRow("unknown kind") << 3 << u"/x5/ /$/ /$a/"_s << 5 << u"x"_s << false
                                  << u"/x5/ /$/ /$a/"_s << none;
    QTest::newRow("break behind a lone slash")
        << 3 << u"a/\r\nb"_s << 5 << u"x"_s << false << u"a/b"_s << none;
}

void TestMergePage::markers()
{
    QFETCH(int, page);
    QFETCH(QString, marked);
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(bool, overridden);
    QFETCH(QString, printed);
    QFETCH(QList<int>, codes);

    ErrorRecorder recorder;
    const QString merged = merge(kHead + marked + kTail, page, {{index, answer, overridden}});
    QCOMPARE(merged, kHead + printed + kTail);
    QCOMPARE(recorder.codes(), codes);
}

void TestMergePage::checkBoxFont_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("fontSwitch");
    QTest::newRow("font 2") << kHead + kTail << u"\\f2 "_s;
    QTest::newRow("two digits, after others")
        << u"{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 Symbol;}{\\f12\\fnil "
           "Wingdings;}{\\f4 Arial;}}\\fs24 /&1/ }"_s
        << u"\\f12 "_s;
    QTest::newRow("named in capitals in the table")
        << u"{\\rtf1{\\fonttbl{\\f0 Times;}{\\f3 WINGDINGS;}}\\fs24 /&1/ Wingdings}"_s
        << u"\\f3 "_s;
    QTest::newRow("no Wingdings") << u"{\\rtf1{\\fonttbl{\\f0 Times;}{\\f4 Arial;}}/&1/    }"_s
                                  << QString();
    // The search begins with the exact name somewhere in the text.
    QTest::newRow("only in capitals")
        << u"{\\rtf1{\\fonttbl{\\f0 Times;}{\\f3 WINGDINGS;}}\\fs24 /&1/ }"_s << QString();
    QTest::newRow("no font table") << u"{\\rtf1 \\f2 Wingdings; /&1/ }"_s << QString();
    // An entry is read up to its ";", at most 100 characters, also when no ";" follows.
    QTest::newRow("Wingdings beyond an entry without its semicolon")
        << u"{\\rtf1{\\fonttbl{\\f0 Times}}"_s + QString(100, u' ') + u"Wingdings /&1/ }"_s
        << QString();
}

void TestMergePage::checkBoxFont()
{
    QFETCH(QString, templateText);
    QFETCH(QString, fontSwitch);
    QCOMPARE(CheckBoxFontSwitch(templateText), fontSwitch);
}

void TestMergePage::boxesWithoutWingdingsUseTheCurrentFont()
{
    const QString head = u"{\\rtf1{\\fonttbl{\\f4 Arial;}}\\fs22 "_s;
    const QString merged = merge(head + u"/&1/ /&2/"_s + kTail, 3, {{1, u"X"_s}, {2, QString()}});
    QCOMPARE(merged, head + u"\\fs20 x\\fs22 \\f4  \\fs20 o\\fs22 \\f4 "_s + kTail);
}

void TestMergePage::fontSizeTracking()
{
    ErrorRecorder recorder;
    PageMerger merger;
    // Each box goes back to the size in force where it stands.
    QCOMPARE(merge(kHead + u"/&1/\\fs32 /&1/"_s + kTail, 3, {{1, u"X"_s}}, &merger),
        kHead + u"\\f2 \\fs20 x\\fs24 \\f4 \\fs32 \\f2 \\fs20 x\\fs32 \\f4 "_s + kTail);
    QCOMPARE(merger.currentFontSize(), 32);

    // The size carries over to the next page, whose box stands before any size of its own.
    const QString noSize = u"{\\rtf1{\\fonttbl{\\f2 Wingdings;}}[/&1/]\\fs18 x\r\n}\r\n"_s;
    QCOMPARE(merge(noSize, 3, {{1, u"X"_s}}, &merger),
        u"{\\rtf1{\\fonttbl{\\f2 Wingdings;}}[\\f2 \\fs20 x\\fs32 \\f4 ]\\fs18 x\r\n}\r\n"_s);
    QCOMPARE(merger.currentFontSize(), 18);

    // A size the user typed into an answer is printed text, not a switch.
    QCOMPARE(merge(kHead + u"/*2//&1/"_s + kTail, 3, {{1, u"X"_s}, {2, u"\\fs40 big"_s}}, &merger),
        kHead + u"\\\\fs40 big\\f2 \\fs20 x\\fs24 \\f4 "_s + kTail);
    QCOMPARE(merger.currentFontSize(), 24);
    QVERIFY(recorder.codes().isEmpty());

    // A malformed size keeps what reads as a number, and each bad character is reported.
    QCOMPARE(merge(kHead + u"\\fs2x4 /&1/"_s + kTail, 3, {{1, u"X"_s}}, &merger),
        kHead + u"\\fs2x4 \\f2 \\fs20 x\\fs2 \\f4 "_s + kTail);
    QCOMPARE(recorder.codes(), (QList<int> {21060, 21060}));
}

void TestMergePage::getNumFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("ends at a blank") << u"\\fs24 text"_s << 3 << 24 << QList<int> {};
    QTest::newRow("ends at a backslash") << u"\\fs24\\b text"_s << 3 << 24 << QList<int> {};
    QTest::newRow("ends at braces") << u"\\fs9{x}yz"_s << 3 << 9 << QList<int> {};
    QTest::newRow("runs to the end") << u"\\fs123456"_s << 3 << 123456 << QList<int> {};
    QTest::newRow("bad character in the middle")
        << u"\\fs2x4 text"_s << 3 << 2 << QList<int> {21060, 21060};
    QTest::newRow("no digit") << u"\\fsab cdefg"_s << 3 << -1 << QList<int> {21060, 21060};
    QTest::newRow("ends at once") << u"\\fs cdefgh"_s << 3 << -1 << QList<int> {};
    QTest::newRow("last position that reads") << u"\\fs24 abc"_s << 4 << 4 << QList<int> {};
    QTest::newRow("at the fourth-last character")
        << u"\\fs24 abc"_s << 5 << -1 << QList<int> {21070};
    QTest::newRow("past the end") << u"\\fs"_s << 3 << -1 << QList<int> {21070};
}

void TestMergePage::getNumFromText()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, value);
    QFETCH(QList<int>, codes);
    ErrorRecorder recorder;
    QCOMPARE(PageMerger::GetNumFromText(text, position), value);
    QCOMPARE(recorder.codes(), codes);
}

void TestMergePage::reportsNamePageAndVariable()
{
    ErrorRecorder recorder;
    merge(kHead + u"/*1/ /^4/ /*2/"_s + kTail, 3, {{4, u"tomorrow"_s}});
    QCOMPARE(recorder.codes(), QList<int> {21180});
    QVERIFY2(recorder.reports().first().message.endsWith(u"Page - 3; Var - 4"_s),
        qPrintable(recorder.reports().first().message));

    recorder.clear();
    merge(kHead + u"/%17/"_s + kTail, 6, {{17, u"most"_s}});
    QCOMPARE(recorder.codes(), QList<int> {21182});
    QVERIFY2(recorder.reports().first().message.endsWith(u"Page - 6; Var - 17"_s),
        qPrintable(recorder.reports().first().message));
}

QTEST_GUILESS_MAIN(TestMergePage)
#include "test_mergepage.moc"
