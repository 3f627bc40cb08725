// The worksheet windows' rules without a screen: the field formats, the kin forms summary, the
// one-line cells and the navigator's changes to a grid.

#include "errorrecorder.h"
#include "worksheets/worksheetediting.h"
#include "worksheets/worksheetrules.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A grid of two columns whose first column holds the given texts.
WorksheetGrid gridOf(const QStringList &rows)
{
    WorksheetGrid grid(2);
    grid.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        grid.setCell(0, row, rows.at(row));
    return grid;
}

QStringList firstColumn(const WorksheetGrid &grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        rows.append(grid.cell(0, row));
        // Every row keeps its full width of cells.
        if (grid.row(row).size() != grid.columnCount())
            rows.append(u"<short row>"_s);
    }
    return rows;
}

} // namespace

class TestWorksheetRules : public QObject
{
    Q_OBJECT

private slots:
    void moneyFormat_data();
    void moneyFormat();
    void hoursFormat_data();
    void hoursFormat();
    void formatsNeverReport();
    void kinFormsSummary_data();
    void kinFormsSummary();
    void oneLineCell_data();
    void oneLineCell();
    void editing_data();
    void editing();
    void navigatorRow_data();
    void navigatorRow();
};

void TestWorksheetRules::moneyFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty stays empty") << QString() << QString();
    QTest::newRow("1234.5") << u"1234.5"_s << u"$1,234.50"_s;
    QTest::newRow("parentheses") << u"(200)"_s << u"$-200.00"_s;
    QTest::newRow("word") << u"abc"_s << u"$0.00"_s;
    QTest::newRow("blank") << u" "_s << u"$0.00"_s;
    QTest::newRow("formatted again") << u"$1,234.50"_s << u"$1,234.50"_s;
    QTest::newRow("default rate padding") << u"  150.00"_s << u"$150.00"_s;
    QTest::newRow("cents rounded") << u"2.125"_s << u"$2.13"_s;
    QTest::newRow("exponent") << u"1e3"_s << u"$1,000.00"_s;
    QTest::newRow("minus zero") << u"-0"_s << u"$0.00"_s;
    QTest::newRow("two points") << u"1.2.3"_s << u"$0.00"_s;
    QTest::newRow("out of range") << u"1e999"_s << u"$0.00"_s;
}

void TestWorksheetRules::moneyFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(MoneyFormat(typed), stored);
}

void TestWorksheetRules::hoursFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << u"0.00"_s;
    QTest::newRow("1.5") << u"1.5"_s << u"1.50"_s;
    QTest::newRow("1234") << u"1234"_s << u"1,234.00"_s;
    QTest::newRow("abc") << u"abc"_s << u"0.00"_s;
    QTest::newRow("blanks around") << u" 2 "_s << u"2.00"_s;
    // The grid's own form of the hours, typed back, keeps its value.
    QTest::newRow("grouped") << u"1,234.00"_s << u"1,234.00"_s;
    QTest::newRow("negative") << u"-0.25"_s << u"-0.25"_s;
    QTest::newRow("unit typed") << u"1.5 hrs"_s << u"0.00"_s;
}

void TestWorksheetRules::hoursFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(HoursFormat(typed), stored);
}

void TestWorksheetRules::formatsNeverReport()
{
    ErrorRecorder recorder;
    for (const QString &typed : {u"abc"_s, u"-"_s, u"("_s, u"1/2/2024"_s, u"1e999"_s}) {
        MoneyFormat(typed);
        HoursFormat(typed);
        QCOMPARE(LenientReading(typed), 0.0);
    }
    QVERIFY(recorder.codes().isEmpty());
}

void TestWorksheetRules::kinFormsSummary_data()
{
    QTest::addColumn<QString>("marks"); // columns 5 to 9, "X" or "-"
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << u"-----"_s << QString();
    QTest::newRow("kin only") << u"X----"_s << u"14.0K"_s;
    QTest::newRow("survivor and 14.2") << u"-X-X-"_s << u" 14.0S 14.2"_s;
    QTest::newRow("all") << u"XXXXX"_s << u"14.0K 14.0S 14.1 14.2 14.3"_s;
    QTest::newRow("14.3 only") << u"----X"_s << u" 14.3"_s;
}

void TestWorksheetRules::kinFormsSummary()
{
    QFETCH(QString, marks);
    QFETCH(QString, summary);
    QStringList row(13);
    for (int i = 0; i < 5; ++i)
        row[KinFirstFormColumn + i] = marks.at(i) == u'X' ? u"X"_s : QString();
    // Claims of minors and the amount are no forms of the summary.
    row[11] = u"X"_s;
    row[12] = u"X"_s;
    QCOMPARE(KinFormsSummary(row), summary);

    // Only an upper-case X marks a form.
    row[KinFirstFormColumn] = u"x"_s;
    QVERIFY(!KinFormsSummary(row).startsWith(u"14.0K"));
}

void TestWorksheetRules::oneLineCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::newRow("one line") << u"Funeral home"_s << u"Funeral home"_s;
    QTest::newRow("LF") << u"a\nb"_s << u"a | b"_s;
    QTest::newRow("CR LF") << u"a\r\nb"_s << u"a | b"_s;
    QTest::newRow("lone CR") << u"a\rb"_s << u"a | b"_s;
    QTest::newRow("trailing break") << u"a\n"_s << u"a | "_s;
    QTest::newRow("empty line kept") << u"a\n\nb"_s << u"a |  | b"_s;
}

void TestWorksheetRules::oneLineCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QCOMPARE(OneLineCell(typed), cell);
    QVERIFY(!OneLineCell(typed).contains(u'\n'));
    QVERIFY(!OneLineCell(typed).contains(u'\r'));
}

void TestWorksheetRules::editing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("selectedAfter");
    const QStringList abc {u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("insert on row 1")
        << u"insert"_s << abc << 1 << QStringList {u"A"_s, QString(), u"B"_s, u"C"_s} << 1;
    QTest::newRow("insert on row 0")
        << u"insert"_s << abc << 0 << QStringList {QString(), u"A"_s, u"B"_s, u"C"_s} << 0;
    QTest::newRow("insert on the last row")
        << u"insert"_s << abc << 2 << QStringList {u"A"_s, u"B"_s, QString(), u"C"_s} << 2;
    QTest::newRow("insert without rows")
        << u"insert"_s << QStringList() << -1 << QStringList {QString()} << 0;
    QTest::newRow("add") << u"add"_s << abc << 0 << QStringList {u"A"_s, u"B"_s, u"C"_s, QString()}
                         << 3;
    QTest::newRow("add without rows")
        << u"add"_s << QStringList() << -1 << QStringList {QString()} << 0;
    QTest::newRow("delete the last row")
        << u"delete"_s << abc << 2 << QStringList {u"A"_s, u"B"_s} << 1;
    QTest::newRow("delete a middle row")
        << u"delete"_s << abc << 1 << QStringList {u"A"_s, u"C"_s} << 1;
    QTest::newRow("delete the first row")
        << u"delete"_s << abc << 0 << QStringList {u"B"_s, u"C"_s} << 0;
    QTest::newRow("delete the only row")
        << u"delete"_s << QStringList {u"A"_s} << 0 << QStringList() << -1;
    QTest::newRow("delete without a selection") << u"delete"_s << abc << -1 << abc << 0;
    QTest::newRow("clear") << u"clear"_s << abc << 2 << QStringList {QString()} << 0;
    QTest::newRow("clear without rows")
        << u"clear"_s << QStringList() << -1 << QStringList {QString()} << 0;
}

void TestWorksheetRules::editing()
{
    QFETCH(QString, command);
    QFETCH(QStringList, before);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    QFETCH(int, selectedAfter);

    WorksheetGrid grid = gridOf(before);
    // The second column travels with its row.
    for (int row = 0; row < grid.rowCount(); ++row)
        grid.setCell(1, row, grid.cell(0, row).toLower());

    int result = -2;
    if (command == u"insert")
        result = InsertWorksheetRow(grid, selected);
    else if (command == u"add")
        result = AddWorksheetRow(grid);
    else if (command == u"delete")
        result = DeleteWorksheetRow(grid, selected);
    else
        result = ClearWorksheet(grid);

    QCOMPARE(firstColumn(grid), after);
    QCOMPARE(result, selectedAfter);
    for (int row = 0; row < grid.rowCount(); ++row)
        QCOMPARE(grid.cell(1, row), grid.cell(0, row).toLower());
}

void TestWorksheetRules::navigatorRow_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");
    const int first = int(NavigatorMove::First);
    const int prior = int(NavigatorMove::Prior);
    const int next = int(NavigatorMove::Next);
    const int last = int(NavigatorMove::Last);
    QTest::newRow("first") << first << 3 << 5 << 0;
    QTest::newRow("prior") << prior << 3 << 5 << 2;
    QTest::newRow("prior on row 0") << prior << 0 << 5 << 0;
    QTest::newRow("next") << next << 3 << 5 << 4;
    QTest::newRow("next on the last row") << next << 4 << 5 << 4;
    QTest::newRow("last") << last << 1 << 5 << 4;
    QTest::newRow("no rows") << next << -1 << 0 << -1;
    QTest::newRow("first without rows") << first << -1 << 0 << -1;
}

void TestWorksheetRules::navigatorRow()
{
    QFETCH(int, move);
    QFETCH(int, selected);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    QCOMPARE(NavigatorRow(NavigatorMove(move), selected, rowCount), row);
}

QTEST_GUILESS_MAIN(TestWorksheetRules)
#include "test_worksheetrules.moc"
