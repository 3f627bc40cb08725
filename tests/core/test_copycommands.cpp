// What New and Delete of the multi-copy forms do to the store, and the copy picker's range.

#include "answers/answerstore.h"
#include "answers/copycommands.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "worksheets/worksheets.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

class TestCopyCommands : public QObject
{
    Q_OBJECT

private slots:
    void formsOfTheThreeTags();
    void newTurnsTheSpareCopyIntoTheLastCopy();
    void newWithNinetyEightCopiesIsRefused();
    void deleteShiftsTheLaterCopiesDown_data();
    void deleteShiftsTheLaterCopiesDown();
    void deleteWithNoCopyInUse();
    void pickerRange();

private:
    Worksheets m_worksheets;
};

// Here the page is the tag divided by 100, 1200 giving 12; a tag off the hundred (1201) or a
// hundred without a multi-copy form (1400) yields nothing.
void TestCopyCommands::formsOfTheThreeTags()
{
    QCOMPARE(MultiCopyFormOfTag(1200)->page, 12);
    QCOMPARE(MultiCopyFormOfTag(2700)->counter, CopyCounter::NoOfForm15_7);
    QCOMPARE(MultiCopyFormOfTag(3200)->page, 32);
    QVERIFY(!MultiCopyFormOfTag(1201));
    QVERIFY(!MultiCopyFormOfTag(1400));
}

void TestCopyCommands::newTurnsTheSpareCopyIntoTheLastCopy()
{
    TAnswer store(m_worksheets);
    const MultiCopyForm form = *MultiCopyFormOfTag(2700);
    // Copy 1 is dirtied before any copy is in use; the first New blanks its text and flag, leaving
    // an empty slot past the new last copy.
    store.Page(27, 1).setText(6, u"stale"_s);
    store.Page(27, 1).setOvRide(26, true);
    // AddFormCopy returns the index of the copy it made, 0 then 1, and raises the NoOfForm15_7
    // counter and the page count of page 27 together.
    QCOMPARE(AddFormCopy(store, form), 0);
    QCOMPARE(store.NoOfForm15_7(), 1);
    QCOMPARE(store.PgCt(27), 1);
    QCOMPARE(store.Page(27, 1).text(6), QString());
    QVERIFY(!store.Page(27, 1).ovRide(26));
    QCOMPARE(AddFormCopy(store, form), 1);
    QCOMPARE(store.NoOfForm15_7(), 2);
    QCOMPARE(store.PgCt(27), 2);
}

void TestCopyCommands::newWithNinetyEightCopiesIsRefused()
{
    TAnswer store(m_worksheets);
    // The store is set to 98 copies directly; the refused New must record only 18012 and leave
    // both counts at 98.
    store.NoOfCPID() = 98;
    store.PgCt(32) = 98;
    ErrorRecorder recorder;
    QVERIFY_THROWS_EXCEPTION(CommandAborted, AddFormCopy(store, *MultiCopyFormOfTag(3200)));
    QCOMPARE(recorder.codes(), QList<int> {18012});
    QCOMPARE(store.NoOfCPID(), 98);
    QCOMPARE(store.PgCt(32), 98);
}

void TestCopyCommands::deleteShiftsTheLaterCopiesDown_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("left");
    // Deleting copy 1 of a, b, c moves c down to copy 1 and leaves copy 2 empty; every row ends
    // with an empty third slot.
    QTest::newRow("first of three") << 0 << QStringList {u"b"_s, u"c"_s, QString()};
    QTest::newRow("second of three") << 1 << QStringList {u"a"_s, u"c"_s, QString()};
    QTest::newRow("last of three") << 2 << QStringList {u"a"_s, u"b"_s, QString()};
}

void TestCopyCommands::deleteShiftsTheLaterCopiesDown()
{
    QFETCH(int, deleted);
    QFETCH(QStringList, left);
    TAnswer store(m_worksheets);
    const MultiCopyForm form = *MultiCopyFormOfTag(1200);
    for (int i = 0; i < 3; ++i)
        AddFormCopy(store, form);
    const QStringList names {u"a"_s, u"b"_s, u"c"_s};
    for (int copy = 0; copy < 3; ++copy) {
        store.Page(12, copy).setText(5, names.at(copy));
        store.Page(12, copy).setText(25, names.at(copy));
        // Only copy 2, named c, has the override flag on answer 25, so the flag's place after the
        // delete shows where c went.
        store.Page(12, copy).setOvRide(25, copy == 2);
    }
    QCOMPARE(DeleteFormCopy(store, form, deleted), 2);
    QCOMPARE(store.NoOfForm22_3(), 2);
    QCOMPARE(store.PgCt(12), 2);
    for (int copy = 0; copy < 3; ++copy) {
        QCOMPARE(store.Page(12, copy).text(5), left.at(copy));
        // The last answer of the page moves too, and the override flag with its text.
        QCOMPARE(store.Page(12, copy).text(25), left.at(copy));
        QCOMPARE(store.Page(12, copy).ovRide(25), left.at(copy) == u"c");
    }
}

// With no copy in use, Delete of copy 0 returns 0, keeps both counts at 0 and leaves the text in
// slot 0 alone.
void TestCopyCommands::deleteWithNoCopyInUse()
{
    TAnswer store(m_worksheets);
    store.Page(27, 0).setText(6, u"spare"_s);
    QCOMPARE(DeleteFormCopy(store, *MultiCopyFormOfTag(2700), 0), 0);
    QCOMPARE(store.NoOfForm15_7(), 0);
    QCOMPARE(store.PgCt(27), 0);
    QCOMPARE(store.Page(27, 0).text(6), u"spare"_s);
}

void TestCopyCommands::pickerRange()
{
    TAnswer store(m_worksheets);
    store.NoOfMedExps() = 3;
    // With NoOfMedExps at 3, page 14 lists copies 0 to 2, so the top index is 3 - 1 = 2; page 27's
    // counter is still 0, giving -1.
    QCOMPARE(PickerMaxCopy(store, 14), 2);
    QCOMPARE(PickerMaxCopy(store, 7), 0); // no counter: copy 0 alone
    QCOMPARE(PickerMaxCopy(store, 27), -1); // no copy in use: nothing to list
}

QTEST_GUILESS_MAIN(TestCopyCommands)
#include "test_copycommands.moc"
