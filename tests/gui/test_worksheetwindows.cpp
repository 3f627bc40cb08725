// The three worksheet windows over a fake main window: the navigator, the entry panel's saving
// and formats, and closing, which always copies the rows back and recalculates.

#include "calc/calculate.h"
#include "guitestsupport.h"
#include "window/mnemonics.h"

#include "answers/answerstore.h"
#include "clientfile/clientfile.h"
#include "shell/applicationlook.h"
#include "worksheets/accountingworksheet.h"
#include "worksheets/kinworksheet.h"
#include "worksheets/timeworksheet.h"
#include "worksheets/worksheethost.h"
#include "worksheets/worksheetwindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <stdexcept>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The main window as a worksheet window sees it, with a real case so that a calculation and the
// client file writer run against the grids.
class FakeWorksheetHost : public WorksheetHost
{
public:
    // Hands the window the same Worksheets object the tests fill and read back, so whatever the
    // window copies back shows up directly in grids.
    Worksheets &worksheets() override { return grids; }
    void setModified(bool on) override { modified = on; }
    double defaultHourlyRate() const override { return hourlyRate; }
    UserDialogs &dialogs() override { return fakeDialogs; }
    // Counts each call and snapshots the three grids before it may throw. A test can then see what
    // the case held at the moment of recalculation, even on the failing path.
    void recalculateAfterWorksheet() override
    {
        ++recalculations;
        // The snapshot is always ordered kin, accounting, time, so index 1 is the accounting grid.
        // It is replaced on every call, so it only ever holds the latest recalculation.
        gridsAtRecalculation = {grids.KSchedList, grids.ASchedList, grids.TSchedList};
        // Throwing before Calculate lets a test drive the window's error path while still having
        // the count and the snapshot recorded.
        if (failRecalculation)
            throw std::runtime_error("refreshing the page failed");
        Calculate(store);
    }

    // Declared before store so that it is already constructed when store is built over it;
    // reordering these two members would hand TAnswer an unconstructed grid set.
    Worksheets grids;
    // Built over grids, so Calculate and OpenClientFile read and write the very grids the window
    // copies back into.
    TAnswer store {grids};
    // Holds the queued answers (yes/no, modal runs) and records questions, warnings, reported
    // codes and anything unexpected; cleanup fails the test if unexpected is not empty.
    FakeDialogs fakeDialogs;
    bool modified = false;
    // Zero by default; tests set it to see the default rate appear in the time panel of a new
    // entry.
    double hourlyRate = 0;
    int recalculations = 0;
    bool failRecalculation = false;
    // Filled only by recalculateAfterWorksheet; stays empty until the first recalculation.
    QList<WorksheetGrid> gridsAtRecalculation;
};

// Sets the row count to the number of cells, then writes one column. For example, {A, B, C} in
// column 0 gives three rows whose first cells are A, B and C; other columns keep whatever
// setRowCount leaves.
void fillColumn(WorksheetGrid &grid, int column, const QStringList &cells)
{
    grid.setRowCount(int(cells.size()));
    for (int row = 0; row < cells.size(); ++row)
        grid.setCell(column, row, cells.at(row));
}

// Reads the stored data of a grid, as opposed to shownColumn, which reads what the view displays;
// tests compare both to catch a model and view that disagree.
QStringList columnOf(const WorksheetGrid &grid, int column)
{
    QStringList cells;
    for (int row = 0; row < grid.rowCount(); ++row)
        cells.append(grid.cell(column, row));
    return cells;
}

// What the grid on screen shows in a column.
QStringList shownColumn(const TfrmWorksheet &window, int column)
{
    QStringList cells;
    // Goes through the view's model, so the text is the display role, after any formatting the
    // window applies.
    const QAbstractItemModel *shown = window.StringGrid->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        cells.append(shown->index(row, column).data().toString());
    return cells;
}

// ReportError of the windows goes to the fake dialogs, as the main window's presenter sends it.
class ErrorRecorderForGui
{
public:
    // The lambda keeps a reference to dialogs, so the host that owns them must outlive this
    // recorder; cleanup therefore resets the recorder before the host.
    explicit ErrorRecorderForGui(FakeDialogs &dialogs)
        : m_scope([&dialogs](const ErrorReport &report) { dialogs.showReport(report); })
    { }

private:
    // Routing lasts as long as this member: once the recorder is destroyed, reports no longer go
    // to the fake dialogs.
    ScopedErrorPresenter m_scope;
};

} // namespace

// QtTest runs each private slot as a test, pairs every name_data slot with its test as a table of
// rows, and calls init and cleanup around each test so that every test gets a fresh host and
// window.
class TestWorksheetWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void accountingCategories();

    void insertOnRow1OfABC();
    void deleteOfTheLastRow();
    void deleteOfAMiddleRowShowsTheRowMovedUp();
    void deleteAnsweredNo();
    void insertAndAddWithoutRows_data();
    void insertAndAddWithoutRows();
    void clearWorksheetLeavesOneEmptyRow();
    void priorAndNextAtTheEnds();
    void navigatorKeysKeepThePendingEntry();
    void addAsksToSavePendingEntry();
    void newRowTakesTheTyping_data();
    void newRowTakesTheTyping();

    void kinAmount_data();
    void kinAmount();
    void kinFormsSummary();
    void leavingAFieldSavesTheWholePanel();
    void enterAndTabMoveThroughThePanel_data();
    void enterAndTabMoveThroughThePanel();
    void fillingThePanelIsNoEdit();
    void accountingDescriptionOnTwoLines();
    void accountingRowWithoutCategories();
    void clearCategoriesFromTheContextMenu();
    void timeSpent_data();
    void timeSpent();
    void unreadableValueRefused_data();
    void unreadableValueRefused();
    void refusedValueIsNeverLost();
    void textLongerThanPapersPrintRefused_data();
    void textLongerThanPapersPrintRefused();
    void clickIntoAFigureReplacesIt();
    void timeDateShownAsStored();
    void newTimeEntryShowsTheDefaultRate();
    void emptyRowShowsAsANewEntry();
    void longCellsShowWholeOnHover();
    void gridWithoutRows();

    void closingCopiesBackAndRecalculates();
    void closeBoxAsksForPendingEntry_data();
    void closeBoxAsksForPendingEntry();
    void failedRecalculationIsReportedAndTheWindowCloses();

    void exampleCaseScreens_data();
    void exampleCaseScreens();

private:
    // Creates the window of `kind` and shows it, active, as its modal run would.
    TfrmWorksheet &open(WorksheetKind kind);
    // dynamic_cast to a reference throws std::bad_cast when the created window is not of the
    // requested type, rather than returning null.
    template<typename Window>
    Window &openAs(WorksheetKind kind)
    {
        return dynamic_cast<Window &>(open(kind));
    }
    // Moves the focus from `control` to the grid, as a click on the grid does.
    void leave(QWidget *control);
    // Focuses the control, selects all of its text and types, so the keys replace the old value
    // instead of adding to it; only line edits and plain-text memos receive keys.
    void type(QWidget *control, const QString &text);

    // Created in init for each test; the window and the recorder both refer into it.
    std::unique_ptr<FakeWorksheetHost> m_host;
    // Set by open; reset first in cleanup, since the window holds the host.
    std::unique_ptr<TfrmWorksheet> m_window;
    std::unique_ptr<ErrorRecorderForGui> m_reports;
};

// Installs the application look only once, and only if no style sheet is set yet, so that fonts,
// sizes and geometry match the running program.
void TestWorksheetWindows::initTestCase()
{
    if (qApp->styleSheet().isEmpty())
        InstallApplicationLook(*qApp);
}

void TestWorksheetWindows::init()
{
    // The host comes first because the recorder binds to the host's fake dialogs.
    m_host = std::make_unique<FakeWorksheetHost>();
    m_reports = std::make_unique<ErrorRecorderForGui>(m_host->fakeDialogs);
}

void TestWorksheetWindows::cleanup()
{
    // The window goes before the check, so that anything it asks or reports while being destroyed
    // is recorded too.
    m_window.reset();
    if (m_host) {
        QVERIFY2(m_host->fakeDialogs.unexpected.isEmpty(),
            qPrintable(m_host->fakeDialogs.unexpected.join(u", ")));
    }
    // The recorder goes before the host because its lambda refers to the host's dialogs.
    m_reports.reset();
    m_host.reset();
}

TfrmWorksheet &TestWorksheetWindows::open(WorksheetKind kind)
{
    // A null parent makes the window top-level; ownership stays with m_window.
    m_window = CreateWorksheetWindow(kind, *m_host, nullptr);
    m_window->show();
    m_window->activateWindow();
    // Saves are driven by focus leaving a field, and focus changes only take effect in an active
    // window; when activation times out, the test runs on with a warning instead of failing here.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("The worksheet window did not become active; focus moves will not save.");
    return *m_window;
}

void TestWorksheetWindows::leave(QWidget *control)
{
    // Focusing the control first ensures there is a focus-out to leave; the move to the grid is
    // what makes the window save the panel.
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
    m_window->StringGrid->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), m_window->StringGrid);
}

void TestWorksheetWindows::type(QWidget *control, const QString &text)
{
    control->setFocus(Qt::TabFocusReason);
    // Any other kind of control only gets the focus and no keys.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->selectAll();
        QTest::keyClicks(memo, text);
    }
}

void TestWorksheetWindows::layout_data()
{
    // One row per window kind; the layout test reads these columns.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // An empty header marks a hidden column. The kin grid has 13 columns, with columns 1 to 9
    // hidden.
    QTest::addColumn<QStringList>("headers"); // empty: hidden
    // The width every visible column must have: 242 pixels for kin and accounting, 192 for time.
    QTest::addColumn<int>("shownWidth");
    // True when a click selects whole rows; the time grid is the only one that does not.
    QTest::addColumn<bool>("wholeRows");
    QTest::addColumn<QStringList>("captions"); // labels, boxes and group titles of the panel
    const QString hidden;
    QTest::newRow("kin") << int(WorksheetKind::Kin) << u"Kin/Claimant Worksheet"_s
                         << QSize(1000, 600)
                         << QStringList {u"Name"_s, hidden, hidden, hidden, hidden, hidden, hidden,
                                hidden, hidden, hidden, u"Wrongful Death"_s, u"Claims of Minors"_s,
                                u"Amount"_s}
                         << 242 << true
                         << QStringList {u" Kin/Claimant Information"_s,
                                u" Wrongful Death Forms "_s, u" Minor Claims Forms"_s, u" Amount"_s,
                                u"Name"_s, u"Address"_s, u"City/State/ZIP"_s, u"Relationship"_s,
                                u"Birth Date"_s, u"14.0 Kin"_s, u"14.0 Survivor"_s,
                                u"14.1 Waiver/Consent"_s, u"14.2 Judgment Entry"_s,
                                u"14.3 Distribution Report"_s, u"22.1 Waiver/Consent"_s};
    QTest::newRow("accounting") << int(WorksheetKind::Accounting) << u"Accounting Worksheet"_s
                                << QSize(1000, 600)
                                << QStringList {u"Description"_s, u"Wrongful Death"_s,
                                       u"Claims of Minors"_s, u"Amount"_s}
                                << 242 << true
                                << QStringList {u" Wrongful Death "_s, u"Minors/Adult Wards"_s,
                                       u"Description"_s, u"Amount Due"_s};
    QTest::newRow("time") << int(WorksheetKind::Time) << u"Time/Services Worksheet"_s
                          << QSize(800, 600)
                          << QStringList {u"Description"_s, u"Date of Service"_s,
                                 u"Time Spent (hrs)"_s, u"Hourly Rate"_s}
                          << 192 << false
                          << QStringList {u"Description of Service"_s, u"Date Rendered"_s,
                                 u"Time Spent (hrs)"_s, u"Hourly Rate"_s};
}

void TestWorksheetWindows::layout()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, headers);
    QFETCH(int, shownWidth);
    QFETCH(bool, wholeRows);
    QFETCH(QStringList, captions);

    TfrmWorksheet &window = open(WorksheetKind(kind));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), size);
    QVERIFY(window.isModal());

    QTableView *grid = window.StringGrid;
    // The column count must equal the header list: 13 for kin, 4 for the other two.
    QCOMPARE(grid->model()->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        const bool shown = !headers.at(column).isEmpty();
        QCOMPARE(grid->isColumnHidden(column), !shown);
        if (shown) {
            QCOMPARE(
                grid->model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
            QCOMPARE(grid->columnWidth(column), shownWidth);
        }
    }
    // Rows must be 32 pixels both as the default and in the first row actually laid out.
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 32);
    QCOMPARE(grid->rowHeight(0), 32);
    QCOMPARE(grid->selectionBehavior() == QAbstractItemView::SelectRows, wholeRows);
    // The grid is read-only; every change has to go through the entry panel.
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // From the top: the navigator, the entry panel, the grid.
    QVERIFY(window.grpNavigator->geometry().bottom() < window.pnlEntry->geometry().top());
    // The layout is stacked top to bottom, so each region must end above where the next begins.
    QVERIFY(window.pnlEntry->geometry().bottom() < grid->geometry().top());
    // The kin panel is 200 pixels high, the other two are 176.
    QCOMPARE(window.pnlEntry->height(), kind == int(WorksheetKind::Kin) ? 200 : 176);
    QCOMPARE(window.grpNavigator->title(), u" Navigator "_s);
    QStringList navigator;
    // The order of the list fixes the expected left-to-right order of the navigator buttons;
    // WithoutMnemonic drops the shortcut marker so plain captions can be compared.
    for (QPushButton *button :
        {window.btnFirst, window.btnPrior, window.btnNext, window.btnLast, window.btnInsert,
            window.btnDelete, window.btnAdd, window.btnClearWorksheet, window.btnCloseWorksheet})
        navigator.append(WithoutMnemonic(button->text()));
    QCOMPARE(navigator,
        QStringList({u"First"_s, u"Prior"_s, u"Next"_s, u"Last"_s, u"Insert"_s, u"Delete"_s,
            u"Add"_s, u"Clear Worksheet"_s, u"Close Worksheet"_s}));

    // Gathers every group title, label and check box caption in the panel; each expected caption
    // must appear, and extra captions are allowed.
    QStringList shown;
    for (QGroupBox *box : window.pnlEntry->findChildren<QGroupBox *>())
        shown.append(box->title());
    for (QLabel *label : window.pnlEntry->findChildren<QLabel *>())
        shown.append(WithoutMnemonic(label->text()));
    for (QCheckBox *box : window.pnlEntry->findChildren<QCheckBox *>())
        shown.append(WithoutMnemonic(box->text()));
    for (const QString &expected : captions)
        QVERIFY2(shown.contains(expected), qPrintable(expected));

    // Only the group titles and the column headers are bold; the captions inside the groups
    // are not.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        QVERIFY2(!button->font().bold(), qPrintable(button->objectName()));

    // Every control lies inside the window and inside its group.
    for (QWidget *child : window.findChildren<QWidget *>()) {
        // Children of the table view (its viewport, headers and scroll bars) and hidden widgets
        // are skipped; everything else must map to a rectangle inside the window.
        if (!child->isVisible() || qobject_cast<QTableView *>(child->parentWidget()))
            continue;
        const QRect inWindow(child->mapTo(&window, QPoint(0, 0)), child->size());
        QVERIFY2(window.rect().contains(inWindow), qPrintable(child->objectName()));
        // A control whose parent is a group box must also lie within that box's rectangle.
        if (auto *box = qobject_cast<QGroupBox *>(child->parentWidget()))
            QVERIFY2(box->rect().contains(child->geometry()), qPrintable(child->objectName()));
        // No caption is cut off.
        if (auto *push = qobject_cast<QPushButton *>(child))
            QVERIFY2(push->fontMetrics().horizontalAdvance(WithoutMnemonic(push->text())) + 8
                    <= push->width(),
                qPrintable(push->objectName()));
        else if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QLabel *>(child))
            QVERIFY2(child->sizeHint().width() <= child->width(), qPrintable(child->objectName()));
    }
}

void TestWorksheetWindows::accountingCategories()
{
    auto &window = openAs<TfrmAccountingWk>(WorksheetKind::Accounting);
    // Describes one radio button: the object name, the caption shown, the category text stored in
    // the grid, and the title of the group it sits in.
    struct Radio
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *category;
        const char16_t *group;
    };
    // Several captions differ from the stored category; the two Settlmt/Judgmt/Offer buttons store
    // "Gross Settlement" and "Settlement Offer", depending on the group.
    const Radio radios[] = {
        {u"rbtnSettlement", u"Settlmt/Judgmt/Offer", u"Gross Settlement", u" Wrongful Death "},
        {u"rbtnSuitExps", u"Suit Expenses", u"Suit Expenses", u" Wrongful Death "},
        {u"rbtnAttyFees", u"Attorney Fees", u"Attorney Fees", u" Wrongful Death "},
        {u"rbtnFuneralExps", u"Funeral/Burial Exps", u"Funeral/Burial Exps", u" Wrongful Death "},
        {u"rbtnFiduciaryFees", u"Fiduciary Fees", u"Fiduciary Fees", u" Wrongful Death "},
        {u"rbtnMedicalExps", u"Hosp/Med Exps", u"Hosp/Med Exps", u" Wrongful Death "},
        {u"rbtnSubrogation", u"Subrogation Claims", u"Subrogation", u" Wrongful Death "},
        {u"rbtnMC_Settlement", u"Settlmt/Judgmt/Offer", u"Settlement Offer", u"Minors/Adult Wards"},
        {u"rbtnMC_MedicalExps", u"Medical Expenses", u"Medical Expenses", u"Minors/Adult Wards"},
        {u"rbtnMC_SuitExps", u"Suit Expenses", u"Suit Expenses", u"Minors/Adult Wards"},
        {u"rbtnMC_AttyFees", u"Attorney Fees", u"Attorney Fees", u"Minors/Adult Wards"},
        {u"rbtnMC_LossOfSrvc", u"Loss of Service", u"Loss of Service", u"Minors/Adult Wards"},
        {u"rbtnMC_OtherExps", u"Other Expenses", u"Other Expenses", u"Minors/Adult Wards"},
    };
    // A new case has one row, so every button writes into row 0.
    WorksheetGrid &grid = m_host->grids.ASchedList;
    for (const Radio &radio : radios) {
        auto *button = qobject_cast<QRadioButton *>(window.button(QString::fromUtf16(radio.name)));
        QVERIFY2(button, qPrintable(QString::fromUtf16(radio.name)));
        QCOMPARE(WithoutMnemonic(button->text()), QString::fromUtf16(radio.caption));
        QCOMPARE(qobject_cast<QGroupBox *>(button->parentWidget())->title(),
            QString::fromUtf16(radio.group));
        // Checking the button and leaving it stores its category in its group's column.
        button->setChecked(true);
        leave(button);
        // The wrongful death group stores in column 1 and the minors group in column 2.
        const int column = QString::fromUtf16(radio.group) == u" Wrongful Death " ? 1 : 2;
        QCOMPARE(grid.cell(column, 0), QString::fromUtf16(radio.category));
    }
    // The two context menu actions that clear a whole group of categories.
    QCOMPARE(window.popClearWrongfulDeath->text(), u"Clear all wrongful death categories"_s);
    QCOMPARE(window.popClearMinorClaims->text(), u"Clear all claims of minors categories"_s);
}

void TestWorksheetWindows::insertOnRow1OfABC()
{
    // Starts from three named rows so that the move to row 1, the insert and the shifted rows can
    // be read off column 0.
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s, u"C"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QTest::mouseClick(window.btnNext, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), 1);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"B"_s);

    // Insert puts the empty row at the selected row, so B and C move down by one.
    QTest::mouseClick(window.btnInsert, Qt::LeftButton);
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"A"_s, QString(), u"B"_s, u"C"_s}));
    QCOMPARE(shownColumn(window, 0), QStringList({u"A"_s, QString(), u"B"_s, u"C"_s}));
    QCOMPARE(window.selectedRow(), 1);
    QCOMPARE(window.edit(u"edtName"_s)->text(), QString());
    // The kin window puts the focus on the name of the new row.
    QCOMPARE(QApplication::focusWidget(), window.edit(u"edtName"_s));
    // Only the window's grid changed.
    QCOMPARE(m_host->grids.KSchedList.rowCount(), 3);
}

// Checks that deleting the last row moves the selection to the new last row.
void TestWorksheetWindows::deleteOfTheLastRow()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s, u"C"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QTest::mouseClick(window.btnLast, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), 2);
    // Answers are queued before the click, because the question comes while the click is being
    // handled.
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    QTest::mouseClick(window.btnDelete, Qt::LeftButton);
    QCOMPARE(
        m_host->fakeDialogs.questions.last(), u"Do you want to delete/clear the selected row?"_s);
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"A"_s, u"B"_s}));
    QCOMPARE(shownColumn(window, 0), QStringList({u"A"_s, u"B"_s}));
    // Three rows less one leaves indexes 0 and 1, so the selection falls back to 1 and the panel
    // shows B.
    QCOMPARE(window.selectedRow(), 1);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"B"_s);
}

void TestWorksheetWindows::deleteOfAMiddleRowShowsTheRowMovedUp()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s, u"C"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // Navigate and DeleteClick are called directly, so the focus stays where it was and no save
    // happens on the way.
    window.Navigate(NavigatorMove::Next);
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    window.DeleteClick();
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"A"_s, u"C"_s}));
    QCOMPARE(window.selectedRow(), 1);
    // The panel shows C, so that leaving a field cannot write B's values over C.
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"C"_s);
    // The panel now holds C's values, so the save that leaving triggers writes C over C and
    // nothing changes.
    leave(window.edit(u"edtName"_s));
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"A"_s, u"C"_s}));
}

void TestWorksheetWindows::deleteAnsweredNo()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // With No, neither the rows nor the selection change.
    m_host->fakeDialogs.yesNoAnswers.enqueue(false);
    window.DeleteClick();
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"A"_s, u"B"_s}));
    QCOMPARE(window.selectedRow(), 0);
}

// Runs the same test for Insert and for Add on a grid with no rows.
void TestWorksheetWindows::insertAndAddWithoutRows_data()
{
    QTest::addColumn<bool>("insert");
    QTest::newRow("insert") << true;
    QTest::newRow("add") << false;
}

void TestWorksheetWindows::insertAndAddWithoutRows()
{
    QFETCH(bool, insert);
    // With no rows there is nothing to select, which is why selectedRow reports -1.
    m_host->grids.ASchedList.setRowCount(0);
    TfrmWorksheet &window = open(WorksheetKind::Accounting);
    QCOMPARE(window.selectedRow(), -1);
    QTest::mouseClick(insert ? window.btnInsert : window.btnAdd, Qt::LeftButton);
    QCOMPARE(window.rows().rowCount(), 1);
    // Either command creates one row of four empty cells, one per accounting column, selects it
    // and enables the panel.
    QCOMPARE(window.rows().row(0), QStringList(4));
    QCOMPARE(window.StringGrid->model()->rowCount(), 1);
    QCOMPARE(window.selectedRow(), 0);
    QVERIFY(window.pnlEntry->isEnabled());
}

void TestWorksheetWindows::clearWorksheetLeavesOneEmptyRow()
{
    WorksheetGrid &grid = m_host->grids.TSchedList;
    fillColumn(grid, 0, {u"Call"_s, u"Letter"_s, u"Filing"_s});
    // Gives the second row a stored rate, so that the two grids would differ if Clear changed
    // anything.
    grid.setCell(3, 1, u"$150.00"_s);
    m_host->hourlyRate = 200;
    TfrmWorksheet &window = open(WorksheetKind::Time);

    m_host->fakeDialogs.yesNoAnswers.enqueue(false);
    QTest::mouseClick(window.btnClearWorksheet, Qt::LeftButton);
    // Answered No, the window's rows stay exactly equal to the case grid.
    QCOMPARE(window.rows(), grid);
    // Clicked, the button took the focus from the first field, which saved the panel.
    QVERIFY(m_host->modified);
    // Reset so that the second part shows that Clear itself does not mark the case modified.
    m_host->modified = false;

    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    QTest::mouseClick(window.btnClearWorksheet, Qt::LeftButton);
    QCOMPARE(
        m_host->fakeDialogs.questions.last(), u"Do you want to delete/clear the entire table?"_s);
    // Clearing leaves one row of four empty cells rather than none, so the panel still has a row
    // to edit.
    QCOMPARE(window.rows().rowCount(), 1);
    QCOMPARE(window.rows().row(0), QStringList(4));
    QCOMPARE(window.StringGrid->model()->rowCount(), 1);
    QCOMPARE(shownColumn(window, 0), QStringList {QString()});
    QCOMPARE(window.selectedRow(), 0);
    QCOMPARE(window.memo(u"memDescription"_s)->toPlainText(), QString());
    // The one empty row counts as a new entry, so the rate field shows the host's default of 200
    // in its own two-space padded form.
    QCOMPARE(window.edit(u"edtHourlyRate"_s)->text(), u"  200.00"_s);
    // The case follows only when the window saves or closes.
    QCOMPARE(grid.rowCount(), 3);
    QVERIFY(!m_host->modified);
}

// Moving past either end keeps the selection in place and asks nothing.
void TestWorksheetWindows::priorAndNextAtTheEnds()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s, u"C"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QTest::mouseClick(window.btnPrior, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), 0);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"A"_s);
    QTest::mouseClick(window.btnLast, Qt::LeftButton);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"C"_s);
    QTest::mouseClick(window.btnNext, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), 2);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"C"_s);
    QTest::mouseClick(window.btnFirst, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), 0);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"A"_s);
    // A click on a row of the grid selects it too.
    const QRect cell = window.StringGrid->visualRect(window.StringGrid->model()->index(1, 0));
    // Clicking in the viewport at the centre of row 1's rectangle selects that row, just as the
    // navigator does.
    QTest::mouseClick(window.StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(window.selectedRow(), 1);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"B"_s);
    // A click below the last row keeps the selection where it is, shown.
    QTest::mouseClick(window.StringGrid->viewport(), Qt::LeftButton, {},
        QPoint(cell.center().x(), window.StringGrid->viewport()->height() - 4));
    QCOMPARE(window.selectedRow(), 1);
    // The row must stay visibly selected, not only recorded as selected.
    QVERIFY(window.StringGrid->selectionModel()->isRowSelected(1, QModelIndex()));
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"B"_s);
    QVERIFY(m_host->fakeDialogs.questions.isEmpty());
}

void TestWorksheetWindows::navigatorKeysKeepThePendingEntry()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s, u"C"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // Typed, and the navigator pressed by its Alt key: the focus never leaves the field.
    type(window.edit(u"edtName"_s), u"Anna"_s);
    QVERIFY(!window.btnLast->shortcut().isEmpty());
    // The key sequence goes to the window, so the shortcut fires while the name field keeps the
    // focus.
    QTest::keySequence(window.windowHandle(), window.btnLast->shortcut());
    // QTRY_COMPARE waits because the shortcut acts only once the event loop processes it.
    QTRY_COMPARE(window.selectedRow(), 2);
    // The typed name reached row 0 before the move, and no question was asked, unlike Add and
    // Insert.
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"Anna"_s, u"B"_s, u"C"_s}));
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"C"_s);
    QVERIFY(m_host->modified);
    QVERIFY(m_host->fakeDialogs.questions.isEmpty());
}

void TestWorksheetWindows::addAsksToSavePendingEntry()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // Typed, and the focus has not left the field yet.
    type(window.edit(u"edtName"_s), u"Anna"_s);
    // The edit marks the panel pending until it is saved or dropped.
    QVERIFY(window.WorksheetNeedsUpdating);
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    window.AddClick();
    QCOMPARE(m_host->fakeDialogs.questions,
        QStringList {u"Do you want to save this entry to the table?"_s});
    // Yes saved Anna into row 0, then the empty row was appended.
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"Anna"_s, QString()}));
    // The case grid received the save before the new row was added, so it holds one row; the added
    // row reaches it only through a later save or close.
    QCOMPARE(columnOf(m_host->grids.KSchedList, 0), QStringList {u"Anna"_s});
    // Add selects the appended row.
    QCOMPARE(window.selectedRow(), 1);
    QVERIFY(!window.WorksheetNeedsUpdating);

    // Answered No, the typed name is dropped and the panel shows the new row.
    type(window.edit(u"edtName"_s), u"Ben"_s);
    m_host->fakeDialogs.yesNoAnswers.enqueue(false);
    window.InsertClick();
    // Insert at row 1 places a new empty row there and pushes the former row 1, still empty, down
    // to index 2.
    QCOMPARE(columnOf(window.rows(), 0), QStringList({u"Anna"_s, QString(), QString()}));
    QVERIFY(!window.WorksheetNeedsUpdating);
}

void TestWorksheetWindows::newRowTakesTheTyping_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("command");
    // Each kind yields two rows, one per command, six in all, named like "kin, Add".
    for (const auto &[kind, name] :
        {std::pair {WorksheetKind::Kin, "kin"}, std::pair {WorksheetKind::Accounting, "accounting"},
            std::pair {WorksheetKind::Time, "time"}}) {
        QTest::addRow("%s, Add", name) << int(kind) << u"btnAdd"_s;
        QTest::addRow("%s, Insert", name) << int(kind) << u"btnInsert"_s;
    }
}

void TestWorksheetWindows::newRowTakesTheTyping()
{
    // After Add or Insert the new row's first field has the focus: what the user types next is
    // its entry, and a space does not press the command again.
    QFETCH(int, kind);
    QFETCH(QString, command);
    TfrmWorksheet &window = open(WorksheetKind(kind));
    // The button is found by object name, so the same test body drives either command.
    auto *button = window.findChild<QPushButton *>(command);
    QTest::mouseClick(button, Qt::LeftButton);
    // The window's design names its first field, which differs by kind.
    QWidget *first = window.entryControl(QString::fromUtf16(window.design().firstField));
    QCOMPARE(QApplication::focusWidget(), first);
    // The text contains spaces, which would press the button again if it still had the focus; a
    // row count of exactly 2 shows it did not.
    QTest::keyClicks(QApplication::focusWidget(), u"Call with the insurer"_s);
    QCOMPARE(window.rows().rowCount(), 2);
    // From the one starting row, Add appends at index 1, while Insert puts the new row before the
    // selected row 0.
    QCOMPARE(window.selectedRow(), command == u"btnAdd" ? 1 : 0);
}

void TestWorksheetWindows::kinAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Typed figures are stored with a dollar sign, thousands grouping and two decimals.
    QTest::newRow("1234.5") << u"1234.5"_s << u"$1,234.50"_s;
    // An empty field stays empty; it does not become zero.
    QTest::newRow("empty") << QString() << QString();
    // Parentheses are read as a negative amount, with the minus sign placed after the dollar sign.
    QTest::newRow("parentheses") << u"(200)"_s << u"$-200.00"_s;
    // However the amount is typed, it is stored in one form.
    QTest::newRow("dollar, blank, grouping") << u"$ 500,000"_s << u"$500,000.00"_s;
    QTest::newRow("seven figures") << u" 1500000 "_s << u"$1,500,000.00"_s;
}

void TestWorksheetWindows::kinAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QLineEdit *amount = window.edit(u"edtAmount"_s);
    type(amount, typed);
    leave(amount);
    // Column 12 is the Amount column, the last of the kin grid's 13 columns.
    QCOMPARE(window.rows().cell(12, 0), stored);
    QCOMPARE(m_host->grids.KSchedList.cell(12, 0), stored);
    QCOMPARE(amount->text(), stored);
    // The same text must appear in the window's rows, the case grid, the field itself and the grid
    // view.
    QCOMPARE(shownColumn(window, 12), QStringList {stored});
    QVERIFY(m_host->modified);
    // A value that is read correctly reports no error.
    QVERIFY(m_host->fakeDialogs.reportedCodes.isEmpty());
}

void TestWorksheetWindows::kinFormsSummary()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"Anna"_s, u"Ben"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    window.button(u"cbx14_0Survivor"_s)->setChecked(true);
    window.button(u"cbx14_2"_s)->setChecked(true);
    window.button(u"cbx22_1"_s)->setChecked(true);
    // Leaving one box saves all three, since a save takes the whole panel.
    leave(window.button(u"cbx14_2"_s));
    const QStringList row = m_host->grids.KSchedList.row(0);
    // Columns 5 to 11 hold the forms: Survivor puts X in column 6, 14.2 in column 8, 22.1 in
    // column 11, and column 10 receives the summary text built from the checked wrongful death
    // forms.
    QCOMPARE(row.mid(5, 7),
        QStringList({QString(), u"X"_s, QString(), u"X"_s, QString(), u" 14.0S 14.2"_s, u"X"_s}));
    // Only Anna's row has a summary; Ben's row stays empty.
    QCOMPARE(shownColumn(window, 10), QStringList({u" 14.0S 14.2"_s, QString()}));

    // The boxes follow the selected row.
    window.Navigate(NavigatorMove::Next);
    for (const QString &name : {u"cbx14_0Kin"_s, u"cbx14_0Survivor"_s, u"cbx14_1"_s, u"cbx14_2"_s,
             u"cbx14_3"_s, u"cbx22_1"_s})
        QVERIFY2(!window.button(name)->isChecked(), qPrintable(name));
    // Going back must restore exactly the three boxes that were saved, and not Kin.
    window.Navigate(NavigatorMove::Prior);
    QVERIFY(window.button(u"cbx14_0Survivor"_s)->isChecked());
    QVERIFY(window.button(u"cbx14_2"_s)->isChecked());
    QVERIFY(window.button(u"cbx22_1"_s)->isChecked());
    QVERIFY(!window.button(u"cbx14_0Kin"_s)->isChecked());
}

void TestWorksheetWindows::leavingAFieldSavesTheWholePanel()
{
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    const QStringList typed {
        u"Anna Smith"_s, u"12 Elm St"_s, u"Columbus, OH 43215"_s, u"Daughter"_s, u"4/1/1990"_s};
    const QStringList names {
        u"edtName"_s, u"edtAddress"_s, u"edtCity"_s, u"edtRelationship"_s, u"edtBirthDate"_s};
    // Each type() moves the focus into the next field, and that focus-out saves the previous one.
    for (int i = 0; i < names.size(); ++i)
        type(window.edit(names.at(i)), typed.at(i));
    // Tab from field to field saved at each exit; the last one saves when the focus leaves it.
    leave(window.edit(u"edtBirthDate"_s));
    // Columns 0 to 4 of the row hold the five fields in panel order.
    QCOMPARE(m_host->grids.KSchedList.row(0).mid(0, 5), typed);
    QCOMPARE(shownColumn(window, 0), QStringList {u"Anna Smith"_s});

    // Leaving a field without typing still saves the panel and marks the case modified.
    m_host->modified = false;
    // City is entered and left with nothing typed, yet the save still calls setModified(true).
    leave(window.edit(u"edtCity"_s));
    QVERIFY(m_host->modified);
    QCOMPARE(m_host->grids.KSchedList.row(0).mid(0, 5), typed);
}

// The same walk is checked for every kind of window.
void TestWorksheetWindows::enterAndTabMoveThroughThePanel_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kin") << int(WorksheetKind::Kin);
    QTest::newRow("accounting") << int(WorksheetKind::Accounting);
    QTest::newRow("time") << int(WorksheetKind::Time);
}

void TestWorksheetWindows::enterAndTabMoveThroughThePanel()
{
    QFETCH(int, kind);
    TfrmWorksheet &window = open(WorksheetKind(kind));
    QStringList expected;
    QList<int> radioGroupsVisited;
    // The expected order is the design's own list of controls, followed by the grid and the nine
    // navigator buttons.
    for (const EntryControl &control : window.design().controls) {
        // Tab enters a group of radio buttons once; the arrow keys move inside it.
        if (control.kind == EntryControlKind::RadioButton) {
            // Only the first button of each radio group is counted, because Tab enters an
            // exclusive group once.
            if (radioGroupsVisited.contains(control.group))
                continue;
            radioGroupsVisited.append(control.group);
        }
        expected.append(QString::fromUtf16(control.name));
    }
    expected << u"StringGrid"_s << u"btnFirst"_s << u"btnPrior"_s << u"btnNext"_s << u"btnLast"_s
             << u"btnInsert"_s << u"btnDelete"_s << u"btnAdd"_s << u"btnClearWorksheet"_s
             << u"btnCloseWorksheet"_s;
    // The window opens on its first field; Tab walks the panel in reading order, then the grid
    // and the commands.
    QStringList visited;
    // Records the focused widget and then presses Tab, exactly once per expected stop.
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);

    // Enter in a one-line field moves on, and the field is saved on the way.
    const QString firstEdit = kind == int(WorksheetKind::Kin) ? u"edtName"_s
        : kind == int(WorksheetKind::Accounting)              ? u"edtAmountDue"_s
                                                              : u"edtTimeSpent"_s;
    type(window.edit(firstEdit), u"12"_s);
    // Return must move the focus on and leave the dialog open rather than triggering a default
    // button, and the row must then contain the typed "12".
    QTest::keyClick(window.edit(firstEdit), Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() != window.edit(firstEdit));
    QVERIFY(!window.isHidden());
    QVERIFY(window.rows().row(0).join(QString()).contains(u"12"_s));
    // In the memo, Enter starts a new line.
    if (QPlainTextEdit *memo = window.memo(u"memDescription"_s)) {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
    }
}

void TestWorksheetWindows::fillingThePanelIsNoEdit()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"A"_s, u"B"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // After opening, the window must be out of its creation phase and hold no pending edit.
    QVERIFY(!window.CreationFlag);
    QVERIFY(!window.WorksheetNeedsUpdating);
    QCOMPARE(QApplication::focusWidget(), window.edit(u"edtName"_s));
    // Refilling the panel on navigation must not count as an edit.
    window.Navigate(NavigatorMove::Next);
    QVERIFY(!window.WorksheetNeedsUpdating);
    // Checking a box is a user edit, so the panel becomes pending.
    window.button(u"cbx14_1"_s)->setChecked(true);
    QVERIFY(window.WorksheetNeedsUpdating);
}

void TestWorksheetWindows::accountingDescriptionOnTwoLines()
{
    fillColumn(m_host->grids.ASchedList, 0, {QString(), u"Other"_s});
    TfrmWorksheet &window = open(WorksheetKind::Accounting);
    QPlainTextEdit *memo = window.memo(u"memDescription"_s);
    memo->setFocus();
    // Keys are typed directly into the memo, not through type(), so nothing is selected and
    // replaced.
    QTest::keyClicks(memo, u"St. Mary's Hospital"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"Emergency care"_s);
    leave(memo);
    // The line break is stored as " | ", so the grid cell stays on one line.
    QCOMPARE(m_host->grids.ASchedList.cell(0, 0), u"St. Mary's Hospital | Emergency care"_s);

    window.Navigate(NavigatorMove::Next);
    QCOMPARE(memo->toPlainText(), u"Other"_s);
    window.Navigate(NavigatorMove::Prior);
    // Loaded back into the panel, " | " turns into a line break again, giving two blocks.
    QCOMPARE(memo->toPlainText(), u"St. Mary's Hospital\nEmergency care"_s);
    QCOMPARE(memo->document()->blockCount(), 2);
}

void TestWorksheetWindows::accountingRowWithoutCategories()
{
    WorksheetGrid &grid = m_host->grids.ASchedList;
    // Row 0 has a description and one category in each group; row 1 has only a description.
    grid.setRowCount(2);
    grid.setCell(0, 0, u"Settlement"_s);
    grid.setCell(1, 0, u"Gross Settlement"_s);
    grid.setCell(2, 0, u"Settlement Offer"_s);
    grid.setCell(0, 1, u"Filing fee"_s);
    TfrmWorksheet &window = open(WorksheetKind::Accounting);
    QVERIFY(window.button(u"rbtnSettlement"_s)->isChecked());
    QVERIFY(window.button(u"rbtnMC_Settlement"_s)->isChecked());

    // A row without categories must leave every radio button unchecked, not keep row 0's choices.
    window.Navigate(NavigatorMove::Next);
    for (QRadioButton *radio : window.pnlEntry->findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    // Saving such a row keeps both category cells empty.
    leave(window.edit(u"edtAmountDue"_s));
    QCOMPARE(grid.cell(1, 1), QString());
    QCOMPARE(grid.cell(2, 1), QString());

    // A cell that is no category of its group checks no button.
    grid.setCell(1, 1, u"Loss of Service"_s);
    // LoadStringGrid re-reads the case grid and RowToPanel refills the panel, so the panel
    // reflects the cell changed behind the window.
    window.LoadStringGrid();
    window.RowToPanel();
    for (QRadioButton *radio : window.pnlEntry->findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
}

void TestWorksheetWindows::clearCategoriesFromTheContextMenu()
{
    WorksheetGrid &grid = m_host->grids.ASchedList;
    // Row 0 holds Attorney Fees in both category columns, so each group starts with one checked
    // button.
    grid.setCell(1, 0, u"Attorney Fees"_s);
    grid.setCell(2, 0, u"Attorney Fees"_s);
    auto &window = openAs<TfrmAccountingWk>(WorksheetKind::Accounting);
    QVERIFY(window.button(u"rbtnAttyFees"_s)->isChecked());
    QVERIFY(window.button(u"rbtnMC_AttyFees"_s)->isChecked());

    // Every button of both groups, and the groups themselves, offer the menu.
    for (QRadioButton *radio : window.pnlEntry->findChildren<QRadioButton *>())
        QCOMPARE(radio->contextMenuPolicy(), Qt::CustomContextMenu);

    // Clearing one group leaves the other group's button checked and marks the panel pending.
    window.popClearWrongfulDeath->trigger();
    QVERIFY(!window.button(u"rbtnAttyFees"_s)->isChecked());
    QVERIFY(window.button(u"rbtnMC_AttyFees"_s)->isChecked());
    QVERIFY(window.WorksheetNeedsUpdating);
    // Leaving the memo saves the panel, writing the cleared category as an empty cell.
    leave(window.memo(u"memDescription"_s));
    QCOMPARE(grid.cell(1, 0), QString());
    QCOMPARE(grid.cell(2, 0), u"Attorney Fees"_s);

    window.popClearMinorClaims->trigger();
    leave(window.memo(u"memDescription"_s));
    QCOMPARE(grid.cell(2, 0), QString());

    // After clearing, a click checks one button again and the group stays exclusive.
    window.button(u"rbtnSuitExps"_s)->click();
    window.button(u"rbtnAttyFees"_s)->click();
    QVERIFY(!window.button(u"rbtnSuitExps"_s)->isChecked());
}

void TestWorksheetWindows::timeSpent_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");
    // The stored form is grouped, "1,234.00", while the field shows "1234.00" without grouping.
    QTest::newRow("1234") << u"1234"_s << u"1,234.00"_s << u"1234.00"_s;
    QTest::newRow("1.5") << u"1.5"_s << u"1.50"_s << u"1.50"_s;
    // An empty field is stored as 0.00.
    QTest::newRow("empty") << QString() << u"0.00"_s << u"0.00"_s;
}

void TestWorksheetWindows::timeSpent()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);
    TfrmWorksheet &window = open(WorksheetKind::Time);
    QLineEdit *spent = window.edit(u"edtTimeSpent"_s);
    type(spent, typed);
    leave(spent);
    QCOMPARE(m_host->grids.TSchedList.cell(2, 0), stored);
    QCOMPARE(spent->text(), shownAgain);
    // Saved again unchanged, the value stays.
    leave(spent);
    QCOMPARE(m_host->grids.TSchedList.cell(2, 0), stored);
    QVERIFY(m_host->fakeDialogs.reportedCodes.isEmpty());
}

void TestWorksheetWindows::unreadableValueRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("stored");
    const auto kin = int(WorksheetKind::Kin);
    const auto time = int(WorksheetKind::Time);
    // Letters O in place of zeros make the text unreadable as an amount.
    QTest::newRow("kin amount, letter O")
        << kin << u"edtAmount"_s << u"15O,OOO"_s
        << u"Amount: \"15O,OOO\" is not an amount. Type the amount in figures, for example "
           "1,500.00."_s
        << u"150,000"_s << u"$150,000.00"_s;
    QTest::newRow("kin amount in words")
        << kin << u"edtAmount"_s << u"five hundred thousand"_s
        << u"Amount: \"five hundred thousand\" is not an amount. Type the amount in figures, for "
           "example 1,500.00."_s
        << u"500000"_s << u"$500,000.00"_s;
    // February 30 does not exist, so the date is refused even though its form is right.
    QTest::newRow("kin birth date that does not exist")
        << kin << u"edtBirthDate"_s << u"2/30/1990"_s
        << u"Birth Date: there is no date \"2/30/1990\" (month/day/year). Type the date as "
           "month/day/year, for example 3/15/2024."_s
        << u"2/28/1990"_s << u"2/28/1990"_s;
    // The corrected text includes a dollar sign and grouping and is still accepted.
    QTest::newRow("accounting amount")
        << int(WorksheetKind::Accounting) << u"edtAmountDue"_s << u"15O,OOO"_s
        << u"Amount Due: \"15O,OOO\" is not an amount. Type the amount in figures, for example "
           "1,500.00."_s
        << u"$150,000"_s << u"$150,000.00"_s;
    QTest::newRow("time spent in words")
        << time << u"edtTimeSpent"_s << u"one hour"_s
        << u"Time Spent (hrs): \"one hour\" is not a number of hours. Type the hours in figures, "
           "for example 1.5."_s
        << u"1"_s << u"1.00"_s;
    QTest::newRow("date of service that does not exist")
        << time << u"edtDate"_s << u"13/45/2024"_s
        << u"Date Rendered: there is no date \"13/45/2024\" (month/day/year). Type the date as "
           "month/day/year, for example 3/15/2024."_s
        << u"12/4/2024"_s << u"12/4/2024"_s;
    // An hourly rate above 999,999,999.99 is refused as too large to print.
    QTest::newRow("hourly rate too large")
        << time << u"edtHourlyRate"_s << u"$2,000,000,000"_s
        << u"Hourly Rate: \"$2,000,000,000\" is more than the papers can print. Type at most "
           "999,999,999.99."_s
        << u"250"_s << u"$250.00"_s;
}

void TestWorksheetWindows::unreadableValueRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, corrected);
    QFETCH(QString, stored);
    TfrmWorksheet &window = open(WorksheetKind(kind));
    int column = -1;
    // Finds the grid column that the field under test writes to, through the window's design.
    for (const WorksheetColumn &entry : window.design().columns) {
        if (entry.control && QString::fromUtf16(entry.control) == field)
            column = entry.index;
    }
    QLineEdit *edit = window.edit(field);
    // Entering the field saved the panel as it was.
    edit->setFocus(Qt::TabFocusReason);
    const WorksheetGrid before = m_host->grids.grid(WorksheetKind(kind));
    m_host->modified = false;
    type(edit, typed);
    // Moving to the grid is the attempt to leave the field that the window refuses.
    window.StringGrid->setFocus(Qt::TabFocusReason);

    // Refused where it was typed: marked, the user told, the text kept, the focus back in it,
    // and nothing stored.
    QCOMPARE(m_host->fakeDialogs.warnings, QStringList {message});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), typed);
    // The refused field is marked through a dynamic property and a tooltip that repeats the
    // message.
    QVERIFY(edit->property("entryRefused").toBool());
    QCOMPARE(edit->toolTip(), message);
    QCOMPARE(m_host->grids.grid(WorksheetKind(kind)), before);
    QVERIFY(!m_host->modified);
    // The entry stays pending while it is refused.
    QVERIFY(window.WorksheetNeedsUpdating);

    // Leaving it again unchanged keeps it refused; the user has read the message once.
    window.StringGrid->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);
    // A second attempt to leave takes the focus back again but shows no further warning.
    QCOMPARE(m_host->fakeDialogs.warnings.size(), 1);

    // Corrected, it is stored and the mark goes.
    type(edit, corrected);
    // Typing the corrected text clears the mark even before the field is left.
    QVERIFY(!edit->property("entryRefused").toBool());
    leave(edit);
    QCOMPARE(m_host->grids.grid(WorksheetKind(kind)).cell(column, 0), stored);
    QVERIFY(m_host->modified);
    QCOMPARE(m_host->fakeDialogs.warnings.size(), 1);
    QVERIFY(m_host->fakeDialogs.reportedCodes.isEmpty());
}

void TestWorksheetWindows::refusedValueIsNeverLost()
{
    fillColumn(m_host->grids.KSchedList, 0, {u"Anna"_s, u"Ben"_s});
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QLineEdit *amount = window.edit(u"edtAmount"_s);
    // "lots" is not an amount, so leaving the field is refused.
    type(amount, u"lots"_s);
    window.StringGrid->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_host->fakeDialogs.warnings.size(), 1);

    // Nothing replaces the panel while it holds the refused text: not the navigator, not a
    // click on another row, not Add or Insert answered Yes, not closing answered Yes.
    window.Navigate(NavigatorMove::Next);
    QCOMPARE(window.selectedRow(), 0);
    // Setting the current index is the programmatic equivalent of clicking row 1, and it is
    // refused too.
    window.StringGrid->setCurrentIndex(window.StringGrid->model()->index(1, 0));
    QCOMPARE(window.selectedRow(), 0);
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    window.AddClick();
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    window.InsertClick();
    // Two rows still, so neither Add nor Insert created a row.
    QCOMPARE(window.rows().rowCount(), 2);
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    // close() returns false when the close event is refused; the window stays open and the host is
    // not recalculated.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!window.hasClosed());
    QCOMPARE(amount->text(), u"lots"_s);
    QCOMPARE(window.edit(u"edtName"_s)->text(), u"Anna"_s);
    // The panel still shows the refused text on the same row, and the focus is back in it.
    QCOMPARE(QApplication::focusWidget(), amount);
    QCOMPARE(m_host->grids.KSchedList.cell(12, 0), QString());
    QCOMPARE(m_host->recalculations, 0);

    // Answered No, the user gives the entry up and the window closes.
    m_host->fakeDialogs.yesNoAnswers.enqueue(false);
    // The refused entry is dropped, so the closing path goes on to copy back and recalculate once.
    QVERIFY(window.close());
    QVERIFY(window.hasClosed());
    QCOMPARE(m_host->grids.KSchedList.cell(12, 0), QString());
    QCOMPARE(m_host->recalculations, 1);
    QCOMPARE(m_host->fakeDialogs.warnings.size(), 1);
}

void TestWorksheetWindows::textLongerThanPapersPrintRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QString>("message");
    // 283 characters fit for the kin name and 5254 for the descriptions; the message repeats the
    // limit and the count with thousands grouping.
    QTest::newRow("kin name") << int(WorksheetKind::Kin) << u"edtName"_s << 283
                              << u"Name: at most 283 characters fit on a court paper; the text "
                                 "has 284."_s;
    QTest::newRow("accounting description")
        << int(WorksheetKind::Accounting) << u"memDescription"_s << 5254
        << u"Description: at most 5,254 characters fit on a court paper; the text has 5,255."_s;
    QTest::newRow("time description")
        << int(WorksheetKind::Time) << u"memDescription"_s << 5254
        << u"Description of Service: at most 5,254 characters fit on a court paper; the text "
           "has 5,255."_s;
}

void TestWorksheetWindows::textLongerThanPapersPrintRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(int, longest);
    QFETCH(QString, message);
    TfrmWorksheet &window = open(WorksheetKind(kind));
    QWidget *control = window.entryControl(field);
    // Setting the text directly writes the whole string at once instead of typing thousands of
    // keys.
    const auto setText = [control](const QString &text) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(text);
        else
            qobject_cast<QPlainTextEdit *>(control)->setPlainText(text);
    };
    control->setFocus(Qt::TabFocusReason);
    // longest copies of x plus one y, one character over the limit; for the kin name that is 284.
    const QString tooLong = QString(longest, u'x') + u'y';
    setText(tooLong);
    window.StringGrid->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_host->fakeDialogs.warnings, QStringList {message});
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(control->property("entryRefused").toBool());
    // Column 0 is the name for kin and the description for the other two, so it is the cell this
    // field fills.
    QCOMPARE(window.rows().cell(0, 0), QString());

    // At the limit it is taken whole.
    setText(tooLong.left(longest));
    QVERIFY(!control->property("entryRefused").toBool());
    leave(control);
    QCOMPARE(window.rows().cell(0, 0), tooLong.left(longest));
    QCOMPARE(m_host->fakeDialogs.warnings.size(), 1);
}

void TestWorksheetWindows::clickIntoAFigureReplacesIt()
{
    // Leaving the description stores the new entry, and its time spent comes back as 0.00; a
    // click into that field and a figure typed must give the figure, not "0.750.00" read as 0.
    TfrmWorksheet &window = open(WorksheetKind::Time);
    type(window.memo(u"memDescription"_s), u"Letter to the insurer"_s);
    QLineEdit *spent = window.edit(u"edtTimeSpent"_s);
    // The click comes from leaving the memo, which saves the new entry and refills the field with
    // 0.00.
    QTest::mouseClick(spent, Qt::LeftButton, {}, QPoint(4, spent->height() / 2));
    QCOMPARE(QApplication::focusWidget(), spent);
    QCOMPARE(spent->text(), u"0.00"_s);
    // QTRY waits for the select-all on entry, so the typed figure replaces 0.00.
    QTRY_COMPARE(spent->selectedText(), u"0.00"_s);
    QTest::keyClicks(spent, u"0.75"_s);
    leave(spent);
    QCOMPARE(m_host->grids.TSchedList.cell(2, 0), u"0.75"_s);
}

void TestWorksheetWindows::timeDateShownAsStored()
{
    // A date typed with hyphens keeps them: the panel shows the cell as stored, so saving the
    // row again cannot change it.
    fillColumn(m_host->grids.TSchedList, 1, {u"03-15-2024"_s});
    TfrmWorksheet &window = open(WorksheetKind::Time);
    QCOMPARE(window.edit(u"edtDate"_s)->text(), u"03-15-2024"_s);
    // Saving the row again must store the date exactly as it was shown.
    leave(window.edit(u"edtDate"_s));
    QCOMPARE(m_host->grids.TSchedList.cell(1, 0), u"03-15-2024"_s);
}

void TestWorksheetWindows::newTimeEntryShowsTheDefaultRate()
{
    m_host->hourlyRate = 150;
    fillColumn(m_host->grids.TSchedList, 0, {u"Call"_s});
    TfrmWorksheet &window = open(WorksheetKind::Time);
    // Add gives a new row, whose rate field shows the default in its padded form.
    QTest::mouseClick(window.btnAdd, Qt::LeftButton);
    QLineEdit *rate = window.edit(u"edtHourlyRate"_s);
    // Two leading spaces mark the default that has not been saved yet.
    QCOMPARE(rate->text(), u"  150.00"_s);
    type(window.memo(u"memDescription"_s), u"Letter to insurer"_s);
    leave(window.memo(u"memDescription"_s));
    // The rate is stored in the money format although the focus never left its field, so the
    // column reads alike in every row.
    QCOMPARE(m_host->grids.TSchedList.row(1),
        QStringList({u"Letter to insurer"_s, QString(), u"0.00"_s, u"$150.00"_s}));
    // After the save the field shows the stored text.
    QCOMPARE(rate->text(), u"$150.00"_s);
    // The first row, "Call", has no rate and shows none; only the new row shows the rate.
    QCOMPARE(shownColumn(window, 3), (QStringList {QString(), u"$150.00"_s}));
}

void TestWorksheetWindows::emptyRowShowsAsANewEntry()
{
    // The one empty row of a new case is the first entry still to be made.
    m_host->hourlyRate = 150;
    TfrmWorksheet &window = open(WorksheetKind::Time);
    QLineEdit *rate = window.edit(u"edtHourlyRate"_s);
    QCOMPARE(rate->text(), u"  150.00"_s);
    // Showing the default rate in a new entry is not an edit.
    QVERIFY(!window.WorksheetNeedsUpdating);
    type(window.memo(u"memDescription"_s), u"Intake"_s);
    leave(window.memo(u"memDescription"_s));
    QCOMPARE(m_host->grids.TSchedList.row(0),
        QStringList({u"Intake"_s, QString(), u"0.00"_s, u"$150.00"_s}));

    // A row with anything in it shows what it holds, an empty rate included.
    m_host->grids.TSchedList.setRowCount(2);
    m_host->grids.TSchedList.setCell(1, 1, u"6/3/2024"_s);
    // Re-reads the case grid so that the window sees the second row.
    window.LoadStringGrid();
    window.Navigate(NavigatorMove::Last);
    QCOMPARE(window.selectedRow(), 1);
    // A row with content shows its empty rate as empty, with no default filled in.
    QCOMPARE(rate->text(), QString());
    QCOMPARE(window.edit(u"edtDate"_s)->text(), u"6/3/2024"_s);
}

void TestWorksheetWindows::longCellsShowWholeOnHover()
{
    fillColumn(m_host->grids.ASchedList, 0, {u"Riverside Hospital | Emergency care"_s});
    TfrmWorksheet &window = open(WorksheetKind::Accounting);
    const QAbstractItemModel *shown = window.StringGrid->model();
    // The tooltip turns the stored " | " back into a line break, so the whole text can be read on
    // hover.
    QCOMPARE(shown->index(0, 0).data(Qt::ToolTipRole).toString(),
        u"Riverside Hospital\nEmergency care"_s);
    // An empty cell has no tooltip.
    QCOMPARE(shown->index(0, 3).data(Qt::ToolTipRole).toString(), QString());
}

void TestWorksheetWindows::gridWithoutRows()
{
    m_host->grids.KSchedList.setRowCount(0);
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    QCOMPARE(window.selectedRow(), -1);
    QCOMPARE(window.StringGrid->model()->rowCount(), 0);
    QCOMPARE(window.edit(u"edtName"_s)->text(), QString());
    // Nothing can be typed that would have no row to go to.
    QVERIFY(!window.pnlEntry->isEnabled());
    // Setting the text from code bypasses the disabled panel; SaveEntry must still store nothing
    // and mark nothing.
    window.edit(u"edtName"_s)->setText(u"Lost"_s);
    window.SaveEntry();
    QCOMPARE(window.rows().rowCount(), 0);
    QVERIFY(!m_host->modified);
    QVERIFY(!window.WorksheetNeedsUpdating);
    // The navigator does nothing without rows.
    QTest::mouseClick(window.btnNext, Qt::LeftButton);
    QCOMPARE(window.selectedRow(), -1);

    QTest::mouseClick(window.btnAdd, Qt::LeftButton);
    QVERIFY(window.pnlEntry->isEnabled());
    QCOMPARE(window.edit(u"edtName"_s)->text(), QString());
    type(window.edit(u"edtName"_s), u"Anna"_s);
    leave(window.edit(u"edtName"_s));
    QCOMPARE(columnOf(m_host->grids.KSchedList, 0), QStringList {u"Anna"_s});

    // Deleting the only row leaves the grid without rows again.
    m_host->fakeDialogs.yesNoAnswers.enqueue(true);
    // Deleting the single row returns to zero rows, with the panel disabled and cleared.
    window.DeleteClick();
    QCOMPARE(window.rows().rowCount(), 0);
    QCOMPARE(window.selectedRow(), -1);
    QVERIFY(!window.pnlEntry->isEnabled());
    QCOMPARE(window.edit(u"edtName"_s)->text(), QString());
}

void TestWorksheetWindows::closingCopiesBackAndRecalculates()
{
    fillColumn(m_host->grids.ASchedList, 0, {u"Settlement"_s});
    const WorksheetGrid before = m_host->grids.ASchedList;

    // Nothing changed: closed with the button, still copied back and recalculated.
    m_host->fakeDialogs.dialogAnswers.enqueue([](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmWorksheet &>(dialog);
        window.show();
        window.btnCloseWorksheet->click();
        return window.result();
    });
    // Opens, runs and closes the accounting window in one call, so the copy back and the
    // recalculation happen inside it.
    DisplayWorksheet(WorksheetKind::Accounting, *m_host, nullptr);
    QCOMPARE(m_host->recalculations, 1);
    // Nothing was edited, yet the window still copied its rows back and recalculated.
    QCOMPARE(m_host->grids.ASchedList, before);

    // Rows added in the window reach the case before it is recalculated.
    m_host->fakeDialogs.dialogAnswers.enqueue([](QDialog &dialog) {
        auto &window = dynamic_cast<TfrmWorksheet &>(dialog);
        window.show();
        // Two Adds on one row make three rows; reject then closes the dialog.
        window.AddClick();
        window.AddClick();
        window.reject();
        return window.result();
    });
    DisplayWorksheet(WorksheetKind::Accounting, *m_host, nullptr);
    QCOMPARE(m_host->recalculations, 2);
    QCOMPARE(m_host->grids.ASchedList.rowCount(), 3);
    // The snapshot at index 1 is the accounting grid at recalculation time, so it proves the rows
    // arrived before Calculate ran.
    QCOMPARE(m_host->gridsAtRecalculation.at(1).rowCount(), 3);

    // A modal run that ends without closing the window still copies back and recalculates.
    m_host->fakeDialogs.dialogAnswers.enqueue([](QDialog &dialog) {
        // The window is never shown or closed; the run ends by returning Rejected.
        dynamic_cast<TfrmWorksheet &>(dialog).AddClick();
        return int(QDialog::Rejected);
    });
    DisplayWorksheet(WorksheetKind::Accounting, *m_host, nullptr);
    QCOMPARE(m_host->recalculations, 3);
    // One more added row makes four, copied back even though the window was never closed.
    QCOMPARE(m_host->grids.ASchedList.rowCount(), 4);
    QVERIFY(m_host->fakeDialogs.reportedCodes.isEmpty());
}

void TestWorksheetWindows::closeBoxAsksForPendingEntry_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestWorksheetWindows::closeBoxAsksForPendingEntry()
{
    QFETCH(bool, answer);
    TfrmWorksheet &window = open(WorksheetKind::Kin);
    // Typed, then the close box: the focus never left the field.
    type(window.edit(u"edtName"_s), u"Anna"_s);
    // One answer is queued for the single question about the pending entry.
    m_host->fakeDialogs.yesNoAnswers.enqueue(answer);
    QVERIFY(window.close());
    QVERIFY(window.hasClosed());
    QCOMPARE(m_host->fakeDialogs.questions,
        QStringList {u"Do you want to save this entry to the table?"_s});
    // Yes saves the typed name and marks the case modified; No leaves row 0 empty and the case
    // unmodified.
    QCOMPARE(m_host->grids.KSchedList.cell(0, 0), answer ? u"Anna"_s : QString());
    QCOMPARE(m_host->modified, answer);
    // The case is recalculated once either way.
    QCOMPARE(m_host->recalculations, 1);
}

void TestWorksheetWindows::failedRecalculationIsReportedAndTheWindowCloses()
{
    m_host->failRecalculation = true;
    TfrmWorksheet &window = open(WorksheetKind::Time);
    window.AddClick();
    // The button click closes the window and triggers the recalculation, which throws.
    window.btnCloseWorksheet->click();
    QVERIFY(!window.isVisible());
    // The exception reaches the fake dialogs as one report with this code, and the window still
    // hides.
    QCOMPARE(m_host->fakeDialogs.reportedCodes, QList<int> {18010});
    // The rows went back before the recalculation failed.
    QCOMPARE(m_host->grids.TSchedList.rowCount(), 2);
}

void TestWorksheetWindows::exampleCaseScreens_data()
{
    // One row per kind, with the file name of its screenshot.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("kin") << int(WorksheetKind::Kin) << u"kin"_s;
    QTest::newRow("accounting") << int(WorksheetKind::Accounting) << u"accounting"_s;
    QTest::newRow("time") << int(WorksheetKind::Time) << u"time"_s;
}

// Each window over the wrongful-death example case, grabbed to build/screenshots/worksheets so
// that its look can be checked by eye.
void TestWorksheetWindows::exampleCaseScreens()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // Reading the example file into the store fills the same grids the window opens over.
    const ClientFileOpenResult opened = OpenClientFile(
        QStringLiteral(TOLVANE5_BIN_DIR "/examples/wrongful-death.tl5"), m_host->store);
    QVERIFY(opened.read);
    const WorksheetGrid rows = m_host->grids.grid(WorksheetKind(kind));
    // At least two rows are needed, so that Next moves to row 1 and the screenshot shows a row
    // other than the first.
    QVERIFY(rows.rowCount() > 1);

    TfrmWorksheet &window = open(WorksheetKind(kind));
    // The window opens with exactly the rows of the case.
    QCOMPARE(window.rows(), rows);
    window.Navigate(NavigatorMove::Next);
    const QString folder = QStringLiteral(TOLVANE5_BIN_DIR "/../screenshots/worksheets");
    // mkpath creates the whole folder path and reports success if it already exists.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window.grab().save(folder + u"/"_s + name + u".png"_s));
    QVERIFY(m_host->fakeDialogs.reportedCodes.isEmpty());
}

// Creates the application object and runs every private slot in order; the moc include is needed
// because Q_OBJECT is declared in this file.
QTEST_MAIN(TestWorksheetWindows)
#include "test_worksheetwindows.moc"
