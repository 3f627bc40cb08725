#include "pagescreen.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "answers/pagecatalogue.h"
#include "calloutcloser.h"
#include "case/casedocument.h"
#include "clientfile/textlimits.h"
#include "common/busycursor.h"
#include "common/commandboundary.h"
#include "common/userdialogs.h"
#include "messages/messagelog.h"
#include "messages/reporterror.h"
#include "pagebinding.h"
#include "pagecontrols.h"
#include "pagecurtain.h"
#include "pagehost.h"
#include "pagemagnification.h"
#include "pagescreenfile.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tolvane5 {

namespace {

constexpr quint16 kClearPageFailure = 14010;
// Help buttons carry Tags from 1 to this; any other Tag shows no callout.
constexpr int kHighestHelpTag = 3300;
constexpr int kFadeInDelayMs = 250;
constexpr int kFadeInMs = 1750;

QWidget *newPanel(QSize size)
{
    auto *panel = new QWidget;
    panel->setFixedSize(size);
    return panel;
}

bool isFocusTag(const QWidget *widget)
{
    return ControlTag(widget) == FocusTag;
}

// The first child of a panel that is of class T and carries the focus tag.
template<typename T>
T *firstFocusChild(QWidget *panel)
{
    for (QObject *object : panel->children()) {
        if (auto *control = qobject_cast<T *>(object); control && isFocusTag(control))
            return control;
    }
    return nullptr;
}

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

PageScreen::PageScreen(PageHost &host, QWidget *parent)
    : QObject(parent)
    , m_host(host)
    , m_scrollBox(new QScrollArea(parent))
    , m_fadeIn(new QPropertyAnimation(this))
    , m_fadeInAfterDelay(new QSequentialAnimationGroup(this))
    , m_calloutCloser(new CalloutCloser(this))
{
    m_scrollBox->setObjectName(QStringLiteral("VertScrollBox1"));
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->viewport()->installEventFilter(this);
    m_fadeIn->setPropertyName("opacity");
    m_fadeIn->setStartValue(1.0);
    m_fadeIn->setEndValue(0.0);
    m_fadeIn->setDuration(kFadeInMs);
    m_fadeInAfterDelay->addPause(kFadeInDelayMs);
    m_fadeInAfterDelay->addAnimation(m_fadeIn);
    installPanel(newPanel(QSize(0, 0)));
}

QWidget *PageScreen::panel() const
{
    return m_scrollBox->widget();
}

void PageScreen::forgetCurrentPage()
{
    m_page = -1;
    m_copy = -1;
}

void PageScreen::installPanel(QWidget *panel)
{
    panel->setObjectName(QStringLiteral("pnlMainForm"));
    panel->setProperty("styleName", QStringLiteral("pnlMainFormStyle1"));
    m_scrollBox->setWidget(panel);
}

void PageScreen::DisplayAPage(int tag)
{
    if (m_page != -1)
        Components2Answers();
    // A failed display still leaves the commands matching the page it was asked for.
    const auto announce = qScopeGuard([this] { emit shownPageChanged(); });
    DisplayPage(tag);
}

void PageScreen::DisplayPage(int tag)
{
    const int page = TagPage(tag);
    const int copy = TagCopy(tag);
    if (!IsPageNumber(page) || !IsCopyNumber(copy))
        throw std::out_of_range("page tag " + std::to_string(tag) + " names no page copy");

    BusyCursor busy;
    stopFadeIn();
    m_page = page;
    m_copy = copy;
    const bool modified = m_host.document().isModified();
    const auto fadeIn = qScopeGuard([this] { startFadeIn(); });
    const auto restore = qScopeGuard([this, modified] {
        const char16_t *treeItem = PageAt(m_page).treeItem;
        m_host.selectTreeItem(treeItem ? QString::fromUtf16(treeItem) : QString());
        m_host.document().setModified(modified);
    });
    m_host.showToolBar();
    // Whether the keys went to a field of the page going away (the page is then opened from its
    // menu, Find Field or a key), not to the tree or a panel beside the page.
    QWidget *focused = QApplication::focusWidget();
    const bool keyboardOnThePage = !focused || (panel() && panel()->isAncestorOf(focused));
    ClearPage();

    std::unique_ptr<QWidget> loaded = LoadPageScreen(
        m_pageScreenFolder, ScreenFileNumber(m_page, m_copy), m_scrollBox->viewport());
    QWidget *panel = loaded.get();
    NormalizeStyleNames(panel);
    // The height goes by the page number, the width by the screen file.
    const QSize size(panel->width(), PanelHeight(m_page));
    ScalePageControls(panel, m_magnification);
    panel->setFixedSize(
        scaled(size.width(), m_magnification), scaled(size.height(), m_magnification));
    m_clearing = true;
    const auto cleared = qScopeGuard([this] { m_clearing = false; });
    // Wired before it is shown: making fields read-only or disabled then costs no re-styling.
    wireLevel(panel, panel, 1);
    wireStoredOnlyControls(panel);
    delete m_scrollBox->widget(); // the empty panel ClearPage left
    installPanel(loaded.release());
    m_clearing = false;
    CompleteCalculation(false);
    focusFirstField(keyboardOnThePage);
}

void PageScreen::ClearPage()
{
    m_clearing = true;
    const auto cleared = qScopeGuard([this] { m_clearing = false; });
    m_calloutCloser->closeAll();
    m_wiring.clear();
    m_callouts.clear();
    QSize size;
    try {
        // Deleted where it stands: taking it out of the scroll box first would re-parent and
        // re-style every control once more on the way out.
        if (QWidget *old = m_scrollBox->widget()) {
            size = old->size();
            old->hide();
            delete old;
        }
    } catch (const std::exception &) {
        ReportError(kClearPageFailure);
    }
    installPanel(newPanel(size));
}

bool PageScreen::FocusField(const std::function<bool(const QWidget *)> &isField)
{
    QWidget *seen = nullptr;
    for (QWidget *control : panel()->findChildren<QWidget *>()) {
        if (!isField(control))
            continue;
        if (control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
            // Entering the field scrolls the page to it.
            control->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (!seen)
            seen = control;
    }
    if (seen)
        m_scrollBox->ensureWidgetVisible(seen);
    return false;
}

bool PageScreen::FocusAnswerField(int index)
{
    return FocusField(
        [index](const QWidget *control) { return BoundAnswerIndex(control) == index; });
}

void PageScreen::wireLevel(QWidget *pagePanel, QWidget *container, int level)
{
    // Wiring a help button moves its callouts into the page panel: walk a copy of the list.
    const QObjectList children = container->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            wireButton(pagePanel, button);
        } else if (qobject_cast<QLineEdit *>(child)) {
            wireEdit(pagePanel, child);
        } else if (qobject_cast<QCheckBox *>(child)) {
            wireCheckBox(child);
        } else if (IsPanel(child) && level < 3) {
            wireLevel(pagePanel, child, level + 1);
        } else if (qobject_cast<QGroupBox *>(child) && level == 2) {
            for (QObject *inner : child->children()) {
                if (auto *box = qobject_cast<QCheckBox *>(inner))
                    wireCheckBox(box);
            }
        }
    }
}

void PageScreen::wireButton(QWidget *pagePanel, QPushButton *button)
{
    m_wiring[button] |= EnterHandler;
    button->installEventFilter(this);
    if (IsHelpControl(button))
        wireHelpButton(pagePanel, button);
}

void PageScreen::wireHelpButton(QWidget *pagePanel, QPushButton *button)
{
    connect(button, &QPushButton::clicked, this, [this, button] {
        RunCommand(m_host.dialogs(), m_scrollBox->window(), [&] { CalloutDispatch(button); });
    });
    // A callout is larger than its button, and a child widget is clipped to its parent: it is
    // shown from the page panel instead, where the screen file places it beside the button.
    const QObjectList children = button->children();
    for (QObject *object : children) {
        auto *callout = qobject_cast<QWidget *>(object);
        if (!callout || !IsPanel(callout))
            continue;
        const QPoint position = button->mapTo(pagePanel, callout->pos());
        const bool visible = !callout->isHidden();
        callout->setParent(pagePanel);
        callout->move(position);
        callout->setVisible(visible);
        m_callouts.insert(button, callout);
    }
}

void PageScreen::wireEdit(QWidget *pagePanel, QWidget *widget)
{
    auto *edit = static_cast<QLineEdit *>(widget);
    if (IsHelpControl(edit)) {
        const QObjectList children = edit->children();
        for (QObject *object : children) {
            if (auto *button = qobject_cast<QPushButton *>(object))
                wireHelpButton(pagePanel, button);
        }
    }
    connect(edit, &QLineEdit::textEdited, this, &PageScreen::ControlChange);
    m_wiring[edit] |= EnterHandler | ExitHandler;
    edit->installEventFilter(this);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint &pos) {
        // The field's own Cut, Copy and Paste stay beside the page's commands. The menu is the
        // field's child: a command that replaces the page takes it along.
        const QPointer<QMenu> menu = edit->createStandardContextMenu();
        menu->addSeparator();
        menu->addActions(m_host.pagePopupMenu()->actions());
        menu->exec(edit->mapToGlobal(pos));
        delete menu.data();
    });
    switch (PageStyleOf(edit)) {
    case PageStyle::EditOverrideable:
        m_wiring[edit] |= DoubleClickHandler;
        edit->setReadOnly(true);
        break;
    case PageStyle::EditReadOnly:
        edit->setEnabled(false);
        break;
    default:
        break;
    }
}

void PageScreen::wireCheckBox(QWidget *widget)
{
    auto *box = static_cast<QCheckBox *>(widget);
    connect(box, &QCheckBox::clicked, this, &PageScreen::ControlChange);
    m_wiring[box] |= EnterHandler | ExitHandler;
    box->installEventFilter(this);
}

void PageScreen::wireStoredOnlyControls(QWidget *pagePanel)
{
    // Memos, radio buttons and combo boxes run no handler of the page: their values reach the
    // answers only when the page is stored. A change still marks the case as modified, so that
    // closing asks to save it instead of losing it. Filling them puts the flag back.
    for (auto *memo : pagePanel->findChildren<QPlainTextEdit *>()) {
        connect(memo, &QPlainTextEdit::textChanged, this, &PageScreen::ControlChange);
        m_wiring[memo] |= LengthCheck;
        memo->installEventFilter(this);
    }
    for (auto *radio : pagePanel->findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::clicked, this, &PageScreen::ControlChange);
    for (auto *combo : pagePanel->findChildren<QComboBox *>())
        connect(combo, &QComboBox::activated, this, &PageScreen::ControlChange);
}

void PageScreen::focusFirstField(bool keyboardOnThePage)
{
    for (QObject *object : panel()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child)
            continue;
        QWidget *target = nullptr;
        if (qobject_cast<QLineEdit *>(child) && isFocusTag(child))
            target = child;
        else if (IsPanel(child) && (target = firstFocusChild<QLineEdit>(child)))
            ;
        else if (qobject_cast<QCheckBox *>(child) && isFocusTag(child))
            target = child;
        else if (IsPanel(child))
            target = firstFocusChild<QCheckBox>(child);
        if (target) {
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A page without a field marked for the focus leaves it where it is, in the tree after a
    // click there. But a page opened from a field of the page before (its menu, Find Field, the
    // Next button's key) took that field away with the old page, and the keys would go to
    // whatever control came next in the window: they go to the page's first field instead.
    if (keyboardOnThePage)
        focusFirstInTabOrder();
}

void PageScreen::focusFirstInTabOrder()
{
    QWidget *page = panel();
    for (QWidget *next = page->nextInFocusChain(); next && next != page;
         next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isEnabled() && next->isVisibleTo(page)
            && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void PageScreen::stopFadeIn()
{
    m_fadeInAfterDelay->stop();
}

void PageScreen::startFadeIn()
{
    // An empty panel (a page that could not be loaded) has nothing to fade in.
    if (!m_fadeInPages || panel()->children().isEmpty()) {
        if (m_curtain)
            m_curtain->setOpacity(0);
        return;
    }
    if (!m_curtain || m_curtain->parentWidget() != panel()) {
        m_curtain = new PageCurtain(panel());
        m_fadeIn->setTargetObject(m_curtain);
    }
    m_curtain->setOpacity(1);
    m_curtain->raise();
    m_fadeInAfterDelay->start();
}

void PageScreen::Components2Answers()
{
    if (m_page == -1)
        return;
    Tolvane5::Components2Answers(panel(), m_host.document().store().Page(m_page, m_copy));
}

void PageScreen::Answers2Components()
{
    if (m_page == -1)
        return;
    const bool modified = m_host.document().isModified();
    const auto restore = qScopeGuard([this, modified] { m_host.document().setModified(modified); });
    Tolvane5::Answers2Components(panel(),
        PageAnswers {m_host.document().store().Page(m_page, m_copy), IsBlankZeroPage(m_page)});
}

void PageScreen::CompleteCalculation(bool componentTransfer)
{
    if (componentTransfer)
        Components2Answers();
    // The messages of the run come when the page shows its outcome, with the default cursor.
    MessageLog messages;
    recalculate();
    Answers2Components();
}

void PageScreen::recalculate()
{
    m_host.saveOpenWorksheet();
    BusyCursor busy;
    m_host.document().calculate();
}

void PageScreen::CompleteCalc()
{
    CompleteCalculation(true);
}

void PageScreen::RefreshClick()
{
    CompleteCalc();
    DisplayAPage(PageTag(m_page, m_copy));
}

// Entering and leaving the fields of the shown page: reformatting, recalculating, scrolling
// to the field, overriding calculated answers, and the events that start all of it.
void PageScreen::ControlChange()
{
    m_host.document().setModified(true);
}

void PageScreen::CalcOnExit(QWidget *sender)
{
    // A message of the calculation runs its own event loop; leaving another field meanwhile
    // must not start a second calculation.
    if (m_inCalcOnExit)
        return;
    m_inCalcOnExit = true;
    const auto leave = qScopeGuard([this] { m_inCalcOnExit = false; });
    const bool changed = changedSinceStored(sender);
    if (auto *edit = qobject_cast<QLineEdit *>(sender)) {
        if (!acceptEntry(edit))
            return;
        const QString reformatted = ReformatOnExit(ControlTag(edit), edit->text());
        if (reformatted != edit->text())
            edit->setText(reformatted);
    }
    CompleteCalc();
    // The answers hold exactly what the refilled controls show.
    Components2Answers();
    // What was typed is the case's now: Undo takes it back as a step, no longer as the field's
    // own typing.
    if (auto *edit = qobject_cast<QLineEdit *>(sender))
        edit->setModified(false);
    m_host.document().noteAnswersChanged();
    if (changed)
        m_host.noteUserChange(BoundAnswerIndex(sender));
}

bool PageScreen::changedSinceStored(QWidget *control) const
{
    if (const auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->isModified();
    if (const auto *box = qobject_cast<QCheckBox *>(control)) {
        const int index = BoundAnswerIndex(box);
        const AnswerList answers = m_host.document().store().Page(m_page, m_copy);
        return index >= 0 && index < answers.count()
            && IsTickedAnswer(answers.text(index)) != box->isChecked();
    }
    return false;
}

bool PageScreen::textFits(QWidget *control, int index, const QString &stored)
{
    const int longest = LongestAnswerText(m_page, index);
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
    if (textFits(memo, ControlTag(memo), MemoStoredText(memo->toPlainText())))
        SetEntryRefused(memo, false);
}

bool PageScreen::acceptEntry(QLineEdit *edit)
{
    const int tag = ControlTag(edit);
    const QString text = edit->text();
    if (!textFits(edit, EditAnswerIndex(tag), EditStoredText(tag, text).value_or(QString())))
        return false;
    const std::optional<EntryValueKind> kind = EditValueKind(tag, IsDateField(edit));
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
    const int top = sender->mapTo(sender->window(), QPoint(0, 0)).y() + viewport;
    const int height = m_scrollBox->height();
    if (top > viewport + height)
        setViewportTop(top - height / 2);
    if (top < viewport)
        setViewportTop(top - height / 2);
    // Across, the scroll box shows a field by its right edge; on a narrow screen that hides the
    // labels on the left, so the lawyer would type into a field without seeing what it is. After
    // the scroll box has had its say, the page shows as much as it can left of the field's start.
    QTimer::singleShot(0, sender, [this, sender] { showFieldStartWithItsLabel(sender); });
}

void PageScreen::showFieldStartWithItsLabel(QWidget *field)
{
    if (!panel() || !panel()->isAncestorOf(field))
        return;
    // Enough of the field to see what is typed into it.
    constexpr int kSeenWidth = 160;
    const int left = field->mapTo(panel(), QPoint(0, 0)).x();
    const int seen = left + std::min(field->width(), kSeenWidth);
    m_scrollBox->horizontalScrollBar()->setValue(
        std::max(0, seen - m_scrollBox->viewport()->width()));
}

void PageScreen::setViewportTop(int y)
{
    m_scrollBox->verticalScrollBar()->setValue(y);
}

void PageScreen::ScrollHalfPage(int direction)
{
    QScrollBar *bar = m_scrollBox->verticalScrollBar();
    bar->setValue(bar->value() + direction * (m_scrollBox->height() / 2));
}

void PageScreen::SetOverride(QWidget *sender)
{
    if (auto *edit = qobject_cast<QLineEdit *>(sender)) {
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
    for (const QPointer<QWidget> &callout : m_callouts.values(sender)) {
        if (!callout)
            continue;
        callout->setVisible(callout->isHidden());
        if (callout->isVisible()) {
            callout->raise();
            m_calloutCloser->opened(callout, sender);
        }
    }
}

QWidget *PageScreen::activeControl() const
{
    QWidget *focus = m_scrollBox->window()->focusWidget();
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
    const AnswerList answers = m_host.document().store().Page(m_page, m_copy);
    answers.setOvRide(index, !answers.ovRide(index));
    // An answer now overridden keeps the field's text; one given back gets its calculated value.
    CompleteCalc();
    Answers2Components();
    m_host.document().setModified(true);
    m_host.document().noteAnswersChanged();
    m_host.noteUserChange(index);
    SetOverride(active);
}

void PageScreen::InsertToday()
{
    if (auto *edit = qobject_cast<QLineEdit *>(activeControl())) {
        edit->setText(TodayText(QDate::currentDate()));
        // As if typed: leaving the field stores it as a step of the user's.
        edit->setModified(true);
        ControlChange();
    }
}

bool PageScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (m_clearing || m_stopped)
        return false;
    // A panel beside the page opened or closed: the field with the focus is placed anew, so
    // the labels come back into view when there is room for them again.
    if (watched == m_scrollBox->viewport() && event->type() == QEvent::Resize) {
        if (QWidget *focused = QApplication::focusWidget();
            focused && panel()->isAncestorOf(focused))
            QTimer::singleShot(
                0, focused, [this, focused] { showFieldStartWithItsLabel(focused); });
        return false;
    }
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
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace Tolvane5
