/*
 * Checks the answer store and the fixed page catalogue that is read alongside it. A store is built
 * over a Worksheets object and hands out answer lists by page and copy through Page(), which also
 * records the highest copy handed out on each page. The tests fill copies through Page() and then
 * empty them with CreateAPage, resetList or resetCopiesHandedOut, scanning every copy to confirm
 * the reset. The catalogue functions (answer counts, tags, screen numbers, counters, print rules,
 * prior/next buttons and picker labels) are lookups by page and copy, checked row by row with Qt's
 * data-driven tests.
 */
#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "answers/pagecatalogue.h"
#include "answers/pagenavigation.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "worksheets/worksheets.h"

#include <QtTest>

#include <set>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Registers CopyCounter with Qt's meta-type system, so QTest::addColumn<CopyCounter> and QFETCH
// can carry it in the data tables.
Q_DECLARE_METATYPE(CopyCounter)

namespace {

// Every answer of every copy empty with its flag off; the first offender is named.
QString firstUsedAnswer(const TAnswer &store)
{
    // Walks all PageCount pages and all CopyCount copies. An empty result means the store is as
    // fresh as a new one, and each test compares it with QString(), so a failure prints where the
    // first leftover sits.
    for (int page = 0; page < PageCount; ++page) {
        for (int copy = 0; copy < CopyCount; ++copy) {
            const AnswerList answers = store.Page(page, copy);
            // A copy with the wrong number of answers is reported before its contents are checked.
            // For example, page 4 should hold 126 answers: its last index, 125, plus one.
            if (answers.count() != AnswerCount(page))
                return u"page %1 copy %2 holds %3 answers"_s.arg(page).arg(copy).arg(
                    answers.count());
            for (int index = 0; index < answers.count(); ++index) {
                if (!answers.text(index).isEmpty() || answers.ovRide(index))
                    return u"page %1 copy %2 answer %3"_s.arg(page).arg(copy).arg(index);
            }
        }
    }
    return {};
}

// Marks every answer of one copy as used, setting both the text and the override flag, so a later
// reset can be seen to clear each of them. Going through Page() also counts the copy as handed
// out.
void fillCopy(TAnswer &store, int page, int copy, const QString &text)
{
    for (Answer &answer : store.Page(page, copy)) {
        answer.text = text;
        answer.obj.OvRide = true;
    }
}

// The single-copy counterpart of firstUsedAnswer: true only when no answer of that copy has text
// or its override flag.
bool copyIsEmpty(const TAnswer &store, int page, int copy)
{
    for (const Answer &answer : store.Page(page, copy)) {
        if (!answer.text.isEmpty() || answer.obj.OvRide)
            return false;
    }
    return true;
}

} // namespace

class TestAnswerStore : public QObject
{
    Q_OBJECT

private slots:
    void freshStore();
    void recreatedStoreIsFresh();
    void copiesHandedOutAreReset();
    void createAPageGivesAFreshCopy();
    void createAPageRefusesCopy99();
    void answerIndexBounds();
    void lastAnswerTable_data();
    void lastAnswerTable();
    void blankZeroPages();
    void pageTags_data();
    void pageTags();
    void screenFileNumbers_data();
    void screenFileNumbers();
    void panelHeights_data();
    void panelHeights();
    void countersOfPages_data();
    void countersOfPages();
    void printRules_data();
    void printRules();
    void priorAndNext_data();
    void priorAndNext();
    void pickerLabels_data();
    void pickerLabels();
};

void TestAnswerStore::freshStore()
{
    // The grids start dirty, with three, five and zero rows and one filled cell, so that the
    // constructor's reset of them shows in the checks below.
    Worksheets grids;
    grids.ASchedList.setRowCount(3);
    grids.ASchedList.setCell(AccountingColumn::Description, 2, u"left over from an earlier case"_s);
    grids.KSchedList.setRowCount(5);
    grids.TSchedList.setRowCount(0);
    TAnswer store(grids);

    for (int page = 0; page < PageCount; ++page)
        QCOMPARE(store.PgCt(page), 0);
    for (const NamedCopyCounter &named : kCopyCounters)
        QCOMPARE(store.counter(named.counter), 0);
    // Each of these running totals must start at 0.0.
    for (double total : {store.TtlWDSettlement, store.TtlFuneralBurial, store.TtlFiduciaryFees,
             store.TtlWDAttorneyFees, store.TtlWDSuitExpenses, store.TtlHospMedExps,
             store.TtlSubrogation, store.NetWDProceeds, store.WDAllocation, store.SCAllocation,
             store.TtlMCSettlement, store.TtlMCAttorneyFees, store.TtlMCSuitExpenses,
             store.TtlMedical, store.TtlOther, store.TtlLossOfService, store.NetMCProceeds,
             store.TimeServiceTotal, store.TotalHours})
        QCOMPARE(total, 0.0);
    QVERIFY(!store.ErrFlag);
    QCOMPARE(store.ProgramName, u"Tolvane5 Demo"_s);
    QCOMPARE(store.VersionNo, 5.11);
    // Copy 99, the highest, already exists on a fresh store. Page 28's last answer index is 200,
    // so the copy holds 201 answers.
    QCOMPARE(store.Page(28, 99).count(), 201);
    QCOMPARE(firstUsedAnswer(store), QString());

    // A new store goes with empty worksheets: one empty row each, the columns fixed.
    const std::pair<const WorksheetGrid *, int> expected[]
        = {{&grids.KSchedList, 13}, {&grids.ASchedList, 4}, {&grids.TSchedList, 4}};
    for (const auto &[grid, columns] : expected) {
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->columnCount(), columns);
        // QStringList(columns) is that many empty strings, so the single row must be all blank.
        QCOMPARE(grid->row(0), QStringList(columns));
    }
}

void TestAnswerStore::recreatedStoreIsFresh()
{
    // Dirties every copy of page 4, a page count, a copy counter, a total, the error flag and a
    // worksheet, so renew() must reset all of them together.
    CaseData theCase;
    for (int copy = 0; copy < CopyCount; ++copy)
        fillCopy(theCase.store(), 4, copy, u"used"_s);
    theCase.store().PgCt(4) = 99;
    theCase.store().NoOfForm14_2() = 99;
    theCase.store().TotalHours = 12.5;
    theCase.store().ErrFlag = true;
    theCase.worksheets().KSchedList.setRowCount(40);

    theCase.renew();
    // The reference is taken only after renew(), so it reads the renewed store.
    const TAnswer &store = theCase.store();
    QCOMPARE(store.PgCt(4), 0);
    QCOMPARE(store.NoOfForm14_2(), 0);
    QCOMPARE(store.TotalHours, 0.0);
    QVERIFY(!store.ErrFlag);
    QCOMPARE(firstUsedAnswer(store), QString());
    QCOMPARE(theCase.worksheets().KSchedList.rowCount(), 1);
}

void TestAnswerStore::copiesHandedOutAreReset()
{
    Worksheets grids;
    TAnswer store(grids);
    // PAnsw is the record behind the store. For each page it keeps the highest copy index handed
    // out, with -1 meaning none.
    RAnswer &record = *store.PAnsw;
    for (int page = 0; page < PageCount; ++page)
        QCOMPARE(record.highestCopyHandedOut(page), -1);

    // A copy counts once Page() has handed it out, the highest of each page.
    fillCopy(store, 4, 2, u"used"_s);
    // Filling copy 0 after copy 2 must not lower the mark; it stays at the highest, 2.
    fillCopy(store, 4, 0, u"used"_s);
    fillCopy(store, 39, 98, u"used"_s);
    QCOMPARE(record.highestCopyHandedOut(4), 2);
    QCOMPARE(record.highestCopyHandedOut(39), 98);
    // Emptying a copy that was never handed out leaves it uncounted: it held nothing.
    store.CreateAPage(7, 50);
    QCOMPARE(record.highestCopyHandedOut(7), -1);
    // resetList empties one copy only; copy 0 of the same page keeps its text.
    record.resetList(4, 2);
    QVERIFY(copyIsEmpty(store, 4, 2));
    QVERIFY(!copyIsEmpty(store, 4, 0));

    // resetCopiesHandedOut clears the marks. As the full scan after it shows, it also empties the
    // copies on pages 4 and 39 that were handed out.
    record.resetCopiesHandedOut();
    for (int page = 0; page < PageCount; ++page)
        QCOMPARE(record.highestCopyHandedOut(page), -1);
    QCOMPARE(firstUsedAnswer(store), QString());
}

void TestAnswerStore::createAPageGivesAFreshCopy()
{
    Worksheets grids;
    TAnswer store(grids);
    // Copies 0, 1, 2, 98 and 99 each carry their own text, so the checks can tell which ones
    // CreateAPage touched.
    for (int copy : {0, 1, 2, 98, 99})
        fillCopy(store, 4, copy, u"copy %1"_s.arg(copy));
    fillCopy(store, 20, 1, u"layout page"_s);
    store.PgCt(4) = 2;
    store.NoOfForm14_2() = 3;

    // The recorder catches error reports; a copy below 99 must raise none.
    ErrorRecorder recorder;
    store.CreateAPage(4, 1);
    store.CreateAPage(4, 98);
    QVERIFY(recorder.reports().isEmpty());

    // The two created copies are blank but still full length, 126 answers for page 4.
    for (int copy : {1, 98}) {
        QCOMPARE(store.Page(4, copy).count(), 126);
        QVERIFY2(copyIsEmpty(store, 4, copy), qPrintable(u"copy %1"_s.arg(copy)));
    }
    // The neighbouring copies, another page, the page count and the copy counter are all left as
    // they were: CreateAPage resets the answers of its one copy only.
    for (int copy : {0, 2, 99}) {
        QCOMPARE(store.Page(4, copy).text(125), u"copy %1"_s.arg(copy));
        QVERIFY(store.Page(4, copy).ovRide(0));
    }
    QCOMPARE(store.Page(20, 1).text(0), u"layout page"_s);
    QCOMPARE(store.PgCt(4), 2);
    QCOMPARE(store.NoOfForm14_2(), 3);
    QVERIFY(!store.ErrFlag);
}

void TestAnswerStore::createAPageRefusesCopy99()
{
    Worksheets grids;
    TAnswer store(grids);
    fillCopy(store, 4, 99, u"kept"_s);

    ErrorRecorder recorder;
    // Copy 99 is refused: the error is reported with code 18012, the flag is set and
    // CommandAborted is thrown, while the copy keeps its filled answers and flags.
    QVERIFY_THROWS_EXCEPTION(CommandAborted, store.CreateAPage(4, 99));
    QCOMPARE(recorder.codes(), QList<int> {18012});
    QCOMPARE(recorder.reports().constFirst().message, u"Unidentified error -  1801"_s);
    QVERIFY(store.ErrFlag);
    for (const Answer &answer : store.Page(4, 99)) {
        QCOMPARE(answer.text, u"kept"_s);
        QVERIFY(answer.obj.OvRide);
    }

    // A copy past the store, 150, is refused the same way and reports the same code a second time.
    QVERIFY_THROWS_EXCEPTION(CommandAborted, store.CreateAPage(12, 150));
    QCOMPARE(recorder.codes(), (QList<int> {18012, 18012}));
}

void TestAnswerStore::answerIndexBounds()
{
    Worksheets grids;
    TAnswer store(grids);
    // For every page, the last index that LastAnswer gives can be read and written on copy 99,
    // while one past it and -1 throw AnswerIndexError.
    for (int page = 0; page < PageCount; ++page) {
        const AnswerList answers = store.Page(page, 99);
        answers.setText(LastAnswer(page), u"last"_s);
        answers.setOvRide(LastAnswer(page), true);
        QCOMPARE(answers.text(LastAnswer(page)), u"last"_s);
        QVERIFY_THROWS_EXCEPTION(AnswerIndexError, answers.setText(LastAnswer(page) + 1, u"x"_s));
        QVERIFY_THROWS_EXCEPTION(AnswerIndexError, answers.setOvRide(LastAnswer(page) + 1, true));
        QVERIFY_THROWS_EXCEPTION(AnswerIndexError, answers.text(-1));
    }
    // The index error is the list's out-of-range error, which callers can catch as such.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.Page(0, 0).text(51));
}

void TestAnswerStore::lastAnswerTable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lastAnswer");
    // The last answer index of each of the 40 pages, in page order. For example, entry 4 is 125,
    // so page 4 holds 126 answers.
    const int table[PageCount] = {50, 50, 75, 50, 125, 25, 100, 25, 50, 50, 50, 50, 25, 50, 100, 50,
        25, 100, 125, 125, 125, 100, 25, 25, 25, 25, 25, 50, 200, 200, 200, 200, 100, 200, 200, 200,
        200, 200, 200, 200};
    for (int page = 0; page < PageCount; ++page)
        QTest::addRow("page %d", page) << page << table[page];
}

void TestAnswerStore::lastAnswerTable()
{
    QFETCH(int, page);
    QFETCH(int, lastAnswer);
    QCOMPARE(LastAnswer(page), lastAnswer);
    QCOMPARE(AnswerCount(page), lastAnswer + 1);

    int sum = 0;
    // The indices add up to 4000 across the table; every row rechecks this sum.
    for (int p = 0; p < PageCount; ++p)
        sum += LastAnswer(p);
    QCOMPARE(sum, 4000);
}

void TestAnswerStore::blankZeroPages()
{
    std::set<int> members;
    for (int page = 0; page < PageCount; ++page) {
        if (IsBlankZeroPage(page))
            members.insert(page);
    }
    // Compares the whole set at once, so a page that is wrongly included fails just as a missing
    // one does.
    QCOMPARE(members, (std::set<int> {1, 2, 4, 6, 8, 9, 11, 14, 17, 18, 20, 21, 28, 29, 30}));
    // Page numbers outside 0 to 39 answer false rather than throwing.
    QVERIFY(!IsBlankZeroPage(-1));
    QVERIFY(!IsBlankZeroPage(40));
}

void TestAnswerStore::pageTags_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    // A tag is the page times 100 plus the copy: 1203 is page 12, copy 3, and 3999 is the last
    // copy, 99, of page 39.
    QTest::newRow("1203") << 1203 << 12 << 3;
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("2700") << 2700 << 27 << 0;
    QTest::newRow("3999") << 3999 << 39 << 99;
}

void TestAnswerStore::pageTags()
{
    QFETCH(int, tag);
    QFETCH(int, page);
    QFETCH(int, copy);
    QCOMPARE(TagPage(tag), page);
    QCOMPARE(TagCopy(tag), copy);
    // PageTag must invert TagPage and TagCopy for each row.
    QCOMPARE(PageTag(page, copy), tag);
}

void TestAnswerStore::screenFileNumbers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    QTest::addColumn<int>("number");
    // Copy 0 of pages 4 and 6 uses the page's own number, while their later copies use 20 and 21.
    // Every other page keeps its page number for any copy, so page 3, copy 5 gives 3.
    QTest::newRow("4/0") << 4 << 0 << 4;
    QTest::newRow("4/1") << 4 << 1 << 20;
    QTest::newRow("4/99") << 4 << 99 << 20;
    QTest::newRow("6/0") << 6 << 0 << 6;
    QTest::newRow("6/1") << 6 << 1 << 21;
    QTest::newRow("3/5") << 3 << 5 << 3;
    QTest::newRow("18/2") << 18 << 2 << 18;
    QTest::newRow("27/1") << 27 << 1 << 27;
}

void TestAnswerStore::screenFileNumbers()
{
    QFETCH(int, page);
    QFETCH(int, copy);
    QFETCH(int, number);
    QCOMPARE(ScreenFileNumber(page, copy), number);
    // Screen file and template numbers must agree for each row.
    QCOMPARE(TemplateNumber(page, copy), number);
}

void TestAnswerStore::panelHeights_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("treeItem");
    // A page without a tree item has a null treeItem, which the data table expresses as a null
    // QString.
    QTest::newRow("0") << 0 << 1100 << u"tvwGeneralInformation"_s;
    QTest::newRow("4") << 4 << 1550 << u"tvwForm14_2F"_s;
    QTest::newRow("7") << 7 << 900 << u"tvwForm14_3B"_s;
    QTest::newRow("12") << 12 << 1100 << QString();
    QTest::newRow("19") << 19 << 1550 << u"tvwForm14_0SurvCont"_s;
    QTest::newRow("20 layout") << 20 << 1550 << QString();
    QTest::newRow("21 layout") << 21 << 1550 << QString();
    QTest::newRow("22") << 22 << 1150 << u"tvwApplicationAttyFee"_s;
    QTest::newRow("28 printout") << 28 << 1750 << QString();
    QTest::newRow("32") << 32 << 1250 << QString();
    QTest::newRow("34") << 34 << 1300 << QString();
    QTest::newRow("37 reserved") << 37 << 1750 << QString();
}

void TestAnswerStore::panelHeights()
{
    QFETCH(int, page);
    QFETCH(int, height);
    QFETCH(QString, treeItem);
    QCOMPARE(PanelHeight(page), height);
    const char16_t *item = PageAt(page).treeItem;
    // A null treeItem pointer becomes a null QString instead of being read.
    QCOMPARE(item ? QString::fromUtf16(item) : QString(), treeItem);
}

void TestAnswerStore::countersOfPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<CopyCounter>("counter");
    // Each counted page is tied to one CopyCounter; pages 5 and 20 have none.
    QTest::newRow("3") << 3 << CopyCounter::NoOfForm14_1;
    QTest::newRow("4") << 4 << CopyCounter::NoOfForm14_2;
    QTest::newRow("6") << 6 << CopyCounter::NoOfForm14_3;
    QTest::newRow("10") << 10 << CopyCounter::NoOfForm22_1;
    QTest::newRow("12") << 12 << CopyCounter::NoOfForm22_3;
    QTest::newRow("14") << 14 << CopyCounter::NoOfMedExps;
    QTest::newRow("17") << 17 << CopyCounter::NoOfSuitExps;
    QTest::newRow("18") << 18 << CopyCounter::NoOfForm14_0a;
    QTest::newRow("19") << 19 << CopyCounter::NoOfForm14_0b;
    QTest::newRow("27") << 27 << CopyCounter::NoOfForm15_7;
    QTest::newRow("32") << 32 << CopyCounter::NoOfCPID;
    QTest::newRow("5 single") << 5 << CopyCounter::None;
    QTest::newRow("20 layout") << 20 << CopyCounter::None;
}

void TestAnswerStore::countersOfPages()
{
    QFETCH(int, page);
    QFETCH(CopyCounter, counter);
    QCOMPARE(PageAt(page).counter, counter);
    Worksheets grids;
    TAnswer store(grids);
    if (counter == CopyCounter::None) {
        // A page without a counter has no count to ask for.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, store.counter(counter));
        return;
    }
    // The counter of the page is one place of the store's array, the one its named accessor reads.
    store.counter(counter) = 7;
    // Of the eleven named accessors exactly one may read the 7, so no two of the counters checked
    // share a slot.
    int sevens = 0;
    for (qint32 value : {store.NoOfForm14_0a(), store.NoOfForm14_0b(), store.NoOfForm14_1(),
             store.NoOfForm14_2(), store.NoOfForm14_3(), store.NoOfForm15_7(), store.NoOfForm22_1(),
             store.NoOfForm22_3(), store.NoOfMedExps(), store.NoOfSuitExps(), store.NoOfCPID()})
        sevens += value == 7 ? 1 : 0;
    QCOMPARE(sevens, 1);
}

void TestAnswerStore::printRules_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rule");
    // The rules are compared as ints. Page 3 has Copy0Only, pages 20 and 21 follow pages 4 and 6,
    // page 18 goes with form 14.0, and pages 15, 31 and 32 carry the rule No.
    QTest::newRow("3 copy 0 only") << 3 << int(PrintRule::Copy0Only);
    QTest::newRow("4") << 4 << int(PrintRule::Yes);
    QTest::newRow("15 retainer") << 15 << int(PrintRule::No);
    QTest::newRow("18 with 14.0") << 18 << int(PrintRule::WithForm14_0);
    QTest::newRow("20 as page 4") << 20 << int(PrintRule::AsPage4);
    QTest::newRow("21 as page 6") << 21 << int(PrintRule::AsPage6);
    QTest::newRow("32 confidential") << 32 << int(PrintRule::No);
    QTest::newRow("31 reserved") << 31 << int(PrintRule::No);
}

void TestAnswerStore::printRules()
{
    QFETCH(int, page);
    QFETCH(int, rule);
    QCOMPARE(int(PageAt(page).printed), rule);
}

void TestAnswerStore::priorAndNext_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    QTest::addColumn<CopyCounter>("counter");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("priorShown");
    QTest::addColumn<int>("priorTag");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<int>("nextTag");
    const auto none = CopyCounter::None;

    // Front/back pairs (1/2, 8/9 and 15/16) link to copy 0 of the partner page: page 1 shows only
    // next, with tag 200, and page 2 shows only prior, with tag 100.
    QTest::newRow("1 front") << 1 << 0 << none << 0 << false << -1 << true << 200;
    QTest::newRow("2 back") << 2 << 0 << none << 0 << true << 100 << false << -1;
    QTest::newRow("8 front") << 8 << 0 << none << 0 << false << -1 << true << 900;
    QTest::newRow("9 back") << 9 << 0 << none << 0 << true << 800 << false << -1;
    QTest::newRow("15 retainer 1") << 15 << 0 << none << 0 << false << -1 << true << 1600;
    QTest::newRow("16 retainer 2") << 16 << 0 << none << 0 << true << 1500 << false << -1;
    // Pages with no rule hide both buttons and give tag -1, page 32 included, even though it has a
    // counter.
    QTest::newRow("0 general") << 0 << 0 << none << 0 << false << -1 << false << -1;
    QTest::newRow("13 single") << 13 << 0 << none << 0 << false << -1 << false << -1;
    QTest::newRow("32 multi-copy")
        << 32 << 1 << CopyCounter::NoOfCPID << 3 << false << -1 << false << -1;

    // Counted pages step copy by copy. On page 3 with four copies, copy 2 points to 301 and 303
    // and shows both. Prior shows only after copy 0, and next only before the last copy in use, so
    // copy 3's tag 304 stays hidden.
    QTest::newRow("3 copy 2 of 4")
        << 3 << 2 << CopyCounter::NoOfForm14_1 << 4 << true << 301 << true << 303;
    QTest::newRow("3 copy 3 of 4")
        << 3 << 3 << CopyCounter::NoOfForm14_1 << 4 << true << 302 << false << 304;
    QTest::newRow("3 copy 0 of 4")
        << 3 << 0 << CopyCounter::NoOfForm14_1 << 4 << false << 299 << true << 301;
    QTest::newRow("10 own counter")
        << 10 << 1 << CopyCounter::NoOfForm22_1 << 3 << true << 1000 << true << 1002;
    // With a count of 0 both buttons are hidden, yet the tags still follow page*100 + copy ± 1, so
    // copy 0 gives 1199 and 1201.
    QTest::newRow("12 none in use")
        << 12 << 0 << CopyCounter::NoOfForm22_3 << 0 << false << 1199 << false << 1201;
    QTest::newRow("14 own counter")
        << 14 << 0 << CopyCounter::NoOfMedExps << 2 << false << 1399 << true << 1401;
    QTest::newRow("17 last copy") << 17 << 1 << CopyCounter::NoOfSuitExps << 2 << true << 1700
                                  << false << 1702;
    QTest::newRow("18 own counter")
        << 18 << 1 << CopyCounter::NoOfForm14_0a << 3 << true << 1800 << true << 1802;
    QTest::newRow("19 own counter")
        << 19 << 0 << CopyCounter::NoOfForm14_0b << 2 << false << 1899 << true << 1901;
    QTest::newRow("27 copy 1 of 3")
        << 27 << 1 << CopyCounter::NoOfForm15_7 << 3 << true << 2700 << true << 2702;

    // Pages 4 and 5 are chained. Copy 0 of page 4 leads next to 500 even with one copy, and copy 1
    // leads back to 500. Page 5 leads back to 400, and on to 401 only when a second copy of page 4
    // is counted.
    QTest::newRow("4 copy 0 of 1")
        << 4 << 0 << CopyCounter::NoOfForm14_2 << 1 << false << 399 << true << 500;
    QTest::newRow("4 copy 1 of 3")
        << 4 << 1 << CopyCounter::NoOfForm14_2 << 3 << true << 500 << true << 402;
    QTest::newRow("4 copy 2 of 3")
        << 4 << 2 << CopyCounter::NoOfForm14_2 << 3 << true << 401 << false << 403;
    QTest::newRow("5 with one front")
        << 5 << 0 << CopyCounter::NoOfForm14_2 << 1 << true << 400 << false << 401;
    QTest::newRow("5 with two fronts")
        << 5 << 0 << CopyCounter::NoOfForm14_2 << 2 << true << 400 << true << 401;
    // Pages 6 and 7 chain the same way as 4 and 5. In these rows page 6 keeps next shown on its
    // later copies, including 98 and 99, whose next tags are 699 and 700.
    QTest::newRow("6 copy 0") << 6 << 0 << CopyCounter::NoOfForm14_3 << 1 << false << 599 << true
                              << 700;
    QTest::newRow("6 copy 1") << 6 << 1 << CopyCounter::NoOfForm14_3 << 2 << true << 700 << true
                              << 602;
    QTest::newRow("6 last copy in use")
        << 6 << 2 << CopyCounter::NoOfForm14_3 << 3 << true << 601 << true << 603;
    QTest::newRow("6 copy 98") << 6 << 98 << CopyCounter::NoOfForm14_3 << 3 << true << 697 << true
                               << 699;
    QTest::newRow("6 copy 99") << 6 << 99 << CopyCounter::NoOfForm14_3 << 3 << true << 698 << true
                               << 700;
    QTest::newRow("7 with one front")
        << 7 << 0 << CopyCounter::NoOfForm14_3 << 1 << true << 600 << false << 601;
    QTest::newRow("7 with two fronts")
        << 7 << 0 << CopyCounter::NoOfForm14_3 << 2 << true << 600 << true << 601;
}

void TestAnswerStore::priorAndNext()
{
    QFETCH(int, page);
    QFETCH(int, copy);
    QFETCH(CopyCounter, counter);
    QFETCH(int, count);
    QFETCH(bool, priorShown);
    QFETCH(int, priorTag);
    QFETCH(bool, nextShown);
    QFETCH(int, nextTag);

    Worksheets grids;
    TAnswer store(grids);
    // Every other counter is large, so a page that looked at the wrong one would show more.
    for (const NamedCopyCounter &other : kCopyCounters)
        store.counter(other.counter) = 50;
    if (counter != CopyCounter::None)
        store.counter(counter) = count;

    // PriorNextShown reads the store's counters, while PriorTag and NextTag depend only on page
    // and copy.
    const PriorNextVisibility shown = PriorNextShown(store, page, copy);
    QCOMPARE(shown.prior, priorShown);
    QCOMPARE(shown.next, nextShown);
    // A hidden button's tag is never used, but the rule gives one all the same (-1 where the
    // page has no rule).
    QCOMPARE(PriorTag(page, copy), priorTag);
    QCOMPARE(NextTag(page, copy), nextTag);
}

void TestAnswerStore::pickerLabels_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    QTest::addColumn<int>("answer"); // the answer that holds the text, -1 for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // A label is the answer text cut to 32 UTF-16 units. The accented name counts ë and ü as one
    // unit each, so it ends at "the d".
    const QString longText = u"Application to pay the funeral home and the headstone"_s;
    QTest::newRow("27 cut to 32") << 27 << 1 << 6 << longText << longText.left(32);
    QTest::newRow("27 short") << 27 << 0 << 6 << u"Headstone"_s << u"Headstone"_s;
    QTest::newRow("32 cut to 32") << 32 << 2 << 4 << u"Zoë Müller, minor child of the decedent"_s
                                  << u"Zoë Müller, minor child of the d"_s;
    // Pages 14 and 17 take no answer text: their label is "Page" followed by the copy plus one.
    QTest::newRow("14 copy 0") << 14 << 0 << -1 << QString() << u"Page 1"_s;
    QTest::newRow("17 copy 4") << 17 << 4 << -1 << QString() << u"Page 5"_s;
    // Page 4 takes its label from answer 19 on copy 0 but from answer 6 on later copies; page 6
    // uses answers 16 and 6 the same way.
    QTest::newRow("4 copy 0") << 4 << 0 << 19 << u"Front of 14.2"_s << u"Front of 14.2"_s;
    QTest::newRow("4 copy 2") << 4 << 2 << 6 << u"Later copy"_s << u"Later copy"_s;
    QTest::newRow("6 copy 0") << 6 << 0 << 16 << u"Report front"_s << u"Report front"_s;
    QTest::newRow("6 copy 1") << 6 << 1 << 6 << u"Report later"_s << u"Report later"_s;
    QTest::newRow("3") << 3 << 1 << 4 << u"Waiver of kin"_s << u"Waiver of kin"_s;
    QTest::newRow("10") << 10 << 0 << 4 << u"Minor's waiver"_s << u"Minor's waiver"_s;
    QTest::newRow("12") << 12 << 2 << 5 << u"Deposit"_s << u"Deposit"_s;
    QTest::newRow("18") << 18 << 1 << 6 << u"Kin 13 to 24"_s << u"Kin 13 to 24"_s;
    QTest::newRow("19") << 19 << 0 << 6 << u"Survivors"_s << u"Survivors"_s;
    // Page 0 has no picker and gives a null label whatever its answers hold.
    QTest::newRow("0 no picker") << 0 << 0 << 4 << u"General"_s << QString();
}

void TestAnswerStore::pickerLabels()
{
    QFETCH(int, page);
    QFETCH(int, copy);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(QString, label);

    Worksheets grids;
    TAnswer store(grids);
    // Every answer names itself, so a label taken from the wrong answer shows which one it was.
    for (int c = 0; c <= copy; ++c) {
        for (int index = 0; index < AnswerCount(page); ++index)
            store.Page(page, c).setText(index, u"answer %1"_s.arg(index));
    }
    // Rows with -1 keep the filler text, which shows the label ignores every answer of the page.
    if (answer >= 0)
        store.Page(page, copy).setText(answer, text);
    QCOMPARE(PickerLabel(store, page, copy), label);
}

QTEST_GUILESS_MAIN(TestAnswerStore)
#include "test_answerstore.moc"
