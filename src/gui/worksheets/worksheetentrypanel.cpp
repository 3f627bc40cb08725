/*
 * Builds a worksheet window's entry panel from the design tables and moves one row's text between
 * the grid's cells and the panel's controls. The constructor makes the group boxes first, then the
 * controls inside them, and keeps each by object name in hashes. showRow and clear fill the
 * controls, and rowWithEntry reads them back into a copy of the row, column by column as each
 * column's binding says. While showRow or clear fills the panel, m_filling is raised, so the
 * change signals they cause are not reported as user edits. A text that cannot be stored is
 * refused: refuseEntry marks the first such field in tab order and warns once for the same text,
 * and updateRefusal removes the mark once the text can be stored.
 */
#include "worksheetentrypanel.h"

#include "common/userdialogs.h"
#include "convert/conversions.h"
#include "convert/entryvalidation.h"
#include "pages/pagecontrols.h"
#include "worksheetcelltext.h"
#include "worksheets/worksheetrules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>

namespace Tolvane5 {

namespace {

// A null pointer gives an empty string, so optional design texts such as a control's category can
// stay null in the tables.
QString text(const char16_t *literal)
{
    return literal ? QString::fromUtf16(literal) : QString();
}

// The text a formatted field gets when the focus leaves it; a date stays as typed.
QString formatted(FieldFormat format, const QString &typed)
{
    switch (format) {
    case FieldFormat::Money:
        return MoneyFormat(typed);
    case FieldFormat::Hours:
        return HoursFormat(typed);
    case FieldFormat::Date:
    case FieldFormat::None:
        break;
    }
    return typed;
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
    // qobject_cast gives null for any other widget type, so check boxes and radio buttons fall
    // through to the empty result.
    if (auto *lineEdit = qobject_cast<QLineEdit *>(control))
        return lineEdit->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        return plain->toPlainText();
    return {};
}

// The panel is refilled after every save; a field that already shows the text keeps its cursor
// and selection, so the field the user just entered is not disturbed.
void showText(QLineEdit *edit, const QString &shown)
{
    if (edit->text() != shown)
        edit->setText(shown);
}

void showText(QPlainTextEdit *memo, const QString &shown)
{
    if (memo->toPlainText() != shown)
        memo->setPlainText(shown);
}

} // namespace

WorksheetEntryPanel::WorksheetEntryPanel(
    const WorksheetDesign &design, UserDialogs &dialogs, QWidget *parent)
    : QFrame(parent)
    , m_design(design)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("pnlEntry"));
    // Groups must exist before the controls are built: buildControls finds a control's parent box
    // in m_groups, and createControl finds a radio button's QButtonGroup under its parent's name.
    buildGroups();
    buildControls();
}

void WorksheetEntryPanel::buildGroups()
{
    // Each box is stored under its object name; a radio group also gets an exclusive QButtonGroup,
    // owned by the box and stored under the same name.
    for (const EntryGroup &entry : m_design.groups) {
        auto *box = new QGroupBox(text(entry.title), this);
        box->setObjectName(text(entry.name));
        box->setGeometry(entry.geometry);
        m_groups.insert(box->objectName(), box);
        if (entry.radioGroup) {
            auto *buttons = new QButtonGroup(box);
            buttons->setExclusive(true);
            m_radioGroups.insert(box->objectName(), buttons);
        }
    }
}

void WorksheetEntryPanel::buildControls()
{
    for (const EntryControl &entry : m_design.controls) {
        QWidget *parent = this;
        // group indexes m_design.groups, so it must be below the number of groups; the box is then
        // found by that group's name.
        if (entry.group >= 0)
            parent = m_groups.value(text(m_design.groups[std::size_t(entry.group)].name));
        QWidget *control = createControl(entry, parent);
        control->setObjectName(text(entry.name));
        control->setGeometry(entry.geometry);
        m_controls.insert(control->objectName(), control);
        // A label is made only for a valid labelGeometry, and a default QRect is not valid. Its
        // name is "lbl" followed by the control's name from the fourth character on, so a control
        // named "edtRate" gets "lblRate". As the buddy, the label's shortcut moves the focus to
        // the control.
        if (entry.labelGeometry.isValid()) {
            auto *label = new QLabel(text(entry.caption), parent);
            label->setObjectName(QStringLiteral("lbl") + control->objectName().mid(3));
            label->setGeometry(entry.labelGeometry);
            label->setBuddy(control);
        }
    }
}

QWidget *WorksheetEntryPanel::createControl(const EntryControl &entry, QWidget *parent)
{
    const QString caption = text(entry.caption);
    switch (entry.kind) {
    case EntryControlKind::Edit: {
        auto *edit = new QLineEdit(parent);
        if (isFigure(entry.format))
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each text change is reported as an edit (unless the program is filling the panel) and
        // also re-checks a field that is already marked as refused.
        connect(edit, &QLineEdit::textChanged, this, &WorksheetEntryPanel::changed);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { updateRefusal(edit); });
        return edit;
    }
    case EntryControlKind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        // Tab leaves the memo like any other field; Enter starts a new line.
        memo->setTabChangesFocus(true);
        connect(memo, &QPlainTextEdit::textChanged, this, &WorksheetEntryPanel::changed);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] { updateRefusal(memo); });
        return memo;
    }
    case EntryControlKind::CheckBox: {
        auto *box = new QCheckBox(caption, parent);
        connect(box, &QCheckBox::toggled, this, &WorksheetEntryPanel::changed);
        return box;
    }
    // A radio button leaves the switch and is built below.
    case EntryControlKind::RadioButton:
        break;
    }
    auto *radio = new QRadioButton(caption, parent);
    // The category is kept as a dynamic property, which showRow compares with the cell and
    // rowWithEntry writes back.
    radio->setProperty("category", text(entry.category));
    // The button group is found by the parent's object name, so only a button inside a radio group
    // box joins an exclusive group; a button on the panel itself joins none.
    if (QButtonGroup *buttons = m_radioGroups.value(parent->objectName()))
        buttons->addButton(radio);
    connect(radio, &QRadioButton::toggled, this, &WorksheetEntryPanel::changed);
    return radio;
}

void WorksheetEntryPanel::changed()
{
    // m_filling is a counter rather than a flag, so fills that run inside one another still hold
    // back edited until the outermost fill ends.
    if (m_filling == 0)
        emit edited();
}

QLineEdit *WorksheetEntryPanel::edit(const QString &name) const
{
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

QPlainTextEdit *WorksheetEntryPanel::memo(const QString &name) const
{
    return qobject_cast<QPlainTextEdit *>(m_controls.value(name));
}

QAbstractButton *WorksheetEntryPanel::button(const QString &name) const
{
    return qobject_cast<QAbstractButton *>(m_controls.value(name));
}

QList<QWidget *> WorksheetEntryPanel::controlsInOrder() const
{
    QList<QWidget *> order;
    // The order follows the design's controls table; a name with no built control would add a null
    // entry.
    for (const EntryControl &entry : m_design.controls)
        order.append(m_controls.value(text(entry.name)));
    return order;
}

QWidget *WorksheetEntryPanel::entryControlOf(QWidget *widget) const
{
    for (QWidget *entry : m_controls) {
        // A match also covers a child of an entry control, such as the viewport of a memo, so a
        // click or focus inside it counts for the control.
        if (widget == entry || entry->isAncestorOf(widget))
            return entry;
    }
    return nullptr;
}

void WorksheetEntryPanel::showRow(const QStringList &cells)
{
    ++m_filling;
    // The scope guard lowers the counter on every way out of the method.
    const auto restore = qScopeGuard([this] { --m_filling; });
    for (const WorksheetColumn &column : m_design.columns) {
        const QString name = text(column.control);
        // cells must hold an entry for every column index of the design.
        const QString &cell = cells.at(column.index);
        switch (column.binding) {
        case CellBinding::Text:
            showText(edit(name), cell);
            break;
        case CellBinding::Memo:
            showText(memo(name), CellLines(cell));
            break;
        case CellBinding::Mark:
            button(name)->setChecked(cell == u"X");
            break;
        case CellBinding::Hours:
            showText(edit(name), RemoveCommasAndSigns(cell));
            break;
        case CellBinding::Category: {
            QButtonGroup *buttons = m_radioGroups.value(name);
            // Exclusivity is switched off so that every button can end up unchecked; when the cell
            // matches no button's category, none stays checked.
            buttons->setExclusive(false);
            for (QAbstractButton *radio : buttons->buttons())
                radio->setChecked(cell == radio->property("category").toString());
            buttons->setExclusive(true);
            break;
        }
        // The summary is computed from the marks in rowWithEntry and has no control to show it in.
        case CellBinding::FormsSummary:
            break;
        }
    }
}

void WorksheetEntryPanel::clear(double hourlyRate)
{
    ++m_filling;
    const auto restore = qScopeGuard([this] { --m_filling; });
    // std::as_const keeps the hash from detaching. Radio buttons are skipped here and unchecked
    // group by group below.
    for (QWidget *entry : std::as_const(m_controls)) {
        if (auto *lineEdit = qobject_cast<QLineEdit *>(entry))
            lineEdit->clear();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(entry))
            plain->clear();
        else if (auto *check = qobject_cast<QCheckBox *>(entry))
            check->setChecked(false);
    }
    for (auto it = m_radioGroups.cbegin(); it != m_radioGroups.cend(); ++it)
        uncheckGroup(it.key());
    // A design without a rate field, or with a name that is not an edit, gets no rate.
    if (QLineEdit *rate = edit(text(m_design.defaultRateField)))
        rate->setText(Float2Str_8(hourlyRate));
}

QStringList WorksheetEntryPanel::rowWithEntry(QStringList cells) const
{
    // cells is a copy, so the caller's row stays unchanged. Only columns with a panel binding are
    // overwritten, and FormsSummary waits for the second pass.
    for (const WorksheetColumn &column : m_design.columns) {
        const QString name = text(column.control);
        QString &cell = cells[column.index];
        switch (column.binding) {
        case CellBinding::Text:
            // A field the focus never left (the default hourly rate of a new entry) is stored
            // in its format all the same, so every row of a column reads alike.
            cell = OneLineCell(formatted(formatOf(name), edit(name)->text()));
            break;
        case CellBinding::Memo:
            cell = OneLineCell(memo(name)->toPlainText());
            break;
        case CellBinding::Mark:
            cell = button(name)->isChecked() ? QStringLiteral("X") : QString();
            break;
        case CellBinding::Hours:
            // Hours always go through HoursFormat, even when the focus never left the field.
            cell = HoursFormat(edit(name)->text());
            break;
        case CellBinding::Category: {
            // A Category column must name an existing radio group; otherwise value() gives null.
            const QAbstractButton *checked = m_radioGroups.value(name)->checkedButton();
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
    return cells;
}

void WorksheetEntryPanel::uncheckGroup(const QString &name)
{
    QButtonGroup *buttons = m_radioGroups.value(name);
    // An unknown name, or a group that is not a radio group, is ignored.
    if (!buttons)
        return;
    // An exclusive group keeps one button checked; only the program can leave none.
    buttons->setExclusive(false);
    for (QAbstractButton *radio : buttons->buttons())
        radio->setChecked(false);
    buttons->setExclusive(true);
}

void WorksheetEntryPanel::applyFormat(QWidget *control)
{
    auto *lineEdit = qobject_cast<QLineEdit *>(control);
    if (!lineEdit)
        return;
    const FieldFormat format = formatOf(control->objectName());
    // setText raises textChanged, so a format that changes the text counts as an edit and
    // re-checks any refusal mark.
    if (format != FieldFormat::None)
        lineEdit->setText(formatted(format, lineEdit->text()));
}

bool WorksheetEntryPanel::isFigureField(QWidget *control) const
{
    return qobject_cast<QLineEdit *>(control) && isFigure(formatOf(control->objectName()));
}

const EntryControl *WorksheetEntryPanel::entryDesign(const QString &name) const
{
    // This is a linear search by converted name. A control that is not in the design gets null,
    // and formatOf then gives None.
    for (const EntryControl &entry : m_design.controls) {
        if (text(entry.name) == name)
            return &entry;
    }
    return nullptr;
}

FieldFormat WorksheetEntryPanel::formatOf(const QString &name) const
{
    const EntryControl *entry = entryDesign(name);
    return entry ? entry->format : FieldFormat::None;
}

QString WorksheetEntryPanel::refusalOf(QWidget *control) const
{
    const EntryControl *entry = entryDesign(control->objectName());
    // Only edits and memos hold text that can be refused; check boxes and radio buttons never are.
    if (!entry || (entry->kind != EntryControlKind::Edit && entry->kind != EntryControlKind::Memo))
        return {};
    // The field's column is found by its control name, and a field that fills no column is never
    // refused. CellRefusal gets the worksheet kind, the column index, the value the format
    // requires, the caption for the message and the typed text.
    for (const WorksheetColumn &column : m_design.columns) {
        if (text(column.control) == control->objectName())
            return CellRefusal(m_design.kind, column.index, requiredValue(entry->format),
                text(entry->caption), typedText(control));
    }
    return {};
}

QWidget *WorksheetEntryPanel::firstRefusedControl() const
{
    // The search runs in tab order, so the user is sent to the earliest field that cannot be
    // stored.
    for (QWidget *entry : controlsInOrder()) {
        if (!refusalOf(entry).isEmpty())
            return entry;
    }
    return nullptr;
}

bool WorksheetEntryPanel::refuseEntry()
{
    QWidget *field = firstRefusedControl();
    if (!field)
        return false;
    // m_refusing stays set while the focus is moved and the warning is shown; the guard clears it
    // on return.
    m_refusing = true;
    const auto restore = qScopeGuard([this] { m_refusing = false; });
    const QString message = refusalOf(field);
    SetEntryRefused(field, true);
    field->setToolTip(message);
    field->setFocus(Qt::OtherFocusReason);
    // Leaving the field and then pressing a command refuses the same text twice in one move:
    // the user reads the message once, and the field stays marked.
    const QString typed = typedText(field);
    // Typing a different text, or refusing another field, shows the warning again; only the same
    // field with the same text beeps.
    if (m_toldField == field && m_toldText == typed) {
        QApplication::beep();
        return true;
    }
    m_toldField = field;
    m_toldText = typed;
    m_dialogs.showWarning(window(), message);
    return true;
}

void WorksheetEntryPanel::updateRefusal(QWidget *control)
{
    // Only a marked field is re-checked while typing; an unmarked field is first judged by
    // refuseEntry.
    if (!IsEntryRefused(control))
        return;
    // Filling the panel from a row replaces the refused text: nothing is left to correct.
    const QString message = m_filling > 0 ? QString() : refusalOf(control);
    control->setToolTip(message);
    if (message.isEmpty()) {
        SetEntryRefused(control, false);
        // Forgetting the told field means a later refusal of the same field and text warns again
        // instead of beeping.
        m_toldField = nullptr;
    }
}

} // namespace Tolvane5
