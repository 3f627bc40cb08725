// Control-answer binding: what each kind of control shows for its answer and stores back.

#include "answers/answerstore.h"
#include "messages/reporterror.h"
#include "pages/pagebinding.h"
#include "pages/pagecontrols.h"
#include "worksheets/worksheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Creates a widget of type T owned by parent, so the panel frees it. It carries the object name
// and the integer "Tag" property that binds it to an answer.
template<typename T>
T *control(QWidget *parent, int tag, const QString &name = {})
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    widget->setProperty("Tag", tag);
    return widget;
}

// Collects the codes reported while it lives.
class Reports
{
public:
    Reports()
        : m_scope([this](const ErrorReport &report) { codes.append(report.code); })
    { }
    // Codes are kept in the order they were reported, duplicates included. A test that checks two
    // phases clears the list between them.
    QList<int> codes;

private:
    ScopedErrorPresenter m_scope;
};

} // namespace

class TestPageBinding : public QObject
{
    Q_OBJECT

private slots:
    void editShownAndStored_data();
    void editShownAndStored();
    void checkBoxes_data();
    void checkBoxes();
    void memoKeepsItsLines();
    void comboBoxPosition();
    void radioButtons();
    void labels();
    void overrideLook();
    void tagBeyondThePageStopsItsContainer();
    void storingWritesEveryBoundControl();

private:
    // Shared by every test function. Each test builds its own TAnswer store over it and takes the
    // page it needs.
    Worksheets m_worksheets;
};

// Each row holds a page, a tag, the answer put in, the edit's expected text, the answer expected
// after storing, and the expected report codes. The tag's remainder by 1000 is the answer index,
// and its thousands pick the edit's kind, as the row names show: 1 text, 2 amount, 3 percentage, 4
// whole amount, 5 small number.
void TestPageBinding::editShownAndStored_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> none;
    QTest::newRow("text") << 13 << 1004 << u"Jane Doe"_s << u"Jane Doe"_s << u"Jane Doe"_s << none;
    // The "\b" and "\b0" switches are dropped together with the blank after each. "\b Jane\b0
    // Doe" loses "\b " and "\b0 ", leaving "Jane Doe" with one blank.
    QTest::newRow("text without bold switches")
        << 13 << 1004 << u"\\b Jane\\b0  Doe"_s << u"Jane Doe"_s << u"Jane Doe"_s << none;
    // The amount 1234.5 is shown with a thousands separator and two decimals, and that formatted
    // text is what storing writes back.
    QTest::newRow("amount") << 13 << 2007 << u"1234.5"_s << u"1,234.50"_s << u"1,234.50"_s << none;
    QTest::newRow("empty amount") << 13 << 2007 << QString() << u"0.00"_s << u"0.00"_s << none;
    // On blank-zero page 9, an empty or 0.00 amount shows and stores blank, where page 13 shows
    // and stores 0.00.
    QTest::newRow("empty amount, blank-zero page")
        << 9 << 2007 << QString() << QString() << QString() << none;
    QTest::newRow("zero amount, blank-zero page")
        << 9 << 2007 << u"0.00"_s << QString() << QString() << none;
    // An amount that is no number reports code 21202 once and is shown and stored as 0.00.
    QTest::newRow("bad amount") << 13 << 2007 << u"abc"_s << u"0.00"_s << u"0.00"_s
                                << QList<int> {21202};
    // A percentage answer is a fraction: 0.125 shows as 12.50% but is stored back as 0.125, not as
    // the shown text.
    QTest::newRow("percentage") << 13 << 3012 << u"0.125"_s << u"12.50%"_s << u"0.125"_s << none;
    QTest::newRow("zero percentage") << 13 << 3012 << u"0"_s << u"0.00%"_s << u"0"_s << none;
    // On blank-zero page 9 the answer 0.004 is shown blank, and storing then writes "0" rather
    // than 0.004.
    QTest::newRow("tiny percentage, blank-zero page")
        << 9 << 3012 << u"0.004"_s << QString() << u"0"_s << none;
    // A whole amount typed with a separator, "1,000", is accepted and gains two decimals.
    QTest::newRow("whole amount") << 13 << 4005 << u"1,000"_s << u"1,000.00"_s << u"1,000.00"_s
                                  << none;
    QTest::newRow("small number") << 13 << 5005 << u"12"_s << u"12"_s << u"12"_s << none;
}

// Fills a bare panel holding one edit, checks what it shows and what was reported, then stores the
// same edit back. The Reports scope opens after setup, so only codes from the filling and storing
// are collected.
void TestPageBinding::editShownAndStored()
{
    QFETCH(int, page);
    QFETCH(int, tag);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QList<int>, codes);
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(page, 0);
    // The answer index is the tag's remainder by 1000: tag 2007 gives answer 7.
    answers.setText(tag % 1000, answer);
    QWidget panel;
    auto *edit = control<QLineEdit>(&panel, tag);

    Reports reports;
    // The second value says whether zeros show blank; it comes from IsBlankZeroPage for the row's
    // page.
    Answers2Components(&panel, {answers, IsBlankZeroPage(page)});
    QCOMPARE(edit->text(), shown);
    QCOMPARE(reports.codes, codes);
    // Storing reads the text that filling just wrote, so "stored" checks the round trip of the
    // shown text.
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(tag % 1000), stored);
}

// Tag 12 is a plain box and tag 1012 an estimate box, both on answer 12. Only exactly "X" ticks a
// box. The estimate box's caption becomes "EST" when ticked and empty when not, replacing
// "Caption".
void TestPageBinding::checkBoxes_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ticked") << 12 << u"X"_s << true << u"Caption"_s;
    QTest::newRow("lower-case x is not ticked") << 12 << u"x"_s << false << u"Caption"_s;
    QTest::newRow("X and a blank is not ticked") << 12 << u"X "_s << false << u"Caption"_s;
    QTest::newRow("estimate ticked") << 1012 << u"X"_s << true << u"EST"_s;
    QTest::newRow("estimate not ticked") << 1012 << QString() << false << QString();
}

void TestPageBinding::checkBoxes()
{
    QFETCH(int, tag);
    QFETCH(QString, answer);
    QFETCH(bool, checked);
    QFETCH(QString, caption);
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(13, 0);
    answers.setText(12, answer);
    QWidget panel;
    auto *box = control<QCheckBox>(&panel, tag);
    box->setText(u"Caption"_s);

    Answers2Components(&panel, {answers, false});
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(box->text(), caption);
    // Flips the box, so storing must write the new state: a ticked box stores "X", an unticked one
    // stores empty.
    box->setChecked(!checked);
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(12), checked ? QString() : u"X"_s);
}

// A stored " | " becomes a line break in the memo, and on storing the lines are joined with " | "
// again.
void TestPageBinding::memoKeepsItsLines()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(13, 0);
    answers.setText(46, u"a | b"_s);
    QWidget panel;
    auto *memo = control<QPlainTextEdit>(&panel, 46);
    Answers2Components(&panel, {answers, false});
    QCOMPARE(memo->toPlainText(), u"a\nb"_s);
    memo->setPlainText(u"first line\nsecond line"_s);
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(46), u"first line | second line"_s);
}

// The answer is the combo's current index as decimal text; no selection, index -1, is stored as
// "-1".
void TestPageBinding::comboBoxPosition()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(13, 0);
    QWidget panel;
    auto *combo = control<QComboBox>(&panel, 47);
    combo->addItems({u"a"_s, u"b"_s, u"c"_s});
    answers.setText(47, u"2"_s);
    Answers2Components(&panel, {answers, false});
    QCOMPARE(combo->currentIndex(), 2);
    combo->setCurrentIndex(-1);
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(47), u"-1"_s);

    // A position that is no number is reported and selects the first item.
    answers.setText(47, u"two"_s);
    // Opened only now, so just the bad position's code is collected.
    Reports reports;
    Answers2Components(&panel, {answers, false});
    QCOMPARE(reports.codes, QList<int> {21212});
    QCOMPARE(combo->currentIndex(), 0);
}

// A ticked radio button stores "X" and an unticked one stores empty, whether or not the buttons
// are exclusive.
void TestPageBinding::radioButtons()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(13, 0);
    QWidget panel;
    auto *first = control<QRadioButton>(&panel, 44);
    auto *second = control<QRadioButton>(&panel, 45);
    auto *unbound = control<QRadioButton>(&panel, 0);
    // The first button starts checked, so the test can see filling clear it while answer 44 is
    // empty.
    first->setChecked(true);
    // Answer 0 gets a value, so a write from the untagged button would show up.
    answers.setText(0, u"FRANKLIN"_s);

    // The answers select none: the selected button is cleared, exclusive or not.
    Answers2Components(&panel, {answers, false});
    QVERIFY(!first->isChecked());
    QVERIFY(!second->isChecked());
    second->setChecked(true);
    unbound->setChecked(false);
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(44), QString());
    QCOMPARE(answers.text(45), u"X"_s);
    // A radio button without a Tag binds nothing, and never answer 0.
    QCOMPARE(answers.text(0), u"FRANKLIN"_s);
}

// Tag -1 gets a court caption built from answer 0: "FRANKLIN" gives "PROBATE COURT OF FRANKLIN
// COUNTY, OHIO". A positive tag shows its answer, and Tag 0 keeps its own text.
void TestPageBinding::labels()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(27, 0);
    answers.setText(0, u"FRANKLIN"_s);
    answers.setText(6, u"Purpose"_s);
    QWidget panel;
    auto *caption = control<QLabel>(&panel, -1);
    auto *answer = control<QLabel>(&panel, 6);
    auto *fixed = control<QLabel>(&panel, 0);
    fixed->setText(u"Heading"_s);
    Answers2Components(&panel, {answers, false});
    QCOMPARE(caption->text(), u"PROBATE COURT OF FRANKLIN COUNTY, OHIO"_s);
    QCOMPARE(answer->text(), u"Purpose"_s);
    QCOMPARE(fixed->text(), u"Heading"_s);
    // The answer is cleared before storing, so any write from a label would bring back "Purpose".
    answers.setText(6, QString());
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(6), QString()); // labels are shown, never stored
}

// The override flag at the tag's answer index (1026 gives 26) switches the look. When set, the
// style is EditOverridden, the edit is editable and its text red. When cleared, the style name
// comes back as "EditOverrideable" in its proper case, and the edit is read-only with black text.
void TestPageBinding::overrideLook()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(27, 0);
    QWidget panel;
    auto *edit = control<QLineEdit>(&panel, 1026);
    edit->setProperty("styleName", u"editoverrideable"_s);
    auto *box = control<QCheckBox>(&panel, 20);
    box->setProperty("styleName", u"CheckBoxOverrideable"_s);

    answers.setOvRide(26, true);
    answers.setOvRide(20, true);
    Answers2Components(&panel, {answers, false});
    QCOMPARE(PageStyleOf(edit), PageStyle::EditOverridden);
    QCOMPARE(edit->property("styleName").toString(), u"EditOverridden"_s);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(PageStyleOf(box), PageStyle::CheckBoxOverridden);

    answers.setOvRide(26, false);
    answers.setOvRide(20, false);
    Answers2Components(&panel, {answers, false});
    QCOMPARE(edit->property("styleName").toString(), u"EditOverrideable"_s);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(PageStyleOf(box), PageStyle::CheckBoxOverrideable);
}

// Tag 1060 asks for answer 60 on a page of 26. Code 14020 is reported, and filling that frame
// stops at that child, so the frame's later edit keeps "untouched". Storing stops the same way,
// keeps what it wrote before the failure, and reports once more.
void TestPageBinding::tagBeyondThePageStopsItsContainer()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(12, 0); // 26 answers
    answers.setText(5, u"before"_s);
    answers.setText(6, u"after"_s);
    QWidget panel;
    auto *inner = new QFrame(&panel);
    auto *before = control<QLineEdit>(inner, 1005);
    // Children are created in their visiting order: before, the edit beyond the page, then after.
    control<QLineEdit>(inner, 1060);
    auto *after = control<QLineEdit>(inner, 1006);
    after->setText(u"untouched"_s);
    auto *outerAfter = control<QLineEdit>(&panel, 1006);

    Reports reports;
    Answers2Components(&panel, {answers, false});
    QCOMPARE(reports.codes, QList<int> {14020});
    QCOMPARE(before->text(), u"before"_s);
    QCOMPARE(after->text(), u"untouched"_s);
    // The enclosing container goes on with its next child.
    QCOMPARE(outerAfter->text(), u"after"_s);

    reports.codes.clear();
    before->setText(u"changed"_s);
    Components2Answers(&panel, answers);
    QCOMPARE(reports.codes, QList<int> {14020});
    QCOMPARE(answers.text(5), u"changed"_s); // stored before the failure, and kept
}

// Storing writes only bound edits and leaves override flags alone. Tag 6041, whose kind is 6, and
// tag 41, kind 0, both point at answer 41, and neither writes there.
void TestPageBinding::storingWritesEveryBoundControl()
{
    TAnswer store(m_worksheets);
    const AnswerList answers = store.Page(13, 0);
    answers.setText(41, u"kept"_s);
    answers.setOvRide(4, true);
    QWidget panel;
    auto *edit = control<QLineEdit>(&panel, 1004);
    control<QLineEdit>(&panel, 6041)->setText(u"unbound"_s);
    control<QLineEdit>(&panel, 41)->setText(u"kind 0"_s);
    edit->setText(u"typed"_s);
    Components2Answers(&panel, answers);
    QCOMPARE(answers.text(4), u"typed"_s);
    QVERIFY(answers.ovRide(4)); // flags are the override commands' alone
    QCOMPARE(answers.text(41), u"kept"_s);
}

QTEST_MAIN(TestPageBinding)
#include "test_pagebinding.moc"
