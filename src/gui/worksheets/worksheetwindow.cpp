#include "worksheetwindow.h"

#include "common/actionkeysfirst.h"
#include "common/commandboundary.h"
#include "common/dialogfont.h"
#include "common/fittoscreen.h"
#include "common/mnemonics.h"
#include "common/userdialogs.h"
#include "messages/commandaborted.h"
#include "messages/reporterror.h"
#include "pages/pagecontrols.h"
#include "worksheetentrypanel.h"
#include "worksheetgridview.h"
#include "worksheethost.h"
#include "worksheetmodel.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>

namespace Tolvane5 {

namespace {

constexpr quint16 kFormClose = 10;
constexpr quint16 kFormCreate = 20;
constexpr quint16 kFormShow = 30;
constexpr quint16 kLoadStringGrid = 40;
constexpr quint16 kSaveStringGrid = 50;

// Sizes in pixels, so the fixed layout holds on every screen.
constexpr int kControlFontSize = 15;
constexpr int kMargin = 8;

const QString kSaveEntryQuestion = QStringLiteral("Do you want to save this entry to the table?");
const QString kDeleteRowQuestion = QStringLiteral("Do you want to delete/clear the selected row?");
const QString kClearTableQuestion = QStringLiteral("Do you want to delete/clear the entire table?");

struct NavigatorButton
{
    QPushButton *TfrmWorksheet::*member;
    const char16_t *name;
    const char16_t *caption;
};

constexpr NavigatorButton kNavigatorButtons[] = {
    {&TfrmWorksheet::btnFirst, u"btnFirst", u"First"},
    {&TfrmWorksheet::btnPrior, u"btnPrior", u"Prior"},
    {&TfrmWorksheet::btnNext, u"btnNext", u"Next"},
    {&TfrmWorksheet::btnLast, u"btnLast", u"Last"},
    {&TfrmWorksheet::btnInsert, u"btnInsert", u"Insert"},
    {&TfrmWorksheet::btnDelete, u"btnDelete", u"Delete"},
    {&TfrmWorksheet::btnAdd, u"btnAdd", u"Add"},
};

QString text(const char16_t *literal)
{
    return literal ? QString::fromUtf16(literal) : QString();
}

} // namespace

TfrmWorksheet::TfrmWorksheet(const WorksheetDesign &design, WorksheetHost &host, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_design(design)
    , m_host(host)
    , m_model(new WorksheetModel(design.columns, this))
{
    setObjectName(text(design.objectName));
    setWindowTitle(text(design.caption));
    setModal(true);
    setFixedSize(design.clientSize);
    setFont(DialogFont(kControlFontSize));

    buildNavigator();
    buildEntryPanel();
    buildGrid();
    buildTabOrder();
    applyFonts();

    connect(qApp, &QApplication::focusChanged, this, &TfrmWorksheet::onFocusChanged);

    FormCreate();
    // Undo and Redo reach the case from here too, by the same keys.
    const QList<QAction *> edits = m_host.editActions();
    addActions(edits);
    GiveKeysToActions(this, edits);
    AssignDialogMnemonics(this);
    FitToScreen(*this);
}

TfrmWorksheet::~TfrmWorksheet()
{
    // The dialog below this class hides itself as it goes, which moves the focus: the handler
    // must not run on a window that is already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TfrmWorksheet::onFocusChanged);
}

void TfrmWorksheet::buildNavigator()
{
    constexpr int buttonWidth = 62;
    constexpr int buttonHeight = 26;
    constexpr int buttonTop = 25;
    constexpr int spacing = 4;
    const int count = int(std::size(kNavigatorButtons));
    grpNavigator = new QGroupBox(QStringLiteral(" Navigator "), this);
    grpNavigator->setObjectName(QStringLiteral("grpNavigator"));
    grpNavigator->setGeometry(
        kMargin, 0, 2 * kMargin + count * buttonWidth + (count - 1) * spacing, NavigatorHeight - 3);
    for (int i = 0; i < count; ++i) {
        auto *button = new QPushButton(text(kNavigatorButtons[i].caption), grpNavigator);
        button->setObjectName(text(kNavigatorButtons[i].name));
        button->setAutoDefault(false);
        button->setGeometry(
            kMargin + i * (buttonWidth + spacing), buttonTop, buttonWidth, buttonHeight);
        this->*kNavigatorButtons[i].member = button;
    }

    constexpr int wideWidth = 130;
    const int right = width() - kMargin;
    btnCloseWorksheet = new QPushButton(QStringLiteral("Close Worksheet"), this);
    btnCloseWorksheet->setGeometry(right - wideWidth, buttonTop, wideWidth, buttonHeight);
    btnClearWorksheet = new QPushButton(QStringLiteral("Clear Worksheet"), this);
    btnClearWorksheet->setGeometry(
        right - 2 * wideWidth - kMargin, buttonTop, wideWidth, buttonHeight);
    btnCloseWorksheet->setObjectName(QStringLiteral("btnCloseWorksheet"));
    btnClearWorksheet->setObjectName(QStringLiteral("btnClearWorksheet"));
    for (QPushButton *button : {btnClearWorksheet, btnCloseWorksheet})
        button->setAutoDefault(false);

    const auto command = [this](void (TfrmWorksheet::*step)()) {
        return [this, step] { runCommand([this, step] { (this->*step)(); }); };
    };
    const auto move = [this](NavigatorMove to) {
        return [this, to] { runCommand([this, to] { Navigate(to); }); };
    };
    connect(btnFirst, &QPushButton::clicked, this, move(NavigatorMove::First));
    connect(btnPrior, &QPushButton::clicked, this, move(NavigatorMove::Prior));
    connect(btnNext, &QPushButton::clicked, this, move(NavigatorMove::Next));
    connect(btnLast, &QPushButton::clicked, this, move(NavigatorMove::Last));
    connect(btnInsert, &QPushButton::clicked, this, command(&TfrmWorksheet::InsertClick));
    connect(btnDelete, &QPushButton::clicked, this, command(&TfrmWorksheet::DeleteClick));
    connect(btnAdd, &QPushButton::clicked, this, command(&TfrmWorksheet::AddClick));
    connect(btnClearWorksheet, &QPushButton::clicked, this,
        command(&TfrmWorksheet::ClearWorksheetClick));
    connect(btnCloseWorksheet, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmWorksheet::buildEntryPanel()
{
    pnlEntry = new WorksheetEntryPanel(m_design, m_host.dialogs(), this);
    pnlEntry->setGeometry(0, NavigatorHeight, width(), m_design.panelHeight);
    connect(pnlEntry, &WorksheetEntryPanel::edited, this, &TfrmWorksheet::cntrlOnChange);
}

void TfrmWorksheet::buildGrid()
{
    StringGrid = new WorksheetGridView(m_design, m_model, this);
    const int top = NavigatorHeight + m_design.panelHeight;
    StringGrid->setGeometry(0, top, width(), height() - top);
    connect(StringGrid, &WorksheetGridView::rowChosen, this,
        [this](int, int previous) { onRowChosen(previous); });
}

void TfrmWorksheet::applyFonts()
{
    // Set on every control, the weight included: a control inherits what its font leaves
    // unset, and the groups' titles are bold.
    QFont regular = DialogFont(kControlFontSize);
    regular.setBold(false);
    QFont bold = regular;
    bold.setBold(true);
    for (QWidget *child : findChildren<QWidget *>())
        child->setFont(qobject_cast<QGroupBox *>(child) ? bold : regular);
    // The header paints its titles with the font of its viewport.
    StringGrid->horizontalHeader()->setFont(bold);
    StringGrid->horizontalHeader()->viewport()->setFont(bold);
}

void TfrmWorksheet::buildTabOrder()
{
    // The entry panel in reading order, then the grid, then the commands.
    QList<QWidget *> order = pnlEntry->controlsInOrder();
    order.append(StringGrid);
    for (const NavigatorButton &button : kNavigatorButtons)
        order.append(this->*button.member);
    order.append(btnClearWorksheet);
    order.append(btnCloseWorksheet);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

const WorksheetGrid &TfrmWorksheet::rows() const
{
    return m_model->grid();
}

int TfrmWorksheet::selectedRow() const
{
    return StringGrid->selectedRow();
}

QWidget *TfrmWorksheet::entryControl(const QString &name) const
{
    return pnlEntry->control(name);
}

QLineEdit *TfrmWorksheet::edit(const QString &name) const
{
    return pnlEntry->edit(name);
}

QPlainTextEdit *TfrmWorksheet::memo(const QString &name) const
{
    return pnlEntry->memo(name);
}

QAbstractButton *TfrmWorksheet::button(const QString &name) const
{
    return pnlEntry->button(name);
}

QGroupBox *TfrmWorksheet::group(const QString &name) const
{
    return pnlEntry->group(name);
}

void TfrmWorksheet::uncheckGroup(const QString &name)
{
    pnlEntry->uncheckGroup(name);
}

void TfrmWorksheet::guarded(quint16 offset, const std::function<void()> &step)
{
    try {
        step();
    } catch (const CommandAborted &) {
        // Already reported where it was refused.
    } catch (const InstalledFileError &error) {
        ReportError(code(offset), error.message());
    } catch (const std::exception &error) {
        ReportError(code(offset), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(code(offset));
    }
}

bool TfrmWorksheet::ask(const QString &question)
{
    const bool yes = m_host.dialogs().askYesNo(this, question);
    // The question's box had the keyboard: it comes back here, so that the window's keys
    // (Ctrl+Z after a deletion) work at once.
    if (isVisible())
        activateWindow();
    return yes;
}

void TfrmWorksheet::runCommand(const std::function<void()> &command)
{
    RunCommand(m_host.dialogs(), this, command);
}

// The window's life: opened over the host's rows, shown on the first row, closed with the rows
// copied back and the case recalculated.

void TfrmWorksheet::FormCreate()
{
    guarded(kFormCreate, [this] {
        LoadStringGrid();
        StringGrid->setSelectedRow(rows().rowCount() > 0 ? 0 : -1);
        updatePanelAvailability();
    });
}

void TfrmWorksheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmWorksheet::FormShow()
{
    CreationFlag = true;
    const auto clear = qScopeGuard([this] { CreationFlag = false; });
    guarded(kFormShow, [this] {
        if (rowOnShow >= 0 && rowOnShow < rows().rowCount())
            StringGrid->setSelectedRow(rowOnShow);
        RowToPanel();
        const QString focused = focusOnShow.isEmpty() ? text(m_design.firstField) : focusOnShow;
        if (QWidget *first = entryControl(focused))
            first->setFocus(Qt::OtherFocusReason);
        StringGrid->viewport()->update();
    });
}

void TfrmWorksheet::done(int result)
{
    if (!m_closing && !m_closed && !FormClose())
        return;
    QDialog::done(result);
}

void TfrmWorksheet::ensureClosed()
{
    m_closeEvenIfRefused = true;
    if (!m_closing && !m_closed)
        done(QDialog::Rejected);
}

bool TfrmWorksheet::FormClose()
{
    // Each step runs even when the one before failed: the rows always go back to the case and
    // the case is always recalculated. Only an entry the user wants saved but that cannot be
    // stored keeps the window open, so that its text is not lost.
    m_closing = true;
    bool entrySettled = true;
    guarded(kFormClose, [this, &entrySettled] { entrySettled = askToSaveEntry(); });
    if (!entrySettled && !m_closeEvenIfRefused) {
        m_closing = false;
        return false;
    }
    SaveStringGrid();
    guarded(kFormClose, [this] { m_host.recalculateAfterWorksheet(); });
    m_closing = false;
    m_closed = true;
    return true;
}

void TfrmWorksheet::LoadStringGrid()
{
    guarded(kLoadStringGrid, [this] {
        const WorksheetGrid &source = m_host.worksheets().grid(m_design.kind);
        if (source.columnCount() != rows().columnCount())
            throw std::logic_error("the worksheet has another number of columns than its window");
        m_model->setGrid(source);
    });
}

void TfrmWorksheet::ReloadStringGrid(int row)
{
    LoadStringGrid();
    StringGrid->setSelectedRow(
        rows().rowCount() > 0 ? std::clamp(row, 0, rows().rowCount() - 1) : -1);
    updatePanelAvailability();
    WorksheetNeedsUpdating = false;
    if (selectedRow() >= 0)
        RowToPanel();
    else
        ClearPanel();
}

void TfrmWorksheet::SaveStringGrid()
{
    guarded(kSaveStringGrid, [this] {
        WorksheetGrid &target = m_host.worksheets().grid(m_design.kind);
        if (target.columnCount() != rows().columnCount())
            throw std::logic_error("the worksheet has another number of columns than its window");
        target = rows();
    });
}

// The entry: the panel shows the selected row, and each exit from a field saves it back.

void TfrmWorksheet::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        QWidget *focused = focusWidget();
        if (auto *pushButton = qobject_cast<QPushButton *>(focused))
            pushButton->click();
        else if (!qobject_cast<QPlainTextEdit *>(focused))
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmWorksheet::SaveEntry()
{
    const int row = selectedRow();
    if (row < 0)
        return true; // no row holds an entry until Add or Insert makes one
    if (pnlEntry->refuseEntry())
        return false;
    // Saving a panel nobody edited only writes the row in the form the panel shows it: no step.
    const bool edited = WorksheetNeedsUpdating;
    m_model->setRow(row, pnlEntry->rowWithEntry(rows().row(row)));
    m_host.setModified(true);
    WorksheetNeedsUpdating = false;
    RowToPanel();
    SaveStringGrid();
    m_host.noteWorksheetChanged(edited);
    return true;
}

void TfrmWorksheet::RowToPanel()
{
    const int row = selectedRow();
    if (row < 0 || row >= rows().rowCount())
        return;
    // An empty row is an entry still to be made: it shows as Add shows a new one, with the
    // default hourly rate (the one row of a new case is such a row).
    if (rows().rowIsEmpty(row))
        ClearPanel();
    else
        pnlEntry->showRow(rows().row(row));
}

void TfrmWorksheet::ClearPanel()
{
    pnlEntry->clear(m_host.defaultHourlyRate());
}

void TfrmWorksheet::cntrlOnChange()
{
    // Without a selected row there is nothing the change could be saved into.
    if (!CreationFlag && selectedRow() >= 0)
        WorksheetNeedsUpdating = true;
}

void TfrmWorksheet::SaveOnExit(QWidget *control)
{
    pnlEntry->applyFormat(control);
    SaveEntry();
}

bool TfrmWorksheet::pendingEntryRefused()
{
    return WorksheetNeedsUpdating && pnlEntry->refuseEntry();
}

void TfrmWorksheet::onRowChosen(int previous)
{
    runCommand([this, previous] {
        // The pending edit's row stays selected until its text can be stored.
        if (pendingEntryRefused())
            StringGrid->setSelectedRow(previous);
        else
            RowToPanel();
    });
}

void TfrmWorksheet::onFocusChanged(QWidget *old, QWidget *now)
{
    // Only a move of the focus inside this window is an exit: a message box or another window
    // taking the focus is not.
    if (pnlEntry->isRefusing() || m_closing || m_closed || !isVisible() || !old || !now
        || now->window() != this)
        return;
    selectFormattedField(now);
    QWidget *control = pnlEntry->entryControlOf(old);
    if (!control || control == pnlEntry->entryControlOf(now))
        return;
    runCommand([this, control] { SaveOnExit(control); });
}

void TfrmWorksheet::selectFormattedField(QWidget *field)
{
    // Saving the field just left refills the panel: the time spent of a new entry then shows
    // 0.00. A figure typed after a click into it would be added to that text and read as 0,
    // so the whole figure is selected and typing replaces it, as after Tab. Selected once the
    // click and the refill are done.
    auto *lineEdit = qobject_cast<QLineEdit *>(field);
    if (lineEdit && pnlEntry->isFigureField(lineEdit) && !IsEntryRefused(lineEdit))
        QTimer::singleShot(0, lineEdit, [lineEdit] {
            if (lineEdit->hasFocus())
                lineEdit->selectAll();
        });
}

bool TfrmWorksheet::askToSaveEntry()
{
    if (WorksheetNeedsUpdating && ask(kSaveEntryQuestion))
        return SaveEntry();
    return true;
}

// The navigator's commands.

void TfrmWorksheet::Navigate(NavigatorMove move)
{
    const int row = NavigatorRow(move, selectedRow(), rows().rowCount());
    if (row < 0 || row == selectedRow())
        return;
    // A navigator button pressed by its Alt key leaves the focus in the field typed into, so no
    // exit from the field has saved the entry: it is saved here, as a click would have.
    if (WorksheetNeedsUpdating && !SaveEntry())
        return;
    StringGrid->setSelectedRow(row);
    RowToPanel();
}

void TfrmWorksheet::AddClick()
{
    if (!askToSaveEntry())
        return;
    showNewRow(m_model->addRow());
    m_host.noteWorksheetChanged(true);
}

void TfrmWorksheet::InsertClick()
{
    if (!askToSaveEntry())
        return;
    showNewRow(m_model->insertRowAt(selectedRow()));
    m_host.noteWorksheetChanged(true);
}

void TfrmWorksheet::showNewRow(int row)
{
    StringGrid->setSelectedRow(row);
    updatePanelAvailability();
    ClearPanel();
    // The panel shows the new row; an edit the user chose not to save is gone.
    WorksheetNeedsUpdating = false;
    // Typing goes into the new row, not into the command just pressed (a space would press
    // it again).
    if (QWidget *first = entryControl(text(m_design.firstField)))
        first->setFocus(Qt::OtherFocusReason);
}

void TfrmWorksheet::DeleteClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (!ask(kDeleteRowQuestion))
        return;
    const int next = m_model->deleteRowAt(row);
    StringGrid->setSelectedRow(next);
    updatePanelAvailability();
    // The rows below moved up: the panel must show the row now selected, not the deleted one.
    WorksheetNeedsUpdating = false;
    if (next >= 0)
        RowToPanel();
    else
        ClearPanel();
    m_host.noteWorksheetChanged(true);
}

void TfrmWorksheet::ClearWorksheetClick()
{
    if (!ask(kClearTableQuestion))
        return;
    StringGrid->setSelectedRow(m_model->clearToOneRow());
    updatePanelAvailability();
    ClearPanel();
    WorksheetNeedsUpdating = false;
    m_host.noteWorksheetChanged(true);
}

void TfrmWorksheet::updatePanelAvailability()
{
    // Without a row there is nothing an entry could be saved into: nothing can be typed.
    pnlEntry->setEnabled(selectedRow() >= 0);
}

} // namespace Tolvane5
