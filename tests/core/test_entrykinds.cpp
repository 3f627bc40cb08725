// Entry kinds: the display and stored forms of answers and the reformatting on leaving a field.

#include "answers/entrykinds.h"
#include "errorrecorder.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

class TestEntryKinds : public QObject
{
    Q_OBJECT

private slots:
    void kindAndIndexOfATag_data();
    void kindAndIndexOfATag();
    void displayForm_data();
    void displayForm();
    void storedForm_data();
    void storedForm();
    void reformatOnExit_data();
    void reformatOnExit();
    void ticksMemosCombosAndCaptions();
};

// The thousands digit picks the kind, 1 to 5 giving Text, Amount, Percentage, WholeAmount and
// SmallNumber; 0, 6 and any negative tag, like the caption label -1, are Unbound.
void TestEntryKinds::kindAndIndexOfATag_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<EntryKind>("kind");
    QTest::newRow("focus tag") << 1000 << EntryKind::Text;
    QTest::newRow("amount") << 2007 << EntryKind::Amount;
    QTest::newRow("percentage") << 3012 << EntryKind::Percentage;
    QTest::newRow("whole amount") << 4005 << EntryKind::WholeAmount;
    QTest::newRow("small number") << 5999 << EntryKind::SmallNumber;
    QTest::newRow("kind 0") << 12 << EntryKind::Unbound;
    QTest::newRow("kind 6") << 6001 << EntryKind::Unbound;
    QTest::newRow("caption label") << -1 << EntryKind::Unbound;
    QTest::newRow("negative thousands") << -2005 << EntryKind::Unbound;
}

void TestEntryKinds::kindAndIndexOfATag()
{
    QFETCH(int, tag);
    QFETCH(EntryKind, kind);
    QCOMPARE(EditEntryKind(tag), kind);
    // The answer index is checked for bound tags only: 5999 gives 5999 % 1000 = 999.
    if (kind != EntryKind::Unbound)
        QCOMPARE(EditAnswerIndex(tag), tag % 1000);
}

// Amounts show grouped with two decimals and a parenthesised negative gains a minus; an empty
// amount shows 0.00 unless blankZero leaves it empty. Unreadable text shows as zero and records
// 21202, a percentage adding 21182.
void TestEntryKinds::displayForm_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("blankZero");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> none;
    QTest::newRow("amount") << 2007 << u"1234.5"_s << false << u"1,234.50"_s << none;
    QTest::newRow("negative amount") << 2007 << u"(1234.5)"_s << false << u"-1,234.50"_s << none;
    QTest::newRow("empty amount") << 2007 << QString() << false << u"0.00"_s << none;
    QTest::newRow("empty amount, blank zero") << 2007 << QString() << true << QString() << none;
    // The bold switches around the figure are dropped before it is read, so the marked text still
    // shows as 1,000.00.
    QTest::newRow("amount with bold switches")
        << 2007 << u"\\b 1,000.00\\b0 "_s << false << u"1,000.00"_s << none;
    QTest::newRow("amount that is no number")
        << 2007 << u"ten"_s << false << u"0.00"_s << QList<int> {21202};
    QTest::newRow("no number, blank zero")
        << 2007 << u"ten"_s << true << QString() << QList<int> {21202};
    // Percentages are stored as fractions and shown times 100: 0.125 shows 12.50% and 12.5 shows
    // 1250.00%.
    QTest::newRow("percentage") << 3012 << u"0.125"_s << false << u"12.50%"_s << none;
    QTest::newRow("quarter") << 3012 << u"0.25"_s << false << u"25.00%"_s << none;
    QTest::newRow("large percentage") << 3012 << u"12.5"_s << false << u"1250.00%"_s << none;
    // What was typed is shown whole: a one-third fee keeps its four decimals.
    QTest::newRow("percentage of four decimals")
        << 3012 << u"0.333333"_s << false << u"33.3333%"_s << none;
    // With blankZero the stored 0.004 counts as zero and is left blank, though without it the same
    // value shows as 0.40%.
    QTest::newRow("small fraction counts as zero")
        << 3012 << u"0.004"_s << true << QString() << none;
    QTest::newRow("small fraction, not blank zero")
        << 3012 << u"0.004"_s << false << u"0.40%"_s << none;
    QTest::newRow("percentage that is no number")
        << 3012 << u"x"_s << false << u"0.00%"_s << QList<int> {21202, 21182};
    // Whole amounts gain two decimals; small numbers and text come back as stored, blanks kept.
    QTest::newRow("whole amount") << 4005 << u"1,000"_s << false << u"1,000.00"_s << none;
    QTest::newRow("small number as stored") << 5005 << u"1,234"_s << false << u"1,234"_s << none;
    QTest::newRow("text as stored") << 1004 << u" Jane "_s << false << u" Jane "_s << none;
}

void TestEntryKinds::displayForm()
{
    QFETCH(int, tag);
    QFETCH(QString, answer);
    QFETCH(bool, blankZero);
    QFETCH(QString, shown);
    QFETCH(QList<int>, codes);
    ErrorRecorder recorder;
    // Every row expects a value, and the recorder must hold exactly the listed codes in that
    // order.
    QCOMPARE(EditDisplayText(tag, answer, blankZero), std::optional<QString>(shown));
    QCOMPARE(recorder.codes(), codes);
}

// The stored form divides by 100: 12.50% stores 0.125, empty or 0.00% stores 0, and 0.001% is
// written out as 0.00001. A figure missing its % sign is still read as a percentage.
void TestEntryKinds::storedForm_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("percentage") << 3012 << u"12.50%"_s << u"0.125"_s;
    QTest::newRow("quarter") << 3012 << u"25.00%"_s << u"0.25"_s;
    QTest::newRow("empty percentage") << 3012 << QString() << u"0"_s;
    QTest::newRow("zero percentage") << 3012 << u"0.00%"_s << u"0"_s;
    QTest::newRow("tiny percentage, no exponent") << 3012 << u"0.001%"_s << u"0.00001"_s;
    // Saved before the field was left: the figure as typed, not shortened by a digit.
    QTest::newRow("percentage without its sign") << 3012 << u"12.5"_s << u"0.125"_s;
    QTest::newRow("percentage of four decimals") << 3012 << u"33.3333%"_s << u"0.333333"_s;
    QTest::newRow("amount as typed") << 2007 << u"1234.5"_s << u"1234.5"_s;
    QTest::newRow("text") << 1004 << u"Jane"_s << u"Jane"_s;
}

void TestEntryKinds::storedForm()
{
    QFETCH(int, tag);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(EditStoredText(tag, text), std::optional<QString>(stored));
    // Tag 6004 is Unbound, so no text has a stored form there.
    QCOMPARE(EditStoredText(6004, text), std::nullopt);
}

// Leaving a field rewrites the text in its kind's shown form: 1234.5 becomes 1,234.50, a dollar
// sign goes, a percentage gains its sign and two decimals unless it has more, 1234.4 as a whole
// amount becomes 1,234 and 12345 becomes 12,345. Unreadable text becomes zero, recording 21202 for
// an amount and 21192 for a small number.
void TestEntryKinds::reformatOnExit_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reformatted");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> none;
    QTest::newRow("amount") << 2007 << u"1234.5"_s << u"1,234.50"_s << none;
    QTest::newRow("amount with dollar sign") << 2007 << u"$1,000"_s << u"1,000.00"_s << none;
    QTest::newRow("amount that is no number")
        << 2007 << u"abc"_s << u"0.00"_s << QList<int> {21202};
    QTest::newRow("percentage") << 3012 << u"12.5"_s << u"12.50%"_s << none;
    QTest::newRow("percentage of four decimals") << 3012 << u"33.3333"_s << u"33.3333%"_s << none;
    QTest::newRow("whole percentage") << 3012 << u"25"_s << u"25.00%"_s << none;
    QTest::newRow("percentage shown") << 3012 << u"12.50%"_s << u"12.50%"_s << none;
    QTest::newRow("whole amount") << 4005 << u"1234.4"_s << u"1,234"_s << none;
    QTest::newRow("small number") << 5005 << u"12345"_s << u"12,345"_s << none;
    QTest::newRow("small number that is no number")
        << 5005 << u"a"_s << u"0"_s << QList<int> {21192};
    QTest::newRow("text") << 1004 << u" as typed "_s << u" as typed "_s << none;
    QTest::newRow("unbound") << 6004 << u"12"_s << u"12"_s << none;
}

void TestEntryKinds::reformatOnExit()
{
    QFETCH(int, tag);
    QFETCH(QString, typed);
    QFETCH(QString, reformatted);
    QFETCH(QList<int>, codes);
    ErrorRecorder recorder;
    QCOMPARE(ReformatOnExit(tag, typed), reformatted);
    QCOMPARE(recorder.codes(), codes);
}

void TestEntryKinds::ticksMemosCombosAndCaptions()
{
    // Only an uppercase X alone counts as ticked, not x or X with a blank. Tags 1012 and 12 share
    // answer index 12, but only 1012 has a caption, EST when ticked and empty when not.
    QCOMPARE(TickStoredText(true), u"X"_s);
    QCOMPARE(TickStoredText(false), QString());
    QVERIFY(IsTickedAnswer(u"X"_s));
    QVERIFY(!IsTickedAnswer(u"x"_s));
    QVERIFY(!IsTickedAnswer(u"X "_s));
    QCOMPARE(CheckBoxAnswerIndex(12), 12);
    QCOMPARE(CheckBoxAnswerIndex(1012), 12);
    QCOMPARE(CheckBoxCaption(1012, true), std::optional<QString>(u"EST"_s));
    QCOMPARE(CheckBoxCaption(1012, false), std::optional<QString>(QString()));
    QCOMPARE(CheckBoxCaption(12, true), std::nullopt);

    // Memo lines are stored joined by " | ", and a round trip through both forms gives back the
    // stored text.
    QCOMPARE(MemoDisplayText(u"a | b"_s), u"a\nb"_s);
    QCOMPARE(MemoStoredText(u"a\nb"_s), u"a | b"_s);
    QCOMPARE(MemoStoredText(MemoDisplayText(u"one | two | three"_s)), u"one | two | three"_s);

    // Combo answers store the selected position as decimal text, -1 included, and read back the
    // same number.
    QCOMPARE(ComboStoredText(-1), u"-1"_s);
    QCOMPARE(ComboSelectedPosition(u"2"_s), 2);
    QCOMPARE(ComboSelectedPosition(u"-1"_s), -1);

    QCOMPARE(CourtCaption(u"FRANKLIN"_s), u"PROBATE COURT OF FRANKLIN COUNTY, OHIO"_s);
    // TodayText writes month/day/year without leading zeros, 3/5/2026 for March 5.
    QCOMPARE(TodayText(QDate(2026, 3, 5)), u"3/5/2026"_s);
    QCOMPARE(TodayText(QDate(2026, 12, 31)), u"12/31/2026"_s);
}

QTEST_GUILESS_MAIN(TestEntryKinds)
#include "test_entrykinds.moc"
