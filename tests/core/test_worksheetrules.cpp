// The worksheet windows' rules without a screen: the field formats, the kin forms summary, the
// one-line cells and the navigator's changes to a grid.

#include "errorrecorder.h"
#include "worksheets/worksheetediting.h"
#include "worksheets/worksheetrules.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// A grid of two columns whose first column holds the given texts.
WorksheetGrid gridOf(const QStringList &rows)
{
    // Two columns, so column 1 is free for a second value per row; the row count is set first and
    // then only column 0 is filled, leaving column 1 to the caller (editing puts a lower-case copy
    // there).
    WorksheetGrid grid(2);
    grid.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        grid.setCell(0, row, rows.at(row));
    return grid;
}

// Reads column 0 of each row and, after any row whose cell count differs from the grid's column
// count, adds the marker "<short row>", so a comparison with the expected list fails when an edit
// leaves a row with too few or too many cells: a one-cell row "A" in a two-column grid gives {"A",
// "<short row>"}.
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

// Data-driven QtTest cases: each _data slot adds named rows of columns, and the slot of the same
// name without _data runs once per row, fetching those columns by name.
class TestWorksheetRules : public QObject
{
    Q_OBJECT

private slots:
    void moneyFormat_data();
    void moneyFormat();
    void hoursFormat_data();
    void hoursFormat();
    void formatsNeverReport();
    void cellRefusal_data();
    void cellRefusal();
    void kinFormsSummary_data();
    void kinFormsSummary();
    void oneLineCell_data();
    void oneLineCell();
    void editing_data();
    void editing();
    void navigatorRow_data();
    void navigatorRow();
};

// MoneyFormat gives a dollar sign, thousands grouping and two decimals; parentheses turn into a
// leading minus ("(200)" gives "$-200.00"), cents round half up (2.125 gives $2.13), and "-0"
// loses its sign. Empty or blank input stays empty, and a text that reads as no single number, or
// as a number out of range, comes back unchanged.
void TestWorksheetRules::moneyFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty stays empty") << QString() << QString();
    QTest::newRow("1234.5") << u"1234.5"_s << u"$1,234.50"_s;
    QTest::newRow("parentheses") << u"(200)"_s << u"$-200.00"_s;
    // Whatever the user typed around the figure, it is stored in one form.
    QTest::newRow("dollar, blank, grouping") << u"$ 500,000"_s << u"$500,000.00"_s;
    QTest::newRow("seven figures") << u"1500000"_s << u"$1,500,000.00"_s;
    QTest::newRow("blanks around") << u" 1,500 "_s << u"$1,500.00"_s;
    QTest::newRow("blank stays empty") << u" "_s << QString();
    // A text that is no amount is kept as typed for the window to refuse, never made 0.
    QTest::newRow("word kept") << u"abc"_s << u"abc"_s;
    QTest::newRow("letter for a digit kept") << u"15O,OOO"_s << u"15O,OOO"_s;
    QTest::newRow("formatted again") << u"$1,234.50"_s << u"$1,234.50"_s;
    QTest::newRow("default rate padding") << u"  150.00"_s << u"$150.00"_s;
    QTest::newRow("cents rounded") << u"2.125"_s << u"$2.13"_s;
    QTest::newRow("exponent") << u"1e3"_s << u"$1,000.00"_s;
    QTest::newRow("minus zero") << u"-0"_s << u"$0.00"_s;
    QTest::newRow("two points kept") << u"1.2.3"_s << u"1.2.3"_s;
    QTest::newRow("out of range kept") << u"1e999"_s << u"1e999"_s;
}

void TestWorksheetRules::moneyFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(MoneyFormat(typed), stored);
}

// Unlike money, empty or blank hours become "0.00", and no currency sign is added; grouping and
// two decimals match the money form (1234 gives "1,234.00"), and a text with a unit word is kept
// as typed.
void TestWorksheetRules::hoursFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << u"0.00"_s;
    QTest::newRow("1.5") << u"1.5"_s << u"1.50"_s;
    QTest::newRow("1234") << u"1234"_s << u"1,234.00"_s;
    QTest::newRow("words kept") << u"one hour"_s << u"one hour"_s;
    QTest::newRow("blanks around") << u" 2 "_s << u"2.00"_s;
    // The grid's own form of the hours, typed back, keeps its value.
    QTest::newRow("grouped") << u"1,234.00"_s << u"1,234.00"_s;
    QTest::newRow("negative") << u"-0.25"_s << u"-0.25"_s;
    QTest::newRow("unit typed kept") << u"1.5 hrs"_s << u"1.5 hrs"_s;
    QTest::newRow("blank") << u"  "_s << u"0.00"_s;
}

void TestWorksheetRules::hoursFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(HoursFormat(typed), stored);
}

// The ErrorRecorder is made before any call so that it sees everything reported during them; the
// results are thrown away, and the only check is that no code was recorded, so both formats must
// pass unreadable text back without reporting it.
void TestWorksheetRules::formatsNeverReport()
{
    ErrorRecorder recorder;
    for (const QString &typed : {u"abc"_s, u"-"_s, u"("_s, u"1/2/2024"_s, u"1e999"_s}) {
        MoneyFormat(typed);
        HoursFormat(typed);
    }
    QVERIFY(recorder.codes().isEmpty());
}

// A required value of -1 stands for free text, and an empty refusal means the cell is accepted.
// The length counted is that of the stored form: 300 blanks plus "12" is re-formatted to a short
// amount and passes, while a date is kept as typed, so 300 blanks plus "3/5/1990" counts 308. On
// the accounting sheet 5,252 characters plus one line break count 5,255, because the break becomes
// " | " of three characters.
void TestWorksheetRules::cellRefusal_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("required"); // an EntryValueKind, or -1 for free text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const int kin = int(WorksheetKind::Kin);
    const int accounting = int(WorksheetKind::Accounting);
    const int amount = int(EntryValueKind::Amount);
    const int date = int(EntryValueKind::Date);
    const QString lineLimit
        = u"Name: at most 283 characters fit on a court paper; the text has 284."_s;
    QTest::newRow("name") << kin << 0 << -1 << u"Anna Smith"_s << QString();
    QTest::newRow("name of a whole line") << kin << 0 << -1 << QString(283, u'x') << QString();
    QTest::newRow("name longer than a line") << kin << 0 << -1 << QString(284, u'x') << lineLimit;
    QTest::newRow("amount") << kin << 12 << amount << u"$1,500,000"_s << QString();
    QTest::newRow("amount unreadable")
        << kin << 12 << amount << u"15O,OOO"_s
        << u"Name: \"15O,OOO\" is not an amount. Type the amount in figures, for example "
           "1,500.00."_s;
    // A figure is stored in its own form, however many blanks were typed around it.
    QTest::newRow("amount between many blanks")
        << kin << 12 << amount << QString(300, u' ') + u"12"_s << QString();
    QTest::newRow("date kept as typed, too long")
        << kin << 4 << date << QString(300, u' ') + u"3/5/1990"_s
        << u"Name: at most 283 characters fit on a court paper; the text has 308."_s;
    // A description may fill a schedule sheet; its line breaks count as " | ".
    QTest::newRow("description of a sheet")
        << accounting << 0 << -1 << QString(5254, u'x') << QString();
    QTest::newRow("description longer than a sheet")
        << accounting << 0 << -1 << QString(5252, u'x') + u"\n"_s
        << u"Name: at most 5,254 characters fit on a court paper; the text has 5,255."_s;
}

// The integer columns are turned back into the enums here; -1 becomes std::nullopt, so CellRefusal
// applies no value kind.
void TestWorksheetRules::cellRefusal()
{
    QFETCH(int, sheet);
    QFETCH(int, column);
    QFETCH(int, required);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    const std::optional<EntryValueKind> kind
        = required < 0 ? std::nullopt : std::optional(EntryValueKind(required));
    QCOMPARE(CellRefusal(WorksheetKind(sheet), column, kind, u"Name"_s, typed), refusal);
}

// Each mark stands for one of the five form columns in order. Present forms are joined with single
// blanks, and when 14.0K is absent the rest still start with a blank: "-X-X-" gives " 14.0S 14.2"
// and "----X" gives " 14.3".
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

// The row is built at full KinColumn::Count width, and the five marks are written to the
// consecutive columns that start at Form14_0Kin. Form22_1 and Amount are marked too, so the
// expected summary proves that they are left out.
void TestWorksheetRules::kinFormsSummary()
{
    QFETCH(QString, marks);
    QFETCH(QString, summary);
    QStringList row(KinColumn::Count);
    for (int i = 0; i < 5; ++i)
        row[KinColumn::Form14_0Kin + i] = marks.at(i) == u'X' ? u"X"_s : QString();
    // Claims of minors and the amount are no forms of the summary.
    row[KinColumn::Form22_1] = u"X"_s;
    row[KinColumn::Amount] = u"X"_s;
    QCOMPARE(KinFormsSummary(row), summary);

    // Only an upper-case X marks a form.
    row[KinColumn::Form14_0Kin] = u"x"_s;
    QVERIFY(!KinFormsSummary(row).startsWith(u"14.0K"));
}

// Each line break becomes " | ", with CR LF counted as one break and a lone CR as one; an empty
// line keeps its place, so "a\n\nb" gives "a |  | b" with two blanks in the middle, and a trailing
// break leaves "a | ".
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

// Besides the exact text, the result is checked to hold no CR or LF at all, the rule the cells of
// the grid depend on.
void TestWorksheetRules::oneLineCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QCOMPARE(OneLineCell(typed), cell);
    QVERIFY(!OneLineCell(typed).contains(u'\n'));
    QVERIFY(!OneLineCell(typed).contains(u'\r'));
}

// A selection of -1 means no row is selected, and the expected result is the row selected
// afterwards. Insert puts a blank row above the selection and keeps the selection on it; add
// appends and selects the new last row. Delete keeps the index unless it was the last row, which
// moves it up by one, and it gives -1 once no row is left. Clear and any command on an empty grid
// leave one blank row, selected as 0.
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

// Column 1 holds a lower-case copy of column 0, so after the command every row's pair must still
// match; this shows that whole rows were moved, inserted or removed, not only the first column.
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

// Moves are clamped at both ends: prior on row 0 stays at 0, and next on the last row stays there.
// With no rows every move gives -1.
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

// The move is stored as an int in the data table and cast back to NavigatorMove before the call.
void TestWorksheetRules::navigatorRow()
{
    QFETCH(int, move);
    QFETCH(int, selected);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    QCOMPARE(NavigatorRow(NavigatorMove(move), selected, rowCount), row);
}

// The test runs under a non-GUI application object, since none of these rules needs a window or a
// screen.
QTEST_GUILESS_MAIN(TestWorksheetRules)
#include "test_worksheetrules.moc"
