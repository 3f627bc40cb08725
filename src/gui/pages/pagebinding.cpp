/*
 * Moves answers into a page's controls and back, recursing through nested containers and reporting
 * a failure for each container separately. Each kind of control is found by qobject_cast and
 * reaches its answer through its Tag, while edits and check boxes go through an index derived from
 * that Tag. BoundAnswerIndex gives the same index that both walks use.
 */
#include "pagebinding.h"

#include "answers/entrykinds.h"
#include "messages/reporterror.h"
#include "pagecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <exception>

namespace Tolvane5 {

namespace {

constexpr quint16 kBindingFailure = 14020;

// Red for an answer the user overrode, black for one that the calculation fills.
QColor overrideTextColour(bool overridden)
{
    return overridden ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00);
}

void applyEditOverrideLook(QLineEdit *edit, bool overridden)
{
    // The style and the read-only state both follow the flag: an overridden field is editable, and
    // an overrideable one is not.
    SetPageStyle(edit, overridden ? PageStyle::EditOverridden : PageStyle::EditOverrideable);
    edit->setReadOnly(!overridden);
    QPalette palette = edit->palette();
    // The palette is set only when its text colour differs, so refilling an unchanged field leaves
    // its palette alone.
    if (palette.color(QPalette::Text) != overrideTextColour(overridden)) {
        palette.setColor(QPalette::Text, overrideTextColour(overridden));
        edit->setPalette(palette);
    }
}

void fillEdit(QLineEdit *edit, const PageAnswers &page)
{
    const int tag = ControlTag(edit);
    const int index = EditAnswerIndex(tag);
    // When there is no display text, the field stays as it is. Comparing first keeps setText,
    // which moves the cursor to the end and clears undo, away from a field whose text already
    // matches.
    if (const auto shown = EditDisplayText(tag, page.answers.text(index), page.blankZeroPage)) {
        if (edit->text() != *shown)
            edit->setText(*shown);
    }
    // A long answer shows its beginning, as it reads on paper, also in a field just left.
    if (!edit->hasFocus() && edit->cursorPosition() != 0)
        edit->setCursorPosition(0);
    // Only a field that already has an override style gets the override look; other edits keep
    // their style whatever the flag says.
    if (IsOverrideEditStyle(PageStyleOf(edit)))
        applyEditOverrideLook(edit, page.answers.ovRide(index));
}

void fillCheckBox(QCheckBox *box, const PageAnswers &page)
{
    const int tag = ControlTag(box);
    const int index = CheckBoxAnswerIndex(tag);
    const bool ticked = IsTickedAnswer(page.answers.text(index));
    box->setChecked(ticked);
    if (const auto caption = CheckBoxCaption(tag, ticked))
        box->setText(*caption);
    if (IsOverrideCheckBoxStyle(PageStyleOf(box))) {
        SetPageStyle(box,
            page.answers.ovRide(index) ? PageStyle::CheckBoxOverridden
                                       : PageStyle::CheckBoxOverrideable);
    }
}

void fillRadioButton(QRadioButton *button, bool selected)
{
    // An exclusive radio button refuses to be cleared while it is the selected one of its group;
    // the answers may well select none.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(selected);
    button->setAutoExclusive(exclusive);
}

void fillControl(QWidget *child, const PageAnswers &page)
{
    const int tag = ControlTag(child);
    // The court caption label is built from answer 0 rather than from its own answer; any other
    // label with Tag 0 keeps its screen text.
    if (auto *label = qobject_cast<QLabel *>(child)) {
        if (tag == CourtCaptionTag)
            label->setText(CourtCaption(page.answers.text(0)));
        else if (tag != 0)
            label->setText(page.answers.text(tag));
    } else if (auto *radio = qobject_cast<QRadioButton *>(child)) {
        if (tag != 0)
            fillRadioButton(radio, IsTickedAnswer(page.answers.text(tag)));
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(child)) {
        if (IsEntryRefused(memo))
            return;
        const QString shown = MemoDisplayText(page.answers.text(tag));
        if (memo->toPlainText() != shown)
            memo->setPlainText(shown);
    } else if (auto *combo = qobject_cast<QComboBox *>(child)) {
        combo->setCurrentIndex(ComboSelectedPosition(page.answers.text(tag)));
    } else if (auto *edit = qobject_cast<QLineEdit *>(child)) {
        // A refused entry stays as typed until the user mends it.
        if (!IsEntryRefused(edit))
            fillEdit(edit, page);
    } else if (auto *box = qobject_cast<QCheckBox *>(child)) {
        fillCheckBox(box, page);
    }
}

// Labels are never stored, because they only show answers. Edits and check boxes write to the
// index derived from their Tag, while memos, combo boxes and radio buttons write to the Tag
// itself.
void storeControl(QWidget *child, const AnswerList &answers)
{
    const int tag = ControlTag(child);
    if (auto *edit = qobject_cast<QLineEdit *>(child)) {
        // The answer keeps its last readable value while the field holds a refused entry.
        if (IsEntryRefused(edit))
            return;
        if (const auto stored = EditStoredText(tag, edit->text()))
            answers.setText(EditAnswerIndex(tag), *stored);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(child)) {
        if (!IsEntryRefused(memo))
            answers.setText(tag, MemoStoredText(memo->toPlainText()));
    } else if (auto *combo = qobject_cast<QComboBox *>(child)) {
        answers.setText(tag, ComboStoredText(combo->currentIndex()));
    } else if (auto *box = qobject_cast<QCheckBox *>(child)) {
        // The tick is written whether or not its answer is overridden.
        answers.setText(CheckBoxAnswerIndex(tag), TickStoredText(box->isChecked()));
    } else if (auto *radio = qobject_cast<QRadioButton *>(child)) {
        // Tag 0 is no binding, as when filling; it must not overwrite answer 0.
        if (tag != 0)
            answers.setText(tag, TickStoredText(radio->isChecked()));
    }
}

template<typename Visit>
void walkChildren(QWidget *control, const Visit &visit, const QString &failureNote)
{
    try {
        for (QObject *object : control->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child)
                continue;
            visit(child);
            // Only containers are entered: memos, combo boxes and spin boxes are visited
            // themselves, but their internal widgets never are.
            if (HasPageChildren(child) && !child->children().isEmpty())
                walkChildren(child, visit, failureNote);
        }
    } catch (const std::exception &) {
        // The catch works per level: a failure inside a nested container stops only that container
        // and is reported there, and the outer walk goes on with the next sibling.
        ReportError(kBindingFailure, failureNote);
    }
}

} // namespace

int BoundAnswerIndex(const QWidget *control)
{
    // ControlTag would read a missing Tag as 0, so a control without the property is told apart
    // here and binds nothing.
    if (!control->property("Tag").isValid())
        return -1;
    const int tag = ControlTag(control);
    if (qobject_cast<const QLineEdit *>(control))
        return EditEntryKind(tag) == EntryKind::Unbound ? -1 : EditAnswerIndex(tag);
    if (qobject_cast<const QCheckBox *>(control))
        return CheckBoxAnswerIndex(tag);
    if (qobject_cast<const QRadioButton *>(control))
        return tag != 0 ? tag : -1;
    if (qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QComboBox *>(control))
        return tag;
    // Labels end up here: they are filled from answers but never stored into one.
    return -1;
}

void Answers2Components(QWidget *control, const PageAnswers &page)
{
    walkChildren(
        control, [&page](QWidget *child) { fillControl(child, page); }, QString());
}

void Components2Answers(QWidget *control, const AnswerList &answers)
{
    walkChildren(
        control, [&answers](QWidget *child) { storeControl(child, answers); },
        QStringLiteral("Components2Answers"));
}

} // namespace Tolvane5
