/*
 * Qt test cases for the calculation run, driven through CalcCase and checked on the answer store
 * afterwards. The runs cover settlement and deduction totals from accounting rows, kin
 * allocations, time-and-rate totals, the per-form page counters and page counts, spare copies, the
 * 100-page limit and copy 0 under a page count of -1. Each case fills a CalcCase, creates an
 * ErrorRecorder, calls calculate and then reads totals, counters, PgCt and answer text. The
 * recorder is always created before calculate so it captures the codes that run reports. The
 * anonymous-namespace helpers look up counters and totals by name and build lists of persons or
 * schedule expenses.
 */
#include "answers/answerfields.h"
#include "calccase.h"
#include "convert/conversions.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Negative sentinels for fillList and the data tables. Kin columns are 0 or above, so a negative
// column selects a schedule of expenses instead of persons.
constexpr int kMedicalSchedule = -1;
constexpr int kSuitSchedule = -2;

// Searches kCopyCounters linearly for the entry whose UTF-16 name equals name and returns that
// counter's value from the store.
qint32 counterNamed(const TAnswer &store, const QString &name)
{
    for (const auto &[counter, counterName] : kCopyCounters) {
        if (QString::fromUtf16(counterName) == name)
            return store.counter(counter);
    }
    // qFatal ends the whole test process, not just the current row, so a misspelt counter name in
    // the data tables stops every remaining test.
    qFatal("no counter %s", qPrintable(name));
}

// Every total is 0 except those listed as "Name=value".
void compareTotals(const TAnswer &store, const QStringList &nonZero)
{
    // Checks every field in kTotalFields, so a total that the test does not list must be exactly
    // zero. A stray amount in any total fails the row.
    for (const NamedTotal &total : kTotalFields) {
        const QString name = QString::fromUtf16(total.name);
        double expected = 0;
        for (const QString &item : nonZero) {
            // Only the text before the first '=' is matched against the field name. If a name is
            // listed twice, the later entry wins.
            if (item.section(u'=', 0, 0) == name)
                expected = item.section(u'=', 1).toDouble();
        }
        // qFuzzyCompare cannot compare against 0, so both sides are offset by 1. For example, an
        // expected 0 and an actual 0 become 1 against 1. The field is read through a pointer to
        // member of TAnswer.
        QVERIFY2(qFuzzyCompare(1 + store.*total.field, 1 + expected),
            qPrintable(u"%1 is %2, not %3"_s.arg(name).arg(store.*total.field).arg(expected)));
    }
}

// A list of `size` persons marked in a kin column, or expenses of a schedule whose
// descriptions take the given numbers of lines.
void fillList(CalcCase &c, int column, const QList<int> &sizes)
{
    // For a kin column only the first size counts, as the number of persons. An empty list gives 0
    // through value(0).
    if (column >= 0) {
        c.addPersons(sizes.value(0), {column});
        return;
    }
    // For a schedule, each entry is one expense of 10.00 whose description spans that many lines.
    // The counters are expected to sum these lines across all expenses.
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QString description = LinesOfText(u"Expense %1"_s.arg(i), sizes.at(i));
        // The medical schedule alternates Medical Expenses and Other Expenses, both in the minors'
        // column. The rows with expected counters show that lines in either category count toward
        // NoOfMedExps: {30, 7} makes 37 lines on one sheet.
        if (column == kMedicalSchedule)
            c.addAccounting(description, QString(),
                i % 2 ? u"Other Expenses"_s : u"Medical Expenses"_s, u"10.00"_s);
        else if (i % 2)
            c.addAccounting(description, u"Suit Expenses"_s, QString(), u"10.00"_s);
        else
            c.addAccounting(description, QString(), u"Suit Expenses"_s, u"10.00"_s);
    }
}

// An answer of copies 1 and up that no routine writes, so only creating the copy empties it.
int untouchedAnswer(int page)
{
    return LastAnswer(page);
}

} // namespace

// Qt test object; moc turns each private slot into a test function, and each _data slot feeds the
// rows of the slot of the same name.
class TestCalcTotals : public QObject
{
    Q_OBJECT

private slots:
    void categories_data();
    void categories();
    void rowsAddUp();
    void badAmountReportedOncePerCategoryColumn_data();
    void badAmountReportedOncePerCategoryColumn();
    void netProceeds();
    void allocations();
    void timeTotals_data();
    void timeTotals();
    void pageCounters_data();
    void pageCounters();
    void pageCountRaisedNeverLowered();
    void spareCopies_data();
    void spareCopies();
    void tooManyPages_data();
    void tooManyPages();
    void copyZeroSurvivesAPageCountOfMinusOne();
};

void TestCalcTotals::categories_data()
{
    QTest::addColumn<QString>("wrongfulDeath");
    QTest::addColumn<QString>("minors");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("totals");

    // Uses a thousands separator, so every row also checks that grouped amounts are read.
    const QString a = u"1,234.56"_s;
    QTest::newRow("Gross Settlement")
        << u"Gross Settlement"_s << QString() << a
        << QStringList {u"TtlWDSettlement=1234.56"_s, u"NetWDProceeds=1234.56"_s};
    // Wrongful-death deduction categories paired with the total each one feeds. A deduction shows
    // up negated in NetWDProceeds, as 0 minus 1234.56.
    const QList<std::pair<QString, QString>> deductions = {
        {u"Suit Expenses"_s, u"TtlWDSuitExpenses"_s},
        {u"Attorney Fees"_s, u"TtlWDAttorneyFees"_s},
        {u"Funeral/Burial Exps"_s, u"TtlFuneralBurial"_s},
        {u"Fiduciary Fees"_s, u"TtlFiduciaryFees"_s},
        {u"Hosp/Med Exps"_s, u"TtlHospMedExps"_s},
        {u"Subrogation"_s, u"TtlSubrogation"_s},
    };
    // One row per deduction, with the minors' column empty, so only the wrongful-death totals may
    // change.
    for (const auto &[category, total] : deductions)
        QTest::addRow("%s", qPrintable(category))
            << category << QString() << a
            << QStringList {total + u"=1234.56"_s, u"NetWDProceeds=-1234.56"_s};

    QTest::newRow("Settlement Offer")
        << QString() << u"Settlement Offer"_s << a
        << QStringList {u"TtlMCSettlement=1234.56"_s, u"NetMCProceeds=1234.56"_s};
    const QList<std::pair<QString, QString>> minorsDeductions = {
        {u"Medical Expenses"_s, u"TtlMedical"_s},
        {u"Suit Expenses"_s, u"TtlMCSuitExpenses"_s},
        {u"Attorney Fees"_s, u"TtlMCAttorneyFees"_s},
        {u"Loss of Service"_s, u"TtlLossOfService"_s},
        {u"Other Expenses"_s, u"TtlOther"_s},
    };
    for (const auto &[category, total] : minorsDeductions)
        QTest::addRow("minors' %s", qPrintable(category))
            << QString() << category << a
            << QStringList {total + u"=1234.56"_s, u"NetMCProceeds=-1234.56"_s};

    // A single row with a category in each column adds its full amount to both sides rather than
    // splitting it.
    QTest::newRow("both columns count twice")
        << u"Gross Settlement"_s << u"Settlement Offer"_s << u"1,000.00"_s
        << QStringList {u"TtlWDSettlement=1000"_s, u"NetWDProceeds=1000"_s,
               u"TtlMCSettlement=1000"_s, u"NetMCProceeds=1000"_s};
    // An amount in parentheses is read as negative. A negative deduction of -250 therefore raises
    // the net to +250.
    QTest::newRow("parentheses are negative")
        << u"Suit Expenses"_s << QString() << u"(250.00)"_s
        << QStringList {u"TtlWDSuitExpenses=-250"_s, u"NetWDProceeds=250"_s};
    // The dollar sign is accepted and 10.005 is rounded to the cent, giving 10.01.
    QTest::newRow("rounded to cents")
        << u"Gross Settlement"_s << QString() << u"$10.005"_s
        << QStringList {u"TtlWDSettlement=10.01"_s, u"NetWDProceeds=10.01"_s};
    // A blank amount adds nothing and, as categories() checks, reports no error.
    QTest::newRow("empty amount") << u"Gross Settlement"_s << QString() << QString()
                                  << QStringList();
    // Categories are compared exactly, and each column has its own.
    QTest::newRow("letter case") << u"gross settlement"_s << u"settlement offer"_s << a
                                 << QStringList();
    // The category is not trimmed, so the trailing space keeps it from matching.
    QTest::newRow("trailing blank") << u"Gross Settlement "_s << QString() << a << QStringList();
    // Each column accepts only its own category names: swapped, neither one counts.
    QTest::newRow("minors' category in column 1")
        << u"Settlement Offer"_s << u"Gross Settlement"_s << a << QStringList();
    // An amount with no category in either column is ignored without an error.
    QTest::newRow("no category") << QString() << QString() << a << QStringList();
}

void TestCalcTotals::categories()
{
    QFETCH(QString, wrongfulDeath);
    QFETCH(QString, minors);
    QFETCH(QString, amount);
    QFETCH(QStringList, totals);

    CalcCase c;
    c.addAccounting(u"Row"_s, wrongfulDeath, minors, amount);
    ErrorRecorder recorder;
    c.calculate();
    // Every row of categories_data, including the blank amount and unknown categories, must pass
    // without any reported code.
    QCOMPARE(recorder.codes(), QList<int>());
    compareTotals(c.store(), totals);
}

void TestCalcTotals::rowsAddUp()
{
    CalcCase c;
    c.addAccounting(u"First payment"_s, u"Gross Settlement"_s, QString(), u"$100,000.10"_s);
    c.addAccounting(u"Second payment"_s, u"Gross Settlement"_s, QString(), u"50,000.20"_s);
    // A row with every cell empty must neither add to a total nor report a bad amount.
    c.addAccounting(QString(), QString(), QString(), QString()); // a blank row between
    c.addAccounting(u"Refund of costs"_s, u"Suit Expenses"_s, QString(), u"-100.00"_s);
    c.addAccounting(u"Costs"_s, u"Suit Expenses"_s, QString(), u"1,000.00"_s);
    c.calculate();
    // 100,000.10 plus 50,000.20 gives 150,000.30. Float2Dollar formats it with grouping and two
    // decimals.
    QCOMPARE(Float2Dollar(c.store().TtlWDSettlement), u"150,000.30"_s);
    QCOMPARE(Float2Dollar(c.store().TtlWDSuitExpenses), u"900.00"_s);
    // The refund of -100.00 and the costs of 1,000.00 net to 900.00 of suit expenses. 150,000.30
    // minus 900.00 gives 149,100.30.
    QCOMPARE(Float2Dollar(c.store().NetWDProceeds), u"149,100.30"_s);
}

void TestCalcTotals::badAmountReportedOncePerCategoryColumn_data()
{
    QTest::addColumn<QString>("wrongfulDeath");
    QTest::addColumn<QString>("minors");
    QTest::addColumn<int>("reports");
    QTest::newRow("wrongful-death category") << u"Gross Settlement"_s << QString() << 1;
    QTest::newRow("minors' category") << QString() << u"Settlement Offer"_s << 1;
    QTest::newRow("both") << u"Gross Settlement"_s << u"Settlement Offer"_s << 2;
    QTest::newRow("neither") << QString() << QString() << 0;
    // A category name that neither column recognises means the bad amount is never read, so no
    // code is reported.
    QTest::newRow("unknown categories") << u"Gift"_s << u"Gift"_s << 0;
}

void TestCalcTotals::badAmountReportedOncePerCategoryColumn()
{
    QFETCH(QString, wrongfulDeath);
    QFETCH(QString, minors);
    QFETCH(int, reports);

    CalcCase c;
    c.addAccounting(u"Good"_s, u"Gross Settlement"_s, u"Settlement Offer"_s, u"700.00"_s);
    c.addAccounting(u"Bad"_s, wrongfulDeath, minors, u"seven"_s);
    ErrorRecorder recorder;
    c.calculate();
    // Builds a list of `reports` copies of code 21202, one for each column whose category is
    // known.
    QCOMPARE(recorder.codes(), QList<int>(reports, 21202));
    // The bad row counts as 0; the others still add up.
    QCOMPARE(c.store().TtlWDSettlement, 700.0);
    QCOMPARE(c.store().TtlMCSettlement, 700.0);
}

void TestCalcTotals::netProceeds()
{
    CalcCase c;
    const QList<QStringList> rows = {
        {u"Gross Settlement"_s, u"Settlement Offer"_s, u"100,000.00"_s},
        {u"Suit Expenses"_s, u"Suit Expenses"_s, u"2,000.00"_s},
        {u"Attorney Fees"_s, u"Attorney Fees"_s, u"30,000.00"_s},
        {u"Funeral/Burial Exps"_s, QString(), u"5,000.00"_s},
        {u"Fiduciary Fees"_s, QString(), u"1,000.00"_s},
        {u"Hosp/Med Exps"_s, u"Medical Expenses"_s, u"3,000.00"_s},
        {u"Subrogation"_s, u"Loss of Service"_s, u"500.00"_s},
        {QString(), u"Other Expenses"_s, u"250.25"_s},
    };
    for (const QStringList &row : rows)
        c.addAccounting(u"Row"_s, row.at(0), row.at(1), row.at(2));
    c.calculate();
    // 100,000 - 2,000 - 30,000 - 5,000 - 1,000 - 3,000 - 500
    QCOMPARE(Float2Dollar(c.store().NetWDProceeds), u"58,500.00"_s);
    // 100,000 - 2,000 - 30,000 - 3,000 - 500 - 250.25
    QCOMPARE(Float2Dollar(c.store().NetMCProceeds), u"64,249.75"_s);
}

void TestCalcTotals::allocations()
{
    CalcCase c;
    using namespace KinColumn;
    // Kin rows carry an amount and a set of marked columns. WDAllocation sums the rows marked
    // Form14_0Kin, and SCAllocation sums the rows marked Form14_0Survivor.
    c.addKin(u"Widow"_s, {Form14_0Kin}, u"$40,000.00"_s);
    c.addKin(u"Estate"_s, {Form14_0Survivor}, u"10,000.00"_s);
    c.addKin(u"Son, both claims"_s, {Form14_0Kin, Form14_0Survivor}, u"1,500.50"_s);
    // Marks in the other kin columns must not reach either allocation, so its 99,999.00 must stay
    // out of both.
    c.addKin(u"Listed elsewhere only"_s, {Form14_1, Form14_2, Form14_3, Form22_1}, u"99,999.00"_s);
    c.addKin(u"Lower-case mark"_s, {}, u"7.00"_s);
    // Puts a lower-case x straight into the grid at the fifth row added. Its 7.00 is absent from
    // both expected totals, so this mark is not counted.
    c.grids().KSchedList.setCell(KinColumn::Form14_0Kin, 4, u"x"_s);
    // Marked in both columns but with no amount: adds nothing and reports no error.
    c.addKin(u"No amount"_s, {Form14_0Kin, Form14_0Survivor});
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int>());
    // 40,000.00 plus 1,500.50 from the row marked in both columns gives 41,500.50.
    QCOMPARE(Float2Dollar(c.store().WDAllocation), u"41,500.50"_s);
    // 10,000.00 plus the same 1,500.50 gives 11,500.50, so a row marked in both columns counts in
    // full in each allocation.
    QCOMPARE(Float2Dollar(c.store().SCAllocation), u"11,500.50"_s);
}

void TestCalcTotals::timeTotals_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("totalHours");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("1.50 hours at 150.00")
        << u"1.50"_s << u"150.00"_s << 225.0 << 1.5 << QList<int>();
    QTest::newRow("grouped hours")
        << u"1,000.00"_s << u"$1.00"_s << 1000.0 << 1000.0 << QList<int>();
    QTest::newRow("no rate") << u"3.00"_s << QString() << 0.0 << 3.0 << QList<int>();
    QTest::newRow("no time spent, a rate")
        << QString() << u"300.00"_s << 0.0 << 0.0 << QList<int>();
    // Hours are read as entered, the rate to the cent; the product is not rounded.
    QTest::newRow("hours not rounded")
        << u"0.333"_s << u"100.005"_s << 0.333 * 100.01 << 0.333 << QList<int>();
    // Unreadable hours report 21182 and add neither hours nor value.
    QTest::newRow("bad hours") << u"an hour"_s << u"100.00"_s << 0.0 << 0.0 << QList<int> {21182};
    // A bad rate reports 21202, the same code as a bad accounting amount, yet its 2.00 hours still
    // count toward TotalHours.
    QTest::newRow("bad rate") << u"2.00"_s << u"1..5"_s << 0.0 << 2.0 << QList<int> {21202};
}

void TestCalcTotals::timeTotals()
{
    QFETCH(QString, hours);
    QFETCH(QString, rate);
    QFETCH(double, value);
    QFETCH(double, totalHours);
    QFETCH(QList<int>, codes);

    CalcCase c;
    // A fixed first row of 2.00 hours at 100.00 contributes 200 to the value and 2 to the hours.
    // This shows that the row under test adds to earlier rows.
    c.addTime(u"Earlier work"_s, u"5/1/2024"_s, u"2.00"_s, u"100.00"_s);
    c.addTime(u"Row under test"_s, u"5/2/2024"_s, hours, rate);
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), codes);
    // Exact comparison; for the unrounded row the expected value is computed the same way, as
    // 0.333 times 100.01.
    QCOMPARE(c.store().TimeServiceTotal, 200.0 + value);
    QCOMPARE(c.store().TotalHours, 2.0 + totalHours);
}

void TestCalcTotals::pageCounters_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("sizes"); // persons, or the lines of each expense
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("pageCount"); // PgCt afterwards, from 0
    QTest::addColumn<int>("created"); // copies 1 to this one made afresh

    // One kin list: its counter name, its page and the column whose marks fill it.
    struct List
    {
        const char *name;
        QString counter;
        int page;
        int column;
    };
    const List kinLists[] = {
        {"14.0 kin", u"NoOfForm14_0a"_s, 18, KinColumn::Form14_0Kin},
        {"14.0 survivors", u"NoOfForm14_0b"_s, 19, KinColumn::Form14_0Survivor},
    };
    // Each table row is {persons, counter, PgCt, created}. From 3 persons upward the counter is
    // the number of continuation sheets: 20 persons give 1 sheet, and 21 and 38 give 2.
    for (const List &list : kinLists) {
        // Two persons fit on the back of form 14.0; the continuation sheets hold 18 each.
        const int rows[][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 1, 1, 1},
            {20, 1, 1, 1}, {21, 2, 2, 2}, {38, 2, 2, 2}, {39, 3, 3, 3}};
        // The row name carries the person count, so a failure names the list size.
        for (const auto &row : rows)
            QTest::addRow("%s, %d", list.name, row[0])
                << list.counter << list.page << list.column << QList<int> {row[0]} << row[1]
                << row[2] << row[3];
    }
    // Waivers, 34 to a page; form 22.1 keeps one copy more than it uses.
    const int waivers[][5]
        = {{0, 1, 0, 0, 0}, {34, 1, 0, 0, 0}, {35, 2, 2, 1, 2}, {68, 2, 2, 1, 2}, {69, 3, 3, 2, 3}};
    // Each waiver row is {persons, 14.1 PgCt and counter, ...}. With 35 persons 14.1 needs 2 pages
    // and PgCt 2, while 22.1 has PgCt 1 yet copies 1 to 2 are made afresh. An empty list still
    // counts one page.
    for (const auto &row : waivers) {
        QTest::addRow("14.1, %d", row[0]) << u"NoOfForm14_1"_s << 3 << int(KinColumn::Form14_1)
                                          << QList<int> {row[0]} << row[1] << row[2] << row[4];
        QTest::addRow("22.1, %d", row[0]) << u"NoOfForm22_1"_s << 10 << int(KinColumn::Form22_1)
                                          << QList<int> {row[0]} << row[1] << row[3] << row[4];
    }
    // Form 14.2 holds 5 entries on its first page and 18 on each later one: 6 entries give 2 pages
    // and 24 give 3.
    const int entries[][4] = {{5, 1, 0, 0}, {6, 2, 2, 2}, {23, 2, 2, 2}, {24, 3, 3, 3}};
    for (const auto &row : entries)
        QTest::addRow("14.2, %d", row[0]) << u"NoOfForm14_2"_s << 4 << int(KinColumn::Form14_2)
                                          << QList<int> {row[0]} << row[1] << row[2] << row[3];
    // Form 14.3 holds 7 reports, then 39 per page. PgCt is one below the counter, but the copies
    // made afresh reach the counter: 8 reports give counter 2, PgCt 1 and copies 1 to 2 created.
    const int reports[][4] = {{7, 1, 0, 0}, {8, 2, 1, 2}, {46, 2, 1, 2}, {47, 3, 2, 3}};
    for (const auto &row : reports)
        QTest::addRow("14.3, %d", row[0]) << u"NoOfForm14_3"_s << 6 << int(KinColumn::Form14_3)
                                          << QList<int> {row[0]} << row[1] << row[2] << row[3];

    // Schedules: 37 printed lines to a sheet, counted over all the expenses' descriptions.
    QTest::newRow("medical, none")
        << u"NoOfMedExps"_s << 14 << kMedicalSchedule << QList<int>() << 1 << 0 << 0;
    // 30 plus 7 lines exactly fill one sheet, so the counter stays at 1 with no copy made.
    QTest::newRow("medical, 37 lines")
        << u"NoOfMedExps"_s << 14 << kMedicalSchedule << QList<int> {30, 7} << 1 << 0 << 0;
    // One line more opens a second sheet: counter 2, PgCt 1, and copies 1 and 2 made afresh.
    QTest::newRow("medical, 38 lines")
        << u"NoOfMedExps"_s << 14 << kMedicalSchedule << QList<int> {30, 7, 1} << 2 << 1 << 2;
    // A single expense of 75 lines spans three sheets (37 + 37 + 1), so one description can cross
    // page breaks.
    QTest::newRow("medical, one long expense")
        << u"NoOfMedExps"_s << 14 << kMedicalSchedule << QList<int> {75} << 3 << 2 << 3;
    QTest::newRow("suit, 37 lines")
        << u"NoOfSuitExps"_s << 17 << kSuitSchedule << QList<int> {36, 1} << 1 << 0 << 0;
    QTest::newRow("suit, 38 lines")
        << u"NoOfSuitExps"_s << 17 << kSuitSchedule << QList<int> {37, 1} << 2 << 1 << 2;
}

void TestCalcTotals::pageCounters()
{
    QFETCH(QString, counter);
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(QList<int>, sizes);
    QFETCH(int, pages);
    QFETCH(int, pageCount);
    QFETCH(int, created);

    // The store starts with PgCt 0 for the page, which the expected pageCount values assume.
    CalcCase c;
    fillList(c, column, sizes);
    // An answer that the run never writes, so any copy in which it becomes empty was created by
    // the run.
    const int untouched = untouchedAnswer(page);
    // Copies 1 to 4 are seeded because no row creates more than 3 copies. Copy 4 thus always
    // checks that copies beyond the created ones are left alone.
    for (int copy = 1; copy <= 4; ++copy)
        c.set(page, untouched, u"before the run"_s, copy);
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int>());
    QCOMPARE(counterNamed(c.store(), counter), pages);
    QCOMPARE(c.store().PgCt(page), pageCount);
    // Copies up to `created` must come out empty and every later copy must still hold the seeded
    // text.
    for (int copy = 1; copy <= 4; ++copy)
        QVERIFY2(c.text(page, untouched, copy).isEmpty() == (copy <= created),
            qPrintable(u"copy %1"_s.arg(copy)));
}

void TestCalcTotals::pageCountRaisedNeverLowered()
{
    // 40 persons on form 14.1, then 39, then 34.
    CalcCase c;
    // 40 persons at 34 per page gives 2 pages. Persons 34 to 39 go on copy 1 starting at answer 4,
    // so person 39 lands at answer 9.
    c.addPersons(40, {KinColumn::Form14_1});
    c.calculate();
    QCOMPARE(c.store().NoOfForm14_1(), 2);
    QCOMPARE(c.store().PgCt(3), 2);
    // Person::name is indexed from 0 like the rows, so name(39) is the fortieth person.
    QCOMPARE(c.text(3, 9, 1), Person::name(39));

    // Unmarking row 39 leaves 39 persons, still 2 pages. The run clears answer 9 of copy 1 because
    // that copy is still in use.
    c.unmark(39, 7);
    c.calculate();
    QCOMPARE(c.store().NoOfForm14_1(), 2);
    QCOMPARE(c.store().PgCt(3), 2);
    QCOMPARE(c.text(3, 9, 1), QString());

    // Rows 34 to 38 are unmarked, so 34 persons remain and fit on one page.
    for (int row = 34; row < 39; ++row)
        c.unmark(row, 7);
    c.calculate();
    // The counter drops to 1 while PgCt stays at 2, so the page count only ever grows.
    QCOMPARE(c.store().NoOfForm14_1(), 1);
    QCOMPARE(c.store().PgCt(3), 2);
    // The copy no longer in use keeps what the last run that used it wrote.
    QCOMPARE(c.text(3, 4, 1), Person::name(34));
    QCOMPARE(c.text(3, 8, 1), Person::name(38));

    // Fewer pages, still more than the first: the page counts stay where they were, also for a
    // form that keeps a spare copy.
    CalcCase shorter;
    // 69 persons make 3 pages of 14.1 (34 + 34 + 1) and, at 7 then 39 per page, counter 3 and PgCt
    // 2 for 14.3.
    shorter.addPersons(69, {KinColumn::Form14_1, KinColumn::Form14_3});
    shorter.calculate();
    QCOMPARE(shorter.store().PgCt(3), 3);
    QCOMPARE(shorter.store().PgCt(6), 2);
    // Dropping rows 40 to 68 leaves 40 persons: 2 pages of 14.1 and counter 2 for 14.3.
    for (int row = 40; row < 69; ++row) {
        shorter.unmark(row, 7);
        shorter.unmark(row, 9);
    }
    shorter.calculate();
    QCOMPARE(shorter.store().NoOfForm14_1(), 2);
    QCOMPARE(shorter.store().PgCt(3), 3);
    // Person 68 opened copy 2 of 14.1 at answer 4; that copy is out of use and keeps the name.
    QCOMPARE(shorter.text(3, 4, 2), Person::name(68));
    QCOMPARE(shorter.store().NoOfForm14_3(), 2);
    // With counter 2, 14.3 would give PgCt 1, but it stays at 2 because page counts are not
    // lowered.
    QCOMPARE(shorter.store().PgCt(6), 2);
}

void TestCalcTotals::spareCopies_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("spare"); // the copy after the last one in use
    QTest::addColumn<bool>("madeAfresh");

    // The counters that keep one copy more than they use make it afresh at every run.
    QTest::newRow("14.3") << 6 << int(KinColumn::Form14_3) << QList<int> {8} << 2 << true;
    // 35 waivers give 2 pages of 22.1 with PgCt 1, so copy 2 is the spare one.
    QTest::newRow("22.1") << 10 << int(KinColumn::Form22_1) << QList<int> {35} << 2 << true;
    QTest::newRow("medical") << 14 << kMedicalSchedule << QList<int> {38} << 2 << true;
    QTest::newRow("suit") << 17 << kSuitSchedule << QList<int> {38} << 2 << true;
    // 3 persons give one continuation sheet, and the test expects copy 1 to keep what was typed
    // into it.
    QTest::newRow("14.0 kin") << 18 << int(KinColumn::Form14_0Kin) << QList<int> {3} << 1 << false;
    QTest::newRow("14.0 survivors")
        << 19 << int(KinColumn::Form14_0Survivor) << QList<int> {21} << 2 << false;
    QTest::newRow("14.1") << 3 << int(KinColumn::Form14_1) << QList<int> {35} << 2 << false;
    QTest::newRow("14.2") << 4 << int(KinColumn::Form14_2) << QList<int> {6} << 2 << false;
}

void TestCalcTotals::spareCopies()
{
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(QList<int>, sizes);
    QFETCH(int, spare);
    QFETCH(bool, madeAfresh);

    // The first run sets the page count, and the text is typed in between runs, so the second run
    // decides whether the spare copy is made afresh.
    CalcCase c;
    fillList(c, column, sizes);
    c.calculate();
    // Recorded to check that a second run over the same list leaves the page count unchanged.
    const int pageCount = c.store().PgCt(page);
    c.set(page, 10, u"typed into the spare copy"_s, spare);
    c.calculate();
    // Forms with a spare copy clear the typed answer 10 on every run; the others leave it.
    QCOMPARE(c.text(page, 10, spare).isEmpty(), madeAfresh);
    QCOMPARE(c.store().PgCt(page), pageCount);
}

void TestCalcTotals::tooManyPages_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("code");

    // 1785 persons need 100 continuation sheets (2 on the back, then 18 per sheet: 2 + 18 × 99 =
    // 1784). The row expects the counter set to 100 with code 12010.
    QTest::newRow("14.0 kin") << u"NoOfForm14_0a"_s << 18 << int(KinColumn::Form14_0Kin)
                              << QList<int> {1785} << 100 << 12010;
    QTest::newRow("14.0 survivors") << u"NoOfForm14_0b"_s << 19 << int(KinColumn::Form14_0Survivor)
                                    << QList<int> {1785} << 100 << 12020;
    // 3367 = 34 × 99 + 1 waivers, the first count that needs 100 pages of 14.1.
    QTest::newRow("14.1") << u"NoOfForm14_1"_s << 3 << int(KinColumn::Form14_1) << QList<int> {3367}
                          << 100 << 12030;
    // 1770 = 5 + 18 × 98 + 1 entries, which needs a 100th page of 14.2.
    QTest::newRow("14.2") << u"NoOfForm14_2"_s << 4 << int(KinColumn::Form14_2) << QList<int> {1770}
                          << 100 << 12040;
    // 3830 = 7 + 39 × 98 + 1 reports, which needs a 100th page of 14.3.
    QTest::newRow("14.3") << u"NoOfForm14_3"_s << 6 << int(KinColumn::Form14_3) << QList<int> {3830}
                          << 100 << 12050;
    QTest::newRow("22.1") << u"NoOfForm22_1"_s << 10 << int(KinColumn::Form22_1)
                          << QList<int> {3367} << 100 << 12060;
    // 99 full sheets of 37 lines plus one more line make exactly 100 schedule pages.
    QList<int> lines(99, 37);
    lines.append(1);
    QTest::newRow("medical") << u"NoOfMedExps"_s << 14 << kMedicalSchedule << lines << 100 << 12070;
    QTest::newRow("suit") << u"NoOfSuitExps"_s << 17 << kSuitSchedule << lines << 100 << 12080;
    // One fewer is 99 pages: the store is asked for copy 99, refuses it and ends the run.
    QTest::newRow("14.0 kin, 99 pages") << u"NoOfForm14_0a"_s << 18 << int(KinColumn::Form14_0Kin)
                                        << QList<int> {1784} << 0 << 18012;
    // 99 × 37 lines fill exactly 99 sheets, so the spare copy is copy 99, which the store refuses
    // with 18012.
    QTest::newRow("medical, 99 pages")
        << u"NoOfMedExps"_s << 14 << kMedicalSchedule << QList<int>(99, 37) << 0 << 18012;
}

void TestCalcTotals::tooManyPages()
{
    QFETCH(QString, counter);
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(QList<int>, sizes);
    QFETCH(int, pages);
    QFETCH(int, code);

    CalcCase c;
    fillList(c, column, sizes);
    const int untouched = untouchedAnswer(page);
    c.set(page, untouched, u"before the run"_s, 1);
    ErrorRecorder recorder;
    // The 99-page rows abort: calculate throws CommandAborted after 18012 is recorded, and PgCt
    // must still be 0.
    if (code == 18012) {
        QVERIFY_THROWS_EXCEPTION(CommandAborted, c.calculate());
        QCOMPARE(recorder.codes(), QList<int> {18012});
        QCOMPARE(c.store().PgCt(page), 0);
        return;
    }
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int> {code});
    // The report text starts with the code divided by 10 and a hyphen. For 12010 that is "1201-",
    // compared over its first five characters.
    QCOMPARE(recorder.reports().first().message.left(5), u"%1-"_s.arg(code / 10));
    QCOMPARE(counterNamed(c.store(), counter), pages);
    // Nothing is created and the page count stays.
    QCOMPARE(c.store().PgCt(page), 0);
    QCOMPARE(c.text(page, untouched, 1), u"before the run"_s);
    // Exceeding 100 pages reports its code but leaves ErrFlag unset, and neither creates copies
    // nor changes PgCt.
    QVERIFY(!c.store().ErrFlag);
}

// A client file may say a page has no copy (page count -1). When the list grows, the counter
// makes the later copies afresh but never copy 0, which holds what the user entered.
void TestCalcTotals::copyZeroSurvivesAPageCountOfMinusOne()
{
    CalcCase c;
    // PgCt returns a writable reference, letting the test start from a page count of -1.
    c.store().PgCt(3) = -1;
    // Overrides answer 4 on the default copy, the one later read without a copy number.
    c.overrideAnswer(3, 4, u"Signer kept by the user"_s);
    c.addPersons(40, {KinColumn::Form14_1});
    c.calculate();
    QCOMPARE(c.store().NoOfForm14_1(), 2);
    // Copy 0 keeps the overridden text and its overridden flag after the run, even though copy 1
    // is created from a page count of -1.
    QCOMPARE(c.text(3, 4), u"Signer kept by the user"_s);
    QVERIFY(c.overridden(3, 4));
    // Person 34, the first on the second page, fills answer 4 of the freshly made copy 1.
    QCOMPARE(c.text(3, 4, 1), Person::name(34));
    QCOMPARE(c.store().PgCt(3), 2);
}

// Builds a main that runs TestCalcTotals without a GUI application. The .moc include supplies the
// meta-object code for a Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCalcTotals)
#include "test_calctotals.moc"
