/*
 * Builds the two command bars from a fixed table: each row makes a picture button in the toolbar
 * and a small text button in the bar under it, and binds each to a command's action. bind copies
 * the action's current shown and enabled states onto the button, makes a click trigger the action
 * and keeps the button following later changes. setButtonShown shows or hides a button and, for
 * rows marked to slide, plays the slide-in animation. The two hashes keyed by button, the rest
 * positions and the running slides, are shared by bind and setButtonShown.
 */
#include "commandbars.h"

#include "commandactions.h"
#include "commandpictures.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace Tolvane5 {

namespace {

// One row of the table: a pair of buttons that may run different commands, as Refresh and
// Recalculate do.
struct BarCommand
{
    const char16_t *name; // of the pair: the buttons are cbtn + name and cbtnSml + name
    Command picture; // the command of the picture button
    Command small; // the command of the small button
    const char16_t *smallText;
    const char16_t *toolTip;
    QStyle::StandardPixmap style; // the style's picture
    // When not null it is used and the style's picture is ignored; every row with SP_CustomBase
    // has one.
    QIcon (*drawnPicture)(); // the program's own picture, where the style has none
    // Left edge in pixels of the picture button only; the small buttons are laid out one after
    // another instead.
    int x; // position in the toolbar
    // True only for the Override and CancelOverride rows.
    bool slidesIn;
};

// clang-format off
constexpr BarCommand kCommands[] = {
    {u"New",            Command::New,                 Command::New,                 u"New",      u"New case",                        QStyle::SP_CustomBase,         NewCasePicture,    13,  false},
    {u"Open",           Command::Open,                Command::Open,                u"Open",     u"Open a client file",              QStyle::SP_DialogOpenButton,   nullptr,           66,  false},
    {u"Save",           Command::Save,                Command::Save,                u"Save",     u"Save the case",                   QStyle::SP_DialogSaveButton,   nullptr,           119, false},
    {u"PreviewPrint",   Command::PreviewPrint,        Command::PreviewPrint,        u"Print",    u"Preview and print forms",         QStyle::SP_CustomBase,         PrintPicture,      174, false},
    {u"KinWk",          Command::KinWorksheet,        Command::KinWorksheet,        u"Kin",      u"Kin and claimants worksheet",     QStyle::SP_CustomBase,         KinPicture,        243, false},
    {u"AccountingWk",   Command::AccountingWorksheet, Command::AccountingWorksheet, u"Acct",     u"Accounting worksheet",            QStyle::SP_CustomBase,         AccountingPicture, 295, false},
    {u"TimeWk",         Command::TimeWorksheet,       Command::TimeWorksheet,       u"Time",     u"Time and services worksheet",     QStyle::SP_CustomBase,         TimePicture,       349, false},
    // The toolbar's Refresh also rebuilds the page; the small one recalculates it in place.
    {u"Refresh",        Command::Refresh,             Command::Recalculate,         u"Refresh",  u"Recalculate and redraw the page", QStyle::SP_BrowserReload,      nullptr,           419, false},
    {u"Exit",           Command::Exit,                Command::Exit,                u"Exit",     u"Exit",                            QStyle::SP_BrowserStop,        nullptr,           474, false},
    {u"Prior",          Command::Prior,               Command::Prior,               u"Prior",    u"Prior page",                      QStyle::SP_ArrowBack,          nullptr,           547, false},
    {u"Next",           Command::Next,                Command::Next,                u"Next",     u"Next page",                       QStyle::SP_ArrowForward,       nullptr,           601, false},
    {u"Override",       Command::Override,            Command::Override,            u"Override", u"Override the calculated answer",  QStyle::SP_DialogApplyButton,  nullptr,           676, true},
    {u"CancelOverride", Command::CancelOverride,      Command::CancelOverride,      u"Cancel",   u"Cancel the override",             QStyle::SP_DialogCancelButton, nullptr,           747, true},
};
// clang-format on

// The bars' own look: matched against their buttons only, not against every page control.
const char16_t kToolBarStyle[] = uR"(
QFrame#pnlToolBar { background-color: #eef2f7; border-bottom: 1px solid #c9d3df; }
QToolButton { border: 1px solid transparent; border-radius: 3px; }
QToolButton:hover { border: 1px solid #008080; background-color: rgba(0, 128, 128, 40); }
)";
// The small bar's buttons are flat text that turn teal and underlined under the mouse.
const char16_t kSmallBarStyle[] = uR"(
QPushButton { border: none; padding: 0 4px; color: #1f3a5f; }
QPushButton:hover { color: #008080; text-decoration: underline; }
)";

// A 36-pixel picture in a 39-pixel bar is placed (39 - 36) / 2 = 1 pixel from the top; the small
// buttons likewise sit (19 - 16) / 2 = 1 pixel down.
constexpr int kToolBarHeight = 39;
constexpr int kPictureSize = 36;
constexpr int kSmallBarHeight = 19;
constexpr int kSmallButtonHeight = 16;
constexpr int kSmallFontPixels = 11;
// Milliseconds a sliding button takes to reach its place.
constexpr int kSlideInMs = 2000;

} // namespace

// Both frames are children of `parent`, which owns them; the caller places them in its layout.
CommandBars::CommandBars(QWidget *parent, CommandActions &commands)
    : QObject(parent)
    , m_commands(commands)
    , m_toolBar(new QFrame(parent))
    , m_smallBar(new QFrame(parent))
{
    // The name matches the QFrame#pnlToolBar selector of the toolbar's style sheet.
    m_toolBar->setObjectName(QStringLiteral("pnlToolBar"));
    m_toolBar->setFixedHeight(kToolBarHeight);
    m_toolBar->setStyleSheet(QString::fromUtf16(kToolBarStyle));
    // The same object name and styleName property as the error dialog's panel.
    m_smallBar->setObjectName(QStringLiteral("Panel1"));
    m_smallBar->setProperty("styleName", QStringLiteral("PanelGradientStyle"));
    m_smallBar->setStyleSheet(QString::fromUtf16(kSmallBarStyle));
    m_smallBar->setFixedHeight(kSmallBarHeight);

    // The small font is measured once; its metrics give every small button its width.
    QFont smallFont = m_smallBar->font();
    smallFont.setPixelSize(kSmallFontPixels);
    const QFontMetrics metrics(smallFont);
    // Small buttons start 4 pixels from the left and are spaced 4 pixels apart.
    int smallX = 4;
    for (const BarCommand &entry : kCommands) {
        const QString name = QString::fromUtf16(entry.name);

        auto *picture = new QToolButton(m_toolBar);
        picture->setObjectName(QStringLiteral("cbtn") + name);
        picture->setIcon(entry.drawnPicture ? entry.drawnPicture()
                                            : QApplication::style()->standardIcon(entry.style));
        picture->setIconSize(QSize(24, 24));
        picture->setToolTip(QString::fromUtf16(entry.toolTip));
        // A picture has no text of its own: a screen reader says the command's name.
        picture->setAccessibleName(QString::fromUtf16(entry.smallText));
        picture->setAccessibleDescription(picture->toolTip());
        picture->setAutoRaise(true);
        picture->setGeometry(
            entry.x, (kToolBarHeight - kPictureSize) / 2, kPictureSize, kPictureSize);
        // Bound after setGeometry, so the x recorded as the button's rest position is the table's
        // x.
        bind(picture, commands.action(entry.picture), entry.slidesIn);

        const QString text = QString::fromUtf16(entry.smallText);
        auto *small = new QPushButton(text, m_smallBar);
        small->setObjectName(QStringLiteral("cbtnSml") + name);
        small->setFont(smallFont);
        small->setFlat(true);
        // Text width plus 14 pixels of padding: a caption measuring 20 pixels gives a 34-pixel
        // button, and the next one starts at 4 + 34 + 4 = 42.
        const int width = metrics.horizontalAdvance(text) + 14;
        small->setGeometry(
            smallX, (kSmallBarHeight - kSmallButtonHeight) / 2, width, kSmallButtonHeight);
        smallX += width + 4;
        bind(small, commands.action(entry.small), entry.slidesIn);
    }
}

// Each button is reached later by its object name; "cbtn" and "cbtnSml" prefixes keep a row's two
// names apart.
void CommandBars::bind(QAbstractButton *button, QAction *action, bool slidesIn)
{
    // Clicking a command must leave the focus in the field it works on.
    button->setFocusPolicy(Qt::NoFocus);
    m_buttons.insert(button->objectName(), button);
    // The rest position is taken before any animation has moved the button.
    if (slidesIn)
        m_homeX.insert(button, button->x());
    // The signals below report only later changes, so the action's present state is copied here.
    button->setVisible(action->isVisible());
    button->setEnabled(action->isEnabled());
    connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    // Shown state goes through setButtonShown so a sliding button can animate; enabled state is
    // passed straight on.
    connect(action, &QAction::visibleChanged, this, [this, button, action, slidesIn] {
        setButtonShown(button, action->isVisible(), slidesIn);
    });
    connect(action, &QAction::enabledChanged, button, &QAbstractButton::setEnabled);
}

// Hiding, or showing a button that is already shown, only sets visibility; only a hidden button
// being shown starts a slide.
void CommandBars::setButtonShown(QAbstractButton *button, bool shown, bool slideIn)
{
    if (!shown || !button->isHidden()) {
        // The QPointer is null once a finished animation has deleted itself, so only a slide still
        // running is stopped.
        if (!shown && m_slides.value(button)) {
            m_slides.value(button)->stop();
            // A button hidden mid-slide is put back at its rest position, so its next slide starts
            // from the right edge again.
            button->move(m_homeX.value(button), button->y());
        }
        button->setVisible(shown);
        return;
    }
    button->show();
    if (!slideIn)
        return;
    // Parented to the button, so the animation goes with it if the button is destroyed.
    auto *slide = new QPropertyAnimation(button, "pos", button);
    m_slides.insert(button, slide);
    slide->setDuration(kSlideInMs);
    // Starts just past the parent's right edge: in an 800-pixel toolbar Override moves from x 800
    // to its rest at 676.
    slide->setStartValue(QPoint(button->parentWidget()->width(), button->y()));
    slide->setEndValue(QPoint(m_homeX.value(button), button->y()));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // The animation deletes itself when it ends or is stopped, which clears its QPointer in
    // m_slides.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Tolvane5
