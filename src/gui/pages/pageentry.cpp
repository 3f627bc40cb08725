// Entering and leaving the fields of the shown page: reformatting, recalculating, scrolling
// to the field, overriding calculated answers, and the events that start all of it.

#include "pagescreen.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "calloutcloser.h"
#include "clientfile/textlimits.h"
#include "messages/reporterror.h"
#include "pagecontrols.h"
#include "pagehost.h"
#include "shell/commandboundary.h"
#include "shell/userdialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Help buttons carry Tags from 1 to this; any other Tag shows no callout.
constexpr int kHighestHelpTag = 3300;

} // namespace

void PageScreen::ControlChange()
{
    m_host.setModified(true);
}

void PageScreen::CalcOnExit(QWidget *sender)
{
    // A message of the calculation runs its own event loop; leaving another field meanwhile
    // must not start a second calculation.
    if (m_inCalcOnExit)
        return;
    m_inCalcOnExit = true;
    // The guard resets the flag on every return, including when the entry is refused.
    const auto leave = qScopeGuard([this] { m_inCalcOnExit = false; });
    if (auto *edit = qobject_cast<QLineEdit *>(sender)) {
        // A refused entry is neither reformatted nor calculated; it stays as typed.
        if (!acceptEntry(edit))
            return;
        const QString reformatted = ReformatOnExit(ControlTag(edit), edit->text());
        if (reformatted != edit->text())
            edit->setText(reformatted);
    }
    CompleteCalc();
    // The answers hold exactly what the refilled controls show.
    Components2Answers();
}

bool PageScreen::textFits(QWidget *control, int index, const QString &stored)
{
    const int longest = LongestAnswerText(m_page, index);
    // For example, with a longest of 40, a stored text of 45 characters is refused and the warning
    // is given the field name, 40 and 45. This function never clears the mark; its callers do.
    if (stored.size() <= longest)
        return true;
    // What no paper prints is not taken: the case would grow beyond what its file may hold.
    SetEntryRefused(control, true);
    m_host.dialogs().showWarning(
        m_scrollBox->window(), TooLongTextMessage(FieldName(control), longest, stored.size()));
    return false;
}

void PageScreen::CheckMemoOnExit(QPlainTextEdit *memo)
{
    // The memo's mark is cleared only when the text fits; otherwise textFits has just set it.
    if (textFits(memo, ControlTag(memo), MemoStoredText(memo->toPlainText())))
        SetEntryRefused(memo, false);
}

bool PageScreen::acceptEntry(QLineEdit *edit)
{
    const int tag = ControlTag(edit);
    const QString text = edit->text();
    // Length is checked before readability, on the text as it would be stored; an edit that gives
    // no stored text is measured as empty.
    if (!textFits(edit, EditAnswerIndex(tag), EditStoredText(tag, text).value_or(QString())))
        return false;
    const std::optional<EntryValueKind> kind = EditValueKind(tag, IsDateField(edit));
    // An edit with no value kind takes any text.
    if (!kind || IsReadableEntry(*kind, text)) {
        SetEntryRefused(edit, false);
        return true;
    }
    // Nothing unreadable is stored as zero: the text stays for correction, marked, and the
    // message names the field and says what to type.
    SetEntryRefused(edit, true);
    ReportErrorWithDetail(
        UnreadableEntryCode(*kind), UnreadableEntryMessage(*kind, FieldName(edit), text));
    return false;
}

void PageScreen::ScrollOnEnter(QWidget *sender)
{
    SetOverride(sender);
    QScrollBar *bar = m_scrollBox->verticalScrollBar();
    const int viewport = bar->value();
    // The field's top as measured here: its offset in the window plus the scroll bar's value.
    const int top = sender->mapTo(sender->window(), QPoint(0, 0)).y() + viewport;
    const int height = m_scrollBox->height();
    // A field below or above the shown range is brought to mid-height. For example, with the bar
    // at 400 and a box 300 high, a field at 900 moves the bar to 750. A field that is already in
    // view causes no scrolling.
    if (top > viewport + height)
        setViewportTop(top - height / 2);
    if (top < viewport)
        setViewportTop(top - height / 2);
    m_host.UpdateMenuItems();
}

void PageScreen::setViewportTop(int y)
{
    m_scrollBox->verticalScrollBar()->setValue(y);
}

void PageScreen::ScrollHalfPage(int direction)
{
    QScrollBar *bar = m_scrollBox->verticalScrollBar();
    // direction gives the sign: with the bar at 200 and a box 300 high, 1 moves it to 350 and -1
    // moves it to 50.
    bar->setValue(bar->value() + direction * (m_scrollBox->height() / 2));
}

void PageScreen::SetOverride(QWidget *sender)
{
    // Widgets other than edits and check boxes leave the override commands as they were.
    if (auto *edit = qobject_cast<QLineEdit *>(sender)) {
        // An overrideable edit is read-only until it is overridden, so its read-only state alone
        // chooses which of the two commands is offered, in the same pattern as the check box
        // styles below.
        if (IsOverrideEditStyle(PageStyleOf(edit)))
            m_host.showOverrideCommands(edit->isReadOnly(), !edit->isReadOnly());
        else
            m_host.showOverrideCommands(false, false);
    } else if (qobject_cast<QCheckBox *>(sender)) {
        switch (PageStyleOf(sender)) {
        case PageStyle::CheckBoxOverrideable:
            m_host.showOverrideCommands(true, false);
            break;
        case PageStyle::CheckBoxOverridden:
            m_host.showOverrideCommands(false, true);
            break;
        default:
            m_host.showOverrideCommands(false, false);
            break;
        }
    }
}

void PageScreen::CalloutDispatch(QPushButton *sender)
{
    const int tag = ControlTag(sender);
    if (tag < 1 || tag > kHighestHelpTag)
        return;
    // Every callout registered for the button toggles; callouts already deleted are skipped
    // through their null QPointer.
    for (const QPointer<QWidget> &callout : m_callouts.values(sender)) {
        if (!callout)
            continue;
        callout->setVisible(callout->isHidden());
        // Only an opening is reported to the closer; a callout hidden by a second click is not.
        if (callout->isVisible()) {
            callout->raise();
            m_calloutCloser->opened(callout, sender);
        }
    }
}

QWidget *PageScreen::activeControl() const
{
    QWidget *focus = m_scrollBox->window()->focusWidget();
    // Focus outside the page's panel gives null, so the commands that use this do nothing.
    return focus && panel()->isAncestorOf(focus) ? focus : nullptr;
}

void PageScreen::OverrideClick()
{
    QWidget *active = activeControl();
    auto *edit = qobject_cast<QLineEdit *>(active);
    auto *box = qobject_cast<QCheckBox *>(active);
    if (!edit && !box)
        return;
    int index = 0;
    if (edit) {
        // The toggle follows the control's style, while the answer's flag is flipped from its own
        // current value further down.
        const bool overriding = PageStyleOf(edit) != PageStyle::EditOverridden;
        SetPageStyle(edit, overriding ? PageStyle::EditOverridden : PageStyle::EditOverrideable);
        edit->setReadOnly(!overriding);
        index = EditAnswerIndex(ControlTag(edit));
    } else {
        const bool overriding = PageStyleOf(box) != PageStyle::CheckBoxOverridden;
        SetPageStyle(
            box, overriding ? PageStyle::CheckBoxOverridden : PageStyle::CheckBoxOverrideable);
        index = CheckBoxAnswerIndex(ControlTag(box));
    }
    const AnswerList answers = m_host.store().Page(m_page, m_copy);
    answers.setOvRide(index, !answers.ovRide(index));
    // An answer now overridden keeps the field's text; one given back gets its calculated value.
    CompleteCalc();
    // Refilling after the calculation shows the resulting value and restores the override look
    // from the flag.
    Answers2Components();
    m_host.setModified(true);
    SetOverride(active);
    m_host.UpdateMenuItems();
}

void PageScreen::InsertToday()
{
    if (auto *edit = qobject_cast<QLineEdit *>(activeControl())) {
        // Only a line edit on the page gets the date; focus anywhere else does nothing.
        edit->setText(TodayText(QDate::currentDate()));
        ControlChange();
    }
}

bool PageScreen::eventFilter(QObject *watched, QEvent *event)
{
    // While the page is being cleared or is stopped, no field event starts a command.
    if (m_clearing || m_stopped)
        return false;
    // m_wiring holds the handler bits each watched control was wired with; 0 means the control is
    // not handled.
    const int wiring = m_wiring.value(watched);
    if (!wiring)
        return false;
    auto *control = static_cast<QWidget *>(watched);
    QWidget *window = m_scrollBox->window();
    switch (event->type()) {
    case QEvent::FocusIn:
        if ((wiring & EnterHandler)
            && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            RunCommand(m_host.dialogs(), window, [&] { ScrollOnEnter(control); });
        break;
    case QEvent::FocusOut: {
        // A popup menu or another window taking the focus does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        // The exit handler takes precedence; otherwise a control wired only for the length check
        // is treated as a memo.
        if (wiring & ExitHandler)
            RunCommand(m_host.dialogs(), window, [&] { CalcOnExit(control); });
        else if (wiring & LengthCheck)
            RunCommand(m_host.dialogs(), window,
                [&] { CheckMemoOnExit(static_cast<QPlainTextEdit *>(control)); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (wiring & DoubleClickHandler) {
            RunCommand(m_host.dialogs(), window, [&] { OverrideClick(); });
            // The double-click is consumed, so the field's own double-click handling does not
            // follow.
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
