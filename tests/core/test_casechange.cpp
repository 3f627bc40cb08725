// What one step of work changed in a case, found by comparing the case with a snapshot taken
// before it: which answers, counters and worksheet rows, the step's name, and undo and redo.

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "answers/copycommands.h"
#include "case/casechange.h"
#include "case/casesnapshot.h"
#include "worksheets/worksheets.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Builds a grid with AccountingColumn::Count columns and one row per name, each name in column 0;
// an empty list gives a grid of zero rows, and an empty string gives one blank row.
WorksheetGrid gridOfNames(const QStringList &names)
{
    WorksheetGrid grid(AccountingColumn::Count);
    grid.setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row)
        grid.setCell(0, row, names.at(row));
    return grid;
}

} // namespace

// Each test builds a TAnswer over m_worksheets, takes a CaseSnapshot of it, edits the store, then
// asks update for the CaseChange. The snapshot sees edits made straight to m_worksheets, which
// worksheetSteps relies on.
class TestCaseChange : public QObject
{
    Q_OBJECT

private slots:
    void enteredAnswerWithItsCalculation();
    void calculationAloneIsNoStep();
    void overrideAndItsCancel();
    void copyAddedAndDeleted();
    void copyHandedOutAfterTheSnapshot();
    void worksheetSteps_data();
    void worksheetSteps();
    void severalFields();

private:
    // Shared by every test, so the Accounting grid that worksheetSteps assigns last is still there
    // when a later test starts.
    Worksheets m_worksheets;
};

// A user edit on page 0 and the calculation's copy of it on page 13 form one step of two answers.
// The step takes its name and its place from the page 0 answer, not the calculated one.
void TestCaseChange::enteredAnswerWithItsCalculation()
{
    TAnswer store(m_worksheets);
    store.Page(0, 0).setText(Page00::CaseNumber, u"2024 PB 17"_s);
    CaseSnapshot snapshot(store);
    store.Page(0, 0).setText(Page00::CaseNumber, u"2024 PB 18"_s);
    store.Page(13, 0).setText(Page13::CaseNumber, u"2024 PB 18"_s); // what a calculation copies

    // update also moves the snapshot to the store's current state, which is why asking again at
    // once gives an empty change.
    const CaseChange change = snapshot.update(store);
    QCOMPARE(change.answers.size(), 2);
    QVERIFY(change.isMadeByUser());
    QCOMPARE(change.name(), u"Case number"_s);
    const ChangePlace place = change.place(true);
    QCOMPARE(place.kind, ChangePlace::Kind::Answer);
    QCOMPARE(place.page, 0);
    QCOMPARE(place.index, int(Page00::CaseNumber));
    QVERIFY(snapshot.update(store).isEmpty());

    // Undo puts back the values held at the snapshot: the old case number on page 0, and an empty
    // text on page 13, which had never been set.
    change.undo(store);
    QCOMPARE(store.Page(0, 0).text(Page00::CaseNumber), u"2024 PB 17"_s);
    QCOMPARE(store.Page(13, 0).text(Page13::CaseNumber), QString());
    change.redo(store);
    QCOMPARE(store.Page(0, 0).text(Page00::CaseNumber), u"2024 PB 18"_s);
    QCOMPARE(store.Page(13, 0).text(Page13::CaseNumber), u"2024 PB 18"_s);
}

// Only a calculated page, a continuation counter and a PgCt value change. The step is not empty,
// so it can still be undone, but it is not counted as the user's.
void TestCaseChange::calculationAloneIsNoStep()
{
    TAnswer store(m_worksheets);
    CaseSnapshot snapshot(store);
    store.Page(13, 0).setText(Page13::GrossSettlement, u"10,000.00"_s);
    store.NoOfForm14_1() = 2; // a continuation counter: the calculation's
    store.PgCt(3) = 1;
    const CaseChange change = snapshot.update(store);
    QVERIFY(!change.isEmpty());
    QVERIFY(!change.isMadeByUser());
}

void TestCaseChange::overrideAndItsCancel()
{
    TAnswer store(m_worksheets);
    store.Page(13, 0).setText(Page13::MedicalExpensesPayee, u"Mercy Hospital"_s);
    CaseSnapshot snapshot(store);

    // Turning on the override and typing new text in one step names the step "Override …" before
    // the answer's long name.
    store.Page(13, 0).setOvRide(Page13::MedicalExpensesPayee, true);
    store.Page(13, 0).setText(Page13::MedicalExpensesPayee, u"Dr. Alvarez"_s);
    const CaseChange overriding = snapshot.update(store);
    QVERIFY(overriding.isMadeByUser());
    QCOMPARE(overriding.name(), u"Override Who paid the medical expenses or received them"_s);

    // Clearing the flag alone, with the text left as it was, gives the "Cancel Override of …"
    // name.
    store.Page(13, 0).setOvRide(Page13::MedicalExpensesPayee, false);
    const CaseChange cancel = snapshot.update(store);
    QCOMPARE(cancel.name(), u"Cancel Override of Who paid the medical expenses or received them"_s);

    // An overridden answer is the user's even when only its text changes.
    store.Page(13, 0).setOvRide(Page13::MedicalExpensesPayee, true);
    // The result is dropped. The call only moves the snapshot, so that the next step holds the
    // text edit alone.
    snapshot.update(store);
    store.Page(13, 0).setText(Page13::MedicalExpensesPayee, u"Dr. Brandt"_s);
    QCOMPARE(snapshot.update(store).name(), u"Who paid the medical expenses or received them"_s);

    // The first step is undone after later steps have run. It writes back both values it recorded,
    // the flag off and "Mercy Hospital", whatever the store holds now.
    overriding.undo(store);
    QVERIFY(!store.Page(13, 0).ovRide(Page13::MedicalExpensesPayee));
    QCOMPARE(store.Page(13, 0).text(Page13::MedicalExpensesPayee), u"Mercy Hospital"_s);
}

// Three copies of the form are filled with a purpose in answer 6. Only copy 2 (the third) gets the
// override on answer 26, so the test can see whether flags move with their copy.
void TestCaseChange::copyAddedAndDeleted()
{
    TAnswer store(m_worksheets);
    const MultiCopyForm form = *MultiCopyFormOfTag(2700);
    for (const QString &purpose : {u"Headstone"_s, u"Tuition"_s, u"Car"_s}) {
        const int copy = AddFormCopy(store, form);
        store.Page(27, copy).setText(6, purpose);
        store.Page(27, copy).setOvRide(26, copy == 2);
    }
    CaseSnapshot snapshot(store);

    AddFormCopy(store, form);
    const CaseChange added = snapshot.update(store);
    QVERIFY(added.isMadeByUser());
    QCOMPARE(added.name(), u"Add a Copy of Form 15.7"_s);
    // Copies count from 0, so the fourth copy, the one added, is index 3. That copy is where redo
    // is shown.
    QCOMPARE(added.place(false).copy, 3);
    // Undoing the add brings both the form's copy count and PgCt(27) back to 3.
    added.undo(store);
    QCOMPARE(store.NoOfForm15_7(), 3);
    QCOMPARE(store.PgCt(27), 3);
    // Moves the snapshot past the undo, so the next step is the delete alone.
    snapshot.update(store);

    // Index 1 is named "Copy 2": step names count from 1. Deleting it shifts "Car" down to copy 1
    // and leaves copy 2 empty.
    DeleteFormCopy(store, form, 1);
    const CaseChange deleted = snapshot.update(store);
    QCOMPARE(deleted.name(), u"Delete Copy 2 of Form 15.7"_s);
    QCOMPARE(deleted.place(true).page, 27);
    QCOMPARE(deleted.place(true).copy, 1);
    // Undo restores each row and flag to its own copy, not just the count. "Tuition" is back at
    // copy 1, and "Car" is back at copy 2 with its override.
    deleted.undo(store);
    QCOMPARE(store.NoOfForm15_7(), 3);
    QCOMPARE(store.PgCt(27), 3);
    QCOMPARE(store.Page(27, 1).text(6), u"Tuition"_s);
    QCOMPARE(store.Page(27, 2).text(6), u"Car"_s);
    QVERIFY(store.Page(27, 2).ovRide(26));
    QVERIFY(!store.Page(27, 1).ovRide(26));
    deleted.redo(store);
    QCOMPARE(store.NoOfForm15_7(), 2);
    QCOMPARE(store.Page(27, 1).text(6), u"Car"_s);
    QCOMPARE(store.Page(27, 2).text(6), QString());
}

// Writing copy 4 of page 3 brings copies 0 to 3 into being as well. The step records only the
// answer that holds text, and undo clears just that one.
void TestCaseChange::copyHandedOutAfterTheSnapshot()
{
    TAnswer store(m_worksheets);
    CaseSnapshot snapshot(store);
    // Copy 4 of a continuation page appears with text: copies 0 to 3 came along empty.
    store.Page(3, 4).setText(Page03::CaseNumber, u"17"_s);
    const CaseChange change = snapshot.update(store);
    QCOMPARE(change.answers.size(), 1);
    QCOMPARE(change.answers.constFirst().copy, 4);
    change.undo(store);
    QCOMPARE(store.Page(3, 4).text(Page03::CaseNumber), QString());
}

// rowUndone and rowRedone are the rows that place(true) and place(false) report. In "add", A, B, C
// gains a blank fourth row, named Row 4: after undo the place is row 2, the last row left, and
// after redo it is row 3, the new row. In "delete last", undo shows the restored row 2 and redo
// the new last row 1. When two rows change, as in "several", the step gets the general name and
// row 0.
void TestCaseChange::worksheetSteps_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowUndone");
    QTest::addColumn<int>("rowRedone");

    const QStringList abc {u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("add") << abc << (abc + QStringList {QString()})
                         << u"Add Row 4 to the Accounting worksheet"_s << 2 << 3;
    QTest::newRow("add to none") << QStringList {} << QStringList {QString()}
                                 << u"Add Row 1 to the Accounting worksheet"_s << 0 << 0;
    QTest::newRow("insert") << abc << QStringList {u"A"_s, QString(), u"B"_s, u"C"_s}
                            << u"Insert Row 2 in the Accounting worksheet"_s << 1 << 1;
    QTest::newRow("delete middle") << abc << QStringList {u"A"_s, u"C"_s}
                                   << u"Delete Row 2 of the Accounting worksheet"_s << 1 << 1;
    QTest::newRow("delete last") << abc << QStringList {u"A"_s, u"B"_s}
                                 << u"Delete Row 3 of the Accounting worksheet"_s << 2 << 1;
    QTest::newRow("change") << abc << QStringList {u"A"_s, u"Bea"_s, u"C"_s}
                            << u"Change Row 2 of the Accounting worksheet"_s << 1 << 1;
    QTest::newRow("clear") << abc << QStringList {QString()} << u"Clear the Accounting worksheet"_s
                           << 0 << 0;
    QTest::newRow("several") << abc << QStringList {u"X"_s, u"B"_s, u"Y"_s}
                             << u"Change the Accounting worksheet"_s << 0 << 0;
}

void TestCaseChange::worksheetSteps()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, name);
    QFETCH(int, rowUndone);
    QFETCH(int, rowRedone);

    TAnswer store(m_worksheets);
    m_worksheets.ASchedList = gridOfNames(before);
    CaseSnapshot snapshot(store);
    m_worksheets.ASchedList = gridOfNames(after);
    const CaseChange change = snapshot.update(store);
    QVERIFY(change.isMadeByUser());
    QCOMPARE(change.name(), name);
    QCOMPARE(change.place(true).kind, ChangePlace::Kind::Worksheet);
    QCOMPARE(change.place(true).worksheet, WorksheetKind::Accounting);
    QCOMPARE(change.place(true).row, rowUndone);
    QCOMPARE(change.place(false).row, rowRedone);

    change.undo(store);
    // Undo must restore the exact grid, row count included: zero rows for "add to none".
    QCOMPARE(m_worksheets.ASchedList, gridOfNames(before));
    change.redo(store);
    QCOMPARE(m_worksheets.ASchedList, gridOfNames(after));
}

// Two fields change in one step, so the default name counts them.
void TestCaseChange::severalFields()
{
    // Values stored together (a memo kept only when the page is stored, then a field left).
    TAnswer store(m_worksheets);
    CaseSnapshot snapshot(store);
    store.Page(0, 0).setText(Page00::CaseNumber, u"1"_s);
    store.Page(0, 0).setText(Page00::ProbateJudge, u"Judge Hale"_s);
    CaseChange change = snapshot.update(store);
    QCOMPARE(change.name(), u"Changes to 2 Fields"_s);
    // The field the user left names the step, and is where its undo is shown.
    change.nameAfter(0, 0, Page00::ProbateJudge);
    QCOMPARE(change.name(), u"Name of the probate judge"_s);
    QCOMPARE(change.place(true).index, int(Page00::ProbateJudge));
}

QTEST_GUILESS_MAIN(TestCaseChange)
#include "test_casechange.moc"
