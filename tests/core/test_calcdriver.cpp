/*
 * Runs the calculation driver on CalcCase and checks what a run leaves behind. A second run over
 * the same case must change nothing, and error messages are held until the run ends or go to an
 * enclosing MessageLog. ErrFlag is set only by messages raised after the first step, and
 * user-counted pages stay untouched while their counter is 0. A copy the store refuses aborts the
 * run without blocking the next one. ErrorRecorder collects the reported codes, and TakeSnapshot
 * with FirstDifference compares whole stores.
 */
#include "answers/answerfields.h"
#include "answers/answernames.h"
#include "calc/calculate.h"
#include "calccase.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "messages/messagelog.h"

#include <QtTest>

#include <functional>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// A case that uses every calculated page: lists past their first pages, schedules of two
// sheets, the user's multi-copy forms, overrides and checked boxes.
void buildFullCase(CalcCase &c)
{
    // General answers 0 to 24 hold "general i"; the tests below expect "GENERAL 3" where a
    // calculated page takes general answer 3.
    for (int i = 0; i <= 24; ++i)
        c.setG(i, u"general %1"_s.arg(i));
    // Forty persons marked in six kin columns push each person list past its first page.
    c.addPersons(40,
        {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor, KinColumn::Form14_1,
            KinColumn::Form14_2, KinColumn::Form14_3, KinColumn::Form22_1});
    c.addAccounting(u"Settlement"_s, u"Gross Settlement"_s, u"Settlement Offer"_s, u"90,000.00"_s);
    // Entries of 30, 10 and 40 lines of text make the schedules run onto a second sheet.
    c.addAccounting(
        LinesOfText(u"Hospital"_s, 30), u"Hosp/Med Exps"_s, u"Medical Expenses"_s, u"4,000.00"_s);
    c.addAccounting(LinesOfText(u"Therapy"_s, 10), QString(), u"Other Expenses"_s, u"500.00"_s);
    c.addAccounting(LinesOfText(u"Depositions"_s, 40), u"Suit Expenses"_s, QString(), u"800.00"_s);
    c.addTime(u"Conference"_s, u"05/01/2024"_s, u"2.50"_s, u"$300.00"_s);
    // The user-counted forms get two copies each, so that the run calculates those pages.
    c.store().NoOfForm15_7() = 2;
    c.store().NoOfForm22_3() = 2;
    c.store().NoOfCPID() = 2;
    for (const int check : {4, 6, 10, 13, 15, 17, 21, 29, 31})
        c.check(1, check);
    for (const int check : {4, 6, 8, 10, 13})
        c.check(4, check);
    for (const int page : {9, 11, 13, 35, 36})
        for (const int check : {1, 7, 12, 16, 17, 18, 19, 22, 26, 27, 30})
            c.check(page, check);
    // Overrides the run must keep, one of them an amount on page 13.
    c.overrideAnswer(1, Page01::TotalSettlement, u"by hand"_s);
    c.overrideAnswer(3, Page03::Signer3, u"signed by hand"_s);
    c.overrideAnswer(13, 31, u"1,000.00"_s);
}

} // namespace

class TestCalcDriver : public QObject
{
    Q_OBJECT

private slots:
    void secondRunChangesNothing();
    void messagesComeWhenTheRunEnds();
    void runInsideACommandLeavesItsMessagesToIt();
    void errFlag_data();
    void errFlag();
    void newCaseRunsWithoutMessage();
    void userCopyCountersAtZeroLeavePagesAlone_data();
    void userCopyCountersAtZeroLeavePagesAlone();
    void counterPastTheStoreRunsTheCopiesItHolds();
    void refusedCopyEndsTheRunAndTheNextOneRuns();
};

void TestCalcDriver::secondRunChangesNothing()
{
    ErrorRecorder recorder;
    CalcCase c;
    buildFullCase(c);
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int>());
    QCOMPARE(c.store().NoOfForm14_2(), 3); // the lists do reach their continuation copies
    // Medical expenses also reach a second sheet.
    QCOMPARE(c.store().NoOfMedExps(), 2);
    // The whole store after one run is the baseline: a second run must match it field by field and
    // raise no new message.
    const StoreSnapshot first = TakeSnapshot(c.store());
    c.calculate();
    QCOMPARE(FirstDifference(first, TakeSnapshot(c.store())), QString());
    QCOMPARE(recorder.codes(), QList<int>());
}

void TestCalcDriver::messagesComeWhenTheRunEnds()
{
    // A bad amount read with the totals and a bad override read by page 13: both messages come
    // in the order they were raised, and only once the run is over, so the user never sees a
    // half-calculated case behind a message, and a calculation asked for while one is shown
    // runs whole.
    CalcCase c;
    buildFullCase(c);
    c.addAccounting(u"Refund"_s, u"Gross Settlement"_s, QString(), u"12.3.4"_s);
    c.overrideAnswer(13, Page13::OtherDistribution, u"a thousand"_s);
    QList<int> codes;
    QList<StoreSnapshot> seen;
    bool asked = false;
    // The presenter stores each code together with a snapshot of the store taken at that moment.
    // On its first call it also starts a calculation from inside itself.
    ScopedErrorPresenter presenter([&](const ErrorReport &report) {
        codes.append(report.code);
        seen.append(TakeSnapshot(c.store()));
        if (!asked) {
            asked = true;
            c.calculate();
        }
    });
    c.calculate();
    // Four codes arrive: the two of the outer run and the two of the nested run, which works on
    // the same data.
    QCOMPARE(codes, (QList<int> {21202, 21202, 21202, 21202}));
    const StoreSnapshot finished = TakeSnapshot(c.store());
    // Every snapshot taken at a message equals the finished store, so no message appeared mid-run.
    for (const StoreSnapshot &atTheMessage : std::as_const(seen))
        QCOMPARE(FirstDifference(atTheMessage, finished), QString());
    QVERIFY(c.store().ErrFlag);
}

void TestCalcDriver::runInsideACommandLeavesItsMessagesToIt()
{
    CalcCase c;
    c.addAccounting(u"Refund"_s, u"Gross Settlement"_s, QString(), u"1..0"_s);
    ErrorRecorder recorder;
    {
        // While a MessageLog is alive, the run's one message goes into it and nothing reaches the
        // recorder.
        MessageLog command;
        c.calculate();
        QCOMPARE(recorder.codes(), QList<int>());
        QCOMPARE(command.size(), 1);
    }
    // Leaving the scope delivers the logged message to the recorder.
    QCOMPARE(recorder.codes(), QList<int> {21202});
}

void TestCalcDriver::errFlag_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("flag");

    // Messages of the first step (totals and page counts) leave no error behind.
    QTest::newRow("bad settlement amount") << u"accounting"_s << QList<int> {21202} << false;
    // The schedules and the person lists copy amounts as text: only the totals read them.
    QTest::newRow("bad medical expense") << u"medical"_s << QList<int> {21202} << false;
    QTest::newRow("bad kin amount") << u"kin"_s << QList<int> {21202} << false;
    QTest::newRow("bad hours") << u"hours"_s << QList<int> {21182} << false;
    QTest::newRow("bad rate") << u"rate"_s << QList<int> {21202} << false;
    QTest::newRow("100 pages of kin") << u"1785 kin"_s << QList<int> {12010} << false;
    QTest::newRow("old flag, clean run") << u"old flag"_s << QList<int>() << false;
    // A message of a later step does.
    QTest::newRow("bad override on 22.4") << u"P13[31]"_s << QList<int> {21202} << true;
    QTest::newRow("bad user amount on 22.7") << u"P36[42]"_s << QList<int> {21202} << true;
    QTest::newRow("first and later step")
        << u"accounting P13[31]"_s << QList<int> {21202, 21202} << true;
}

void TestCalcDriver::errFlag()
{
    QFETCH(QString, trouble);
    QFETCH(QList<int>, codes);
    QFETCH(bool, flag);

    CalcCase c;
    c.addAccounting(u"Settlement"_s, u"Gross Settlement"_s, u"Settlement Offer"_s, u"100.00"_s);
    // "accounting" is matched with contains(), so the combined row adds both troubles.
    if (trouble.contains(u"accounting"_s))
        c.addAccounting(u"Refund"_s, u"Funeral/Burial Exps"_s, QString(), u"1..0"_s);
    if (trouble == u"medical"_s)
        c.addAccounting(u"Clinic"_s, QString(), u"Medical Expenses"_s, u"12.3.4"_s);
    if (trouble == u"kin"_s)
        c.addKin(u"Widow"_s, {KinColumn::Form14_0Kin, KinColumn::Form14_2, KinColumn::Form14_3},
            u"half"_s);
    if (trouble == u"hours"_s)
        c.addTime(u"Call"_s, QString(), u"two"_s, u"100.00"_s);
    if (trouble == u"rate"_s)
        c.addTime(u"Call"_s, QString(), u"2.00"_s, u"1..5"_s);
    // 1785 persons ask for more continuation sheets than the store holds, which is traced in
    // counterPastTheStoreRunsTheCopiesItHolds.
    if (trouble == u"1785 kin"_s)
        c.addPersons(1785, {KinColumn::Form14_0Kin});
    if (trouble == u"old flag"_s)
        c.store().ErrFlag = true;
    if (trouble.contains(u"P13[31]"_s))
        c.overrideAnswer(13, Page13::OtherDistribution, u"eight thousand"_s);
    if (trouble == u"P36[42]"_s)
        c.set(36, 42, u"1,000.00 paid"_s);

    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), codes);
    QCOMPARE(c.store().ErrFlag, flag);
    // The run went on to the end either way.
    QCOMPARE(c.text(36, Page36::GrossSettlement), u"100.00"_s);
}

void TestCalcDriver::newCaseRunsWithoutMessage()
{
    CalcCase c;
    // The boxes of the amount pairs, ticked: each amount reads 0.00.
    const QList<std::pair<int, int>> checks = {{1, 4}, {1, 21}, {4, 13}, {8, 19}, {9, 7}, {11, 4},
        {11, 18}, {13, 17}, {33, 29}, {34, 7}, {35, 10}, {36, 30}};
    for (const auto &[page, check] : checks)
        c.check(page, check);
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int>());
    QVERIFY(!c.store().ErrFlag);

    // After an empty run each copy counter reads 1, except the two form 14.0 counters and the
    // three user-counted forms, which stay at 0.
    for (const auto &[counter, counterName] : kCopyCounters) {
        const QString name = QString::fromUtf16(counterName);
        int expected = 1;
        if (name.startsWith(u"NoOfForm14_0"_s))
            expected = 0; // the first two persons go on the back of the form
        else if (name == u"NoOfForm15_7"_s || name == u"NoOfForm22_3"_s || name == u"NoOfCPID"_s)
            expected = 0; // the user's copies: none yet
        QVERIFY2(c.store().counter(counter) == expected, qPrintable(name));
    }
    // Every total in kTotalFields, read through its member pointer, must be 0.
    for (const NamedTotal &total : kTotalFields)
        QVERIFY2(c.store().*total.field == 0.0, qPrintable(QString::fromUtf16(total.name)));

    // Amount answers read 0.00, the written amount on page 22 reads in words, and a few pages hold
    // fixed text.
    const QList<std::tuple<int, int, QString>> amounts = {{1, 5, u"0.00"_s}, {1, 22, u"0.00"_s},
        {1, 23, u"0.00"_s}, {1, 24, u"0.00"_s}, {4, 14, u"0.00"_s}, {8, 21, u"0.00"_s},
        {9, 8, u"0.00"_s}, {11, 5, u"0.00"_s}, {11, 19, u"0.00"_s}, {13, 18, u"0.00"_s},
        {13, 32, u"0.00"_s}, {33, 30, u"0.00"_s}, {33, 31, u"0.00"_s}, {34, 8, u"0.00"_s},
        {35, 11, u"0.00"_s}, {36, 31, u"0.00"_s}, {6, 15, u"0.00"_s}, {22, 8, u"0.00"_s},
        {22, 10, u"0.00"_s}, {22, 7, u"No Dollars and No Cents"_s}, {1, 7, QString()},
        {14, 4, u"1"_s}, {14, 5, u"1"_s}, {17, 5, u"1"_s}, {15, 0, u"I, "_s}};
    for (const auto &[page, index, text] : amounts)
        QVERIFY2(c.text(page, index) == text, qPrintable(u"P%1[%2]"_s.arg(page).arg(index)));
}

void TestCalcDriver::userCopyCountersAtZeroLeavePagesAlone_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("counter");
    QTest::newRow("15.7") << 27 << u"NoOfForm15_7"_s;
    QTest::newRow("22.3") << 12 << u"NoOfForm22_3"_s;
    QTest::newRow("confidential information") << 32 << u"NoOfCPID"_s;
}

void TestCalcDriver::userCopyCountersAtZeroLeavePagesAlone()
{
    QFETCH(int, page);
    QFETCH(QString, counter);

    CalcCase c;
    for (int i = 0; i <= 24; ++i)
        c.setG(i, u"general %1"_s.arg(i));
    for (int index = 0; index < AnswerCount(page); ++index)
        c.set(page, index, u"left alone"_s);
    // The counter is found by name in kCopyCounters; QVERIFY(count) fails the row if the name
    // matches none.
    qint32 *count = nullptr;
    for (const NamedCopyCounter &named : kCopyCounters) {
        if (QString::fromUtf16(named.name) == counter)
            count = &c.store().counter(named.counter);
    }
    QVERIFY(count);
    QCOMPARE(*count, 0);
    // With the counter at 0, the run leaves every answer of the page as the test wrote it.
    c.calculate();
    for (int index = 0; index < AnswerCount(page); ++index)
        QVERIFY2(c.text(page, index) == u"left alone"_s, qPrintable(QString::number(index)));

    *count = 1;
    c.calculate();
    QCOMPARE(c.text(page, 0), u"GENERAL 3"_s);
}

void TestCalcDriver::counterPastTheStoreRunsTheCopiesItHolds()
{
    CalcCase c;
    c.addPersons(1785, {KinColumn::Form14_0Kin});
    ErrorRecorder recorder;
    c.calculate();
    // Persons 0 to 1784 need more sheets than the store holds, so code 12010 is reported and the
    // counter stops at 100.
    QCOMPARE(recorder.codes(), QList<int> {12010});
    QCOMPARE(c.store().NoOfForm14_0a(), 100);
    // The last copy the store holds lists persons 1784 on; nothing beyond it is touched.
    QCOMPARE(c.text(18, Page18::SheetNumber, 99), u"100"_s);
    QCOMPARE(c.text(18, Page18::SheetCount, 99), u"100"_s);
    QCOMPARE(c.text(18, Page18::Person1Name, 99), Person::name(1784));
    QCOMPARE(c.text(18, Page18::Person2Name, 99), QString());
    // Each sheet lists 18 persons, starting from person 2 on copy 0, so copy k starts at 2 + 18k:
    // copy 98 starts at 1766, and copy 99 at 1784, the last person.
    QCOMPARE(c.text(18, Page18::Person1Name, 98), Person::name(1766));
}

void TestCalcDriver::refusedCopyEndsTheRunAndTheNextOneRuns()
{
    CalcCase c;
    for (int i = 0; i <= 24; ++i)
        c.setG(i, u"general %1"_s.arg(i));
    c.addAccounting(u"Settlement"_s, u"Gross Settlement"_s, QString(), u"5,000.00"_s);
    c.addPersons(
        1784, {KinColumn::Form14_0Kin}); // 99 continuation sheets: the store has no copy 99 to give
    ErrorRecorder recorder;
    // The run asks for a copy that CreateAPage refuses: code 18012 is reported and CommandAborted
    // ends the run.
    QVERIFY_THROWS_EXCEPTION(CommandAborted, c.calculate());
    QCOMPARE(recorder.codes(), QList<int> {18012});
    // The totals came before the counter; the pages after it were never reached.
    QCOMPARE(c.store().TtlWDSettlement, 5000.0);
    // Page 1 stays blank, page 18 stays uncounted, and the flag is set.
    QCOMPARE(c.text(1, Page01::CourtCounty), QString());
    QCOMPARE(c.store().PgCt(18), 0);
    QVERIFY(c.store().ErrFlag);

    // The next call calculates.
    for (int row = 3; row < 1784; ++row)
        c.unmark(row, KinColumn::Form14_0Kin);
    // Clearing the recorder means only the second run's codes are compared.
    recorder.clear();
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int>());
    QCOMPARE(c.store().NoOfForm14_0a(), 1);
    QCOMPARE(c.text(18, Page18::Person1Name), Person::name(2));
    QCOMPARE(c.text(1, Page01::CourtCounty), u"GENERAL 3"_s);
    QVERIFY(!c.store().ErrFlag);
}

QTEST_GUILESS_MAIN(TestCalcDriver)
#include "test_calcdriver.moc"
