#include "worksheetwindow.h"

#include "convert/conversions.h"
#include "convert/entryvalidation.h"
#include "messages/commandaborted.h"
#include "messages/reporterror.h"
#include "pages/pagecontrols.h"
#include "shell/commandboundary.h"
#include "shell/dialogfont.h"
#include "shell/userdialogs.h"
#include "worksheetcelldelegate.h"
#include "worksheethost.h"
#include "worksheets/worksheetrules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

constexpr quint16 kFormClose = 10;
constexpr quint16 kFormCreate = 20;
constexpr quint16 kFormShow = 30;
constexpr quint16 kLoadStringGrid = 40;
constexpr quint16 kSaveStringGrid = 50;

// Sizes in pixels, so the fixed layout holds on every screen.
constexpr int kControlFontSize = 15;
constexpr int kCellFontSize = 16;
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

// A memo shows line breaks as "\n"; the grid keeps CR LF in the one-line form.
QString memoText(const QString &cell)
{
    QString lines = BarsToLineBreaks(cell);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

// The text a formatted field gets when the focus leaves it; a date stays as typed.
QString formatted(FieldFormat format, const QString &text)
{
    switch (format) {
    case FieldFormat::Money:
        return MoneyFormat(text);
    case FieldFormat::Hours:
        return HoursFormat(text);
    case FieldFormat::Date:
    case FieldFormat::None:
        break;
    }
    return text;
}

// What the text of a field in that format must read as; nothing for free text.
std::optional<EntryValueKind> requiredValue(FieldFormat format)
{
    switch (format) {
    case FieldFormat::Money:
        return EntryValueKind::Amount;
    case FieldFormat::Hours:
        return EntryValueKind::Hours;
    case FieldFormat::Date:
        return EntryValueKind::Date;
    case FieldFormat::None:
        break;
    }
    return std::nullopt;
}

// Figures stand right-aligned, as in the grid, and are selected whole on entry.
bool isFigure(FieldFormat format)
{
    return format == FieldFormat::Money || format == FieldFormat::Hours;
}

// The text of an edit or a memo as typed; empty for other controls.
QString typedText(QWidget *control)
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(control))
        return lineEdit->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->toPlainText();
    return {};
}

// The panel is refilled after every save; a field that already shows the text keeps its cursor
// and selection, so the field the user just entered is not disturbed.
void showText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

void showText(QPlainTextEdit *memo, const QString &text)
{
    if (memo->toPlainText() != text)
        memo->setPlainText(text);
}

} // namespace

TfrmWorksheet::TfrmWorksheet(const WorksheetDesign &design, WorksheetHost &host, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_design(design)
    , m_host(host)
    , m_grid(int(design.columns.size()))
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

    // From here on a calculation or a save takes this window's rows first.
    Worksheets &grids = m_host.worksheets();
    m_previousOpenWindow = grids.openWindows;
    grids.openWindows = this;

    FormCreate();
}

TfrmWorksheet::~TfrmWorksheet()
{
    // The dialog below this class hides itself as it goes, which moves the focus: the handler
    // must not run on a window that is already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TfrmWorksheet::onFocusChanged);
    Worksheets &grids = m_host.worksheets();
    if (grids.openWindows == this)
        grids.openWindows = m_previousOpenWindow;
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
        return
            [this, step] { RunCommand(m_host.dialogs(), this, [this, step] { (this->*step)(); }); };
    };
    const auto move = [this](NavigatorMove to) {
        return [this, to] { RunCommand(m_host.dialogs(), this, [this, to] { Navigate(to); }); };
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
    pnlEntry = new QFrame(this);
    pnlEntry->setObjectName(QStringLiteral("pnlEntry"));
    pnlEntry->setGeometry(0, NavigatorHeight, width(), m_design.panelHeight);

    QList<QGroupBox *> groupsByIndex;
    for (const EntryGroup &entry : m_design.groups) {
        auto *box = new QGroupBox(text(entry.title), pnlEntry);
        box->setObjectName(text(entry.name));
        box->setGeometry(entry.geometry);
        m_groups.insert(box->objectName(), box);
        groupsByIndex.append(box);
        if (entry.radioGroup) {
            auto *buttons = new QButtonGroup(box);
            buttons->setExclusive(true);
            m_radioGroups.insert(box->objectName(), buttons);
        }
    }

    const auto changed = [this] { cntrlOnChange(); };
    for (const EntryControl &entry : m_design.controls) {
        QWidget *parent
            = entry.group >= 0 ? static_cast<QWidget *>(groupsByIndex.at(entry.group)) : pnlEntry;
        const QString caption = text(entry.caption);
        QWidget *control = nullptr;
        switch (entry.kind) {
        case EntryKind::Edit: {
            auto *edit = new QLineEdit(parent);
            if (isFigure(entry.format))
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(edit, &QLineEdit::textChanged, this, changed);
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { updateRefusal(edit); });
            control = edit;
            break;
        }
        case EntryKind::Memo: {
            auto *memo = new QPlainTextEdit(parent);
            // Tab leaves the memo like any other field; Enter starts a new line.
            memo->setTabChangesFocus(true);
            connect(memo, &QPlainTextEdit::textChanged, this, changed);
            connect(
                memo, &QPlainTextEdit::textChanged, this, [this, memo] { updateRefusal(memo); });
            control = memo;
            break;
        }
        case EntryKind::CheckBox: {
            auto *box = new QCheckBox(caption, parent);
            connect(box, &QCheckBox::toggled, this, changed);
            control = box;
            break;
        }
        case EntryKind::RadioButton: {
            auto *radio = new QRadioButton(caption, parent);
            radio->setProperty("category", text(entry.category));
            if (QButtonGroup *buttons = m_radioGroups.value(parent->objectName()))
                buttons->addButton(radio);
            connect(radio, &QRadioButton::toggled, this, changed);
            control = radio;
            break;
        }
        }
        control->setObjectName(text(entry.name));
        control->setGeometry(entry.geometry);
        m_controls.insert(control->objectName(), control);
        if (entry.labelGeometry.isValid()) {
            auto *label = new QLabel(caption, parent);
            label->setObjectName(QStringLiteral("lbl") + control->objectName().mid(3));
            label->setGeometry(entry.labelGeometry);
            label->setBuddy(control);
        }
    }
}

void TfrmWorksheet::buildGrid()
{
    StringGrid = new QTableWidget(this);
    StringGrid->setObjectName(QStringLiteral("StringGrid"));
    const int top = NavigatorHeight + m_design.panelHeight;
    StringGrid->setGeometry(0, top, width(), height() - top);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setSelectionBehavior(m_design.wholeRowSelection ? QAbstractItemView::SelectRows
                                                                : QAbstractItemView::SelectItems);
    StringGrid->setWordWrap(false);
    StringGrid->setTabKeyNavigation(false);
    StringGrid->verticalHeader()->hide();
    StringGrid->verticalHeader()->setMinimumSectionSize(WorksheetRowHeight);
    StringGrid->verticalHeader()->setDefaultSectionSize(WorksheetRowHeight);
    StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid->horizontalHeader()->setHighlightSections(false);
    StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Black text on a light selection reads well; the cell drawing keeps the text black.
    QPalette palette = StringGrid->palette();
    palette.setColor(QPalette::Highlight, QColor(0xcd, 0xe3, 0xf8));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    StringGrid->setPalette(palette);

    QList<Qt::Alignment> alignments(m_design.columns.size(), Qt::AlignLeft);
    for (const WorksheetColumn &column : m_design.columns)
        alignments[column.index] = column.alignment;
    StringGrid->setItemDelegate(
        new WorksheetCellDelegate(alignments, DialogFont(kCellFontSize), StringGrid));

    // A click beside the rows would leave the selection empty while the panel shows a row.
    connect(StringGrid, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = selectedRow();
        if (row >= 0 && StringGrid->selectedItems().isEmpty())
            selectRow(row);
    });
    connect(StringGrid, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int previousRow, int) {
            if (row == previousRow)
                return;
            RunCommand(m_host.dialogs(), this, [this, previousRow] {
                // The pending edit's row stays selected until its text can be stored.
                if (pendingEntryRefused())
                    selectRow(previousRow);
                else
                    RowToPanel();
            });
        });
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
    QList<QWidget *> order;
    for (const EntryControl &entry : m_design.controls)
        order.append(m_controls.value(text(entry.name)));
    order.append(StringGrid);
    for (const NavigatorButton &button : kNavigatorButtons)
        order.append(this->*button.member);
    order.append(btnClearWorksheet);
    order.append(btnCloseWorksheet);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

int TfrmWorksheet::selectedRow() const
{
    const int row = StringGrid->currentRow();
    return row >= 0 && row < m_grid.rowCount() ? row : -1;
}

QLineEdit *TfrmWorksheet::edit(const QString &name) const
{
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

QPlainTextEdit *TfrmWorksheet::memo(const QString &name) const
{
    return qobject_cast<QPlainTextEdit *>(m_controls.value(name));
}

QAbstractButton *TfrmWorksheet::button(const QString &name) const
{
    return qobject_cast<QAbstractButton *>(m_controls.value(name));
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

void TfrmWorksheet::FormCreate()
{
    guarded(kFormCreate, [this] {
        StringGrid->setColumnCount(m_grid.columnCount());
        QStringList headers;
        for (const WorksheetColumn &column : m_design.columns)
            headers.append(text(column.header));
        StringGrid->setHorizontalHeaderLabels(headers);
        const int shownWidth = m_design.clientSize.width() / 4 - 8;
        for (const WorksheetColumn &column : m_design.columns) {
            const bool shown = !headers.at(column.index).isEmpty();
            StringGrid->setColumnHidden(column.index, !shown);
            StringGrid->setColumnWidth(column.index, shown ? shownWidth : 0);
        }
        LoadStringGrid();
        selectRow(m_grid.rowCount() > 0 ? 0 : -1);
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
        RowToPanel();
        if (QWidget *first = m_controls.value(text(m_design.firstField)))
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

void TfrmWorksheet::LoadStringGrid()
{
    guarded(kLoadStringGrid, [this] {
        const WorksheetGrid &source = m_host.worksheets().grid(m_design.kind);
        if (source.columnCount() != m_grid.columnCount())
            throw std::logic_error("the worksheet has another number of columns than its window");
        m_grid = source;
        showGrid();
    });
}

void TfrmWorksheet::SaveStringGrid()
{
    guarded(kSaveStringGrid, [this] {
        WorksheetGrid &target = m_host.worksheets().grid(m_design.kind);
        if (target.columnCount() != m_grid.columnCount())
            throw std::logic_error("the worksheet has another number of columns than its window");
        target = m_grid;
    });
}

void TfrmWorksheet::SaveStringGrid(WorksheetKind kind)
{
    if (kind == m_design.kind)
        SaveStringGrid();
}

bool TfrmWorksheet::SaveEntry()
{
    const int row = selectedRow();
    if (row < 0)
        return true; // no row holds an entry until Add or Insert makes one
    if (refuseEntry())
        return false;
    writePanelToRow(row);
    m_host.setModified(true);
    WorksheetNeedsUpdating = false;
    showRow(row);
    RowToPanel();
    SaveStringGrid();
    return true;
}

void TfrmWorksheet::writePanelToRow(int row)
{
    QStringList &cells = m_grid.row(row);
    for (const WorksheetColumn &column : m_design.columns) {
        const QString control = text(column.control);
        QString &cell = cells[column.index];
        switch (column.binding) {
        case CellBinding::Text:
            // A field the focus never left (the default hourly rate of a new entry) is stored
            // in its format all the same, so every row of a column reads alike.
            cell = OneLineCell(formatted(formatOf(control), edit(control)->text()));
            break;
        case CellBinding::Memo:
            cell = OneLineCell(memo(control)->toPlainText());
            break;
        case CellBinding::Mark:
            cell = button(control)->isChecked() ? QStringLiteral("X") : QString();
            break;
        case CellBinding::Hours:
            cell = HoursFormat(edit(control)->text());
            break;
        case CellBinding::Category: {
            const QAbstractButton *checked = m_radioGroups.value(control)->checkedButton();
            cell = checked ? checked->property("category").toString() : QString();
            break;
        }
        case CellBinding::FormsSummary:
            break;
        }
    }
    // The summary lists the marks just written.
    for (const WorksheetColumn &column : m_design.columns) {
        if (column.binding == CellBinding::FormsSummary)
            cells[column.index] = KinFormsSummary(cells);
    }
}

void TfrmWorksheet::RowToPanel()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_grid.rowCount())
        return;
    // An empty row is an entry still to be made: it shows as Add shows a new one, with the
    // default hourly rate (the one row of a new case is such a row).
    if (m_grid.rowIsEmpty(row))
        ClearPanel();
    else
        fillPanelFromRow(row);
}

void TfrmWorksheet::fillPanelFromRow(int row)
{
    ++m_fillingPanel;
    const auto restore = qScopeGuard([this] { --m_fillingPanel; });
    const QStringList &cells = m_grid.row(row);
    for (const WorksheetColumn &column : m_design.columns) {
        const QString control = text(column.control);
        const QString &cell = cells.at(column.index);
        switch (column.binding) {
        case CellBinding::Text:
            showText(edit(control), cell);
            break;
        case CellBinding::Memo:
            showText(memo(control), memoText(cell));
            break;
        case CellBinding::Mark:
            button(control)->setChecked(cell == u"X");
            break;
        case CellBinding::Hours:
            showText(edit(control), RemoveCommasAndSigns(cell));
            break;
        case CellBinding::Category: {
            QButtonGroup *buttons = m_radioGroups.value(control);
            buttons->setExclusive(false);
            for (QAbstractButton *radio : buttons->buttons())
                radio->setChecked(cell == radio->property("category").toString());
            buttons->setExclusive(true);
            break;
        }
        case CellBinding::FormsSummary:
            break;
        }
    }
}

void TfrmWorksheet::ClearPanel()
{
    ++m_fillingPanel;
    const auto restore = qScopeGuard([this] { --m_fillingPanel; });
    for (QWidget *control : std::as_const(m_controls)) {
        if (auto *lineEdit = qobject_cast<QLineEdit *>(control))
            lineEdit->clear();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
            plain->clear();
        else if (auto *check = qobject_cast<QCheckBox *>(control))
            check->setChecked(false);
    }
    for (auto it = m_radioGroups.cbegin(); it != m_radioGroups.cend(); ++it)
        uncheckGroup(it.key());
    if (QLineEdit *rate = edit(text(m_design.defaultRateField)))
        rate->setText(Float2Str_8(m_host.defaultHourlyRate()));
}

void TfrmWorksheet::uncheckGroup(const QString &name)
{
    QButtonGroup *buttons = m_radioGroups.value(name);
    if (!buttons)
        return;
    // An exclusive group keeps one button checked; only the program can leave none.
    buttons->setExclusive(false);
    for (QAbstractButton *radio : buttons->buttons())
        radio->setChecked(false);
    buttons->setExclusive(true);
}

void TfrmWorksheet::cntrlOnChange()
{
    // Without a selected row there is nothing the change could be saved into.
    if (!CreationFlag && m_fillingPanel == 0 && selectedRow() >= 0)
        WorksheetNeedsUpdating = true;
}

void TfrmWorksheet::SaveOnExit(QWidget *control)
{
    applyFormat(control);
    SaveEntry();
}

void TfrmWorksheet::applyFormat(QWidget *control)
{
    auto *lineEdit = qobject_cast<QLineEdit *>(control);
    if (!lineEdit)
        return;
    const FieldFormat format = formatOf(control->objectName());
    if (format != FieldFormat::None)
        lineEdit->setText(formatted(format, lineEdit->text()));
}

const EntryControl *TfrmWorksheet::entryDesign(const QString &name) const
{
    for (const EntryControl &entry : m_design.controls) {
        if (text(entry.name) == name)
            return &entry;
    }
    return nullptr;
}

FieldFormat TfrmWorksheet::formatOf(const QString &name) const
{
    const EntryControl *entry = entryDesign(name);
    return entry ? entry->format : FieldFormat::None;
}

QString TfrmWorksheet::refusalOf(QWidget *control) const
{
    const EntryControl *entry = entryDesign(control->objectName());
    if (!entry || (entry->kind != EntryKind::Edit && entry->kind != EntryKind::Memo))
        return {};
    for (const WorksheetColumn &column : m_design.columns) {
        if (text(column.control) == control->objectName())
            return CellRefusal(m_design.kind, column.index, requiredValue(entry->format),
                text(entry->caption), typedText(control));
    }
    return {};
}

QWidget *TfrmWorksheet::firstRefusedControl() const
{
    for (const EntryControl &entry : m_design.controls) {
        QWidget *control = m_controls.value(text(entry.name));
        if (!refusalOf(control).isEmpty())
            return control;
    }
    return nullptr;
}

bool TfrmWorksheet::refuseEntry()
{
    QWidget *field = firstRefusedControl();
    if (!field)
        return false;
    m_refusing = true;
    const auto restore = qScopeGuard([this] { m_refusing = false; });
    const QString message = refusalOf(field);
    SetEntryRefused(field, true);
    field->setToolTip(message);
    field->setFocus(Qt::OtherFocusReason);
    // Leaving the field and then pressing a command refuses the same text twice in one move:
    // the user reads the message once, and the field stays marked.
    const QString typed = typedText(field);
    if (m_toldField == field && m_toldText == typed) {
        QApplication::beep();
        return true;
    }
    m_toldField = field;
    m_toldText = typed;
    m_host.dialogs().showWarning(this, message);
    return true;
}

bool TfrmWorksheet::pendingEntryRefused()
{
    return WorksheetNeedsUpdating && refuseEntry();
}

void TfrmWorksheet::updateRefusal(QWidget *control)
{
    if (!IsEntryRefused(control))
        return;
    // Filling the panel from a row replaces the refused text: nothing is left to correct.
    const QString message = m_fillingPanel > 0 ? QString() : refusalOf(control);
    control->setToolTip(message);
    if (message.isEmpty()) {
        SetEntryRefused(control, false);
        m_toldField = nullptr;
    }
}

QWidget *TfrmWorksheet::entryControlOf(QWidget *widget) const
{
    for (QWidget *control : m_controls) {
        if (widget == control || control->isAncestorOf(widget))
            return control;
    }
    return nullptr;
}

void TfrmWorksheet::onFocusChanged(QWidget *old, QWidget *now)
{
    // Only a move of the focus inside this window is an exit: a message box or another window
    // taking the focus is not.
    if (m_refusing || m_closing || m_closed || !isVisible() || !old || !now
        || now->window() != this)
        return;
    selectFormattedField(now);
    QWidget *control = entryControlOf(old);
    if (!control || control == entryControlOf(now))
        return;
    RunCommand(m_host.dialogs(), this, [this, control] { SaveOnExit(control); });
}

void TfrmWorksheet::selectFormattedField(QWidget *field)
{
    // Saving the field just left refills the panel: the time spent of a new entry then shows
    // 0.00. A figure typed after a click into it would be added to that text and read as 0,
    // so the whole figure is selected and typing replaces it, as after Tab. Selected once the
    // click and the refill are done.
    auto *lineEdit = qobject_cast<QLineEdit *>(field);
    if (lineEdit && isFigure(formatOf(lineEdit->objectName())) && !IsEntryRefused(lineEdit))
        QTimer::singleShot(0, lineEdit, [lineEdit] {
            if (lineEdit->hasFocus())
                lineEdit->selectAll();
        });
}

bool TfrmWorksheet::askToSaveEntry()
{
    if (WorksheetNeedsUpdating && m_host.dialogs().askYesNo(this, kSaveEntryQuestion))
        return SaveEntry();
    return true;
}

void TfrmWorksheet::Navigate(NavigatorMove move)
{
    const int row = NavigatorRow(move, selectedRow(), m_grid.rowCount());
    if (row < 0 || row == selectedRow() || pendingEntryRefused())
        return;
    selectRow(row);
    RowToPanel();
}

void TfrmWorksheet::AddClick()
{
    if (askToSaveEntry())
        showNewRow(AddWorksheetRow(m_grid));
}

void TfrmWorksheet::InsertClick()
{
    if (askToSaveEntry())
        showNewRow(InsertWorksheetRow(m_grid, selectedRow()));
}

void TfrmWorksheet::showNewRow(int row)
{
    {
        const QSignalBlocker blocker(StringGrid);
        StringGrid->insertRow(row);
    }
    showRow(row);
    selectRow(row);
    updatePanelAvailability();
    ClearPanel();
    // The panel shows the new row; an edit the user chose not to save is gone.
    WorksheetNeedsUpdating = false;
    // Typing goes into the new row, not into the command just pressed (a space would press
    // it again).
    if (QWidget *first = m_controls.value(text(m_design.firstField)))
        first->setFocus(Qt::OtherFocusReason);
}

void TfrmWorksheet::DeleteClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (!m_host.dialogs().askYesNo(this, kDeleteRowQuestion))
        return;
    const int next = DeleteWorksheetRow(m_grid, row);
    {
        const QSignalBlocker blocker(StringGrid);
        StringGrid->removeRow(row);
    }
    selectRow(next);
    updatePanelAvailability();
    // The rows below moved up: the panel must show the row now selected, not the deleted one.
    WorksheetNeedsUpdating = false;
    if (next >= 0)
        RowToPanel();
    else
        ClearPanel();
}

void TfrmWorksheet::ClearWorksheetClick()
{
    if (!m_host.dialogs().askYesNo(this, kClearTableQuestion))
        return;
    ClearWorksheet(m_grid);
    showGrid();
    selectRow(0);
    updatePanelAvailability();
    ClearPanel();
    WorksheetNeedsUpdating = false;
}

void TfrmWorksheet::showGrid()
{
    const QSignalBlocker blocker(StringGrid);
    StringGrid->clearContents();
    StringGrid->setRowCount(m_grid.rowCount());
    for (int row = 0; row < m_grid.rowCount(); ++row)
        showRow(row);
}

void TfrmWorksheet::showRow(int row)
{
    const QStringList &cells = m_grid.row(row);
    for (int column = 0; column < m_grid.columnCount(); ++column) {
        QTableWidgetItem *item = StringGrid->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            StringGrid->setItem(row, column, item);
        }
        item->setText(cells.at(column));
        // A cell shows one line, cut to its width; the whole text is a hover away.
        item->setToolTip(memoText(cells.at(column)));
    }
}

void TfrmWorksheet::selectRow(int row)
{
    const QSignalBlocker blocker(StringGrid);
    if (row < 0) {
        StringGrid->setCurrentItem(nullptr);
        StringGrid->clearSelection();
        return;
    }
    const int column = std::max(StringGrid->currentColumn(), 0);
    StringGrid->setCurrentCell(row, column);
    StringGrid->scrollToItem(StringGrid->item(row, 0));
}

void TfrmWorksheet::updatePanelAvailability()
{
    // Without a row there is nothing an entry could be saved into: nothing can be typed.
    pnlEntry->setEnabled(selectedRow() >= 0);
}
