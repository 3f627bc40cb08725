#include "fittoscreen.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Tolvane5 {

namespace {

// What the window manager adds around a window: its title bar and frame.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

} // namespace

void FitToScreen(QWidget &window)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
    const QSize designed = window.size();
    if (designed.width() <= room.width() && designed.height() <= room.height())
        return;
    // A window with a layout shrinks to the room by itself, down to what its controls need.
    if (window.layout()) {
        window.resize(designed.boundedTo(room).expandedTo(window.minimumSizeHint()));
        return;
    }

    // The controls keep their places on a page of the designed size, which scrolls.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fittedContent"));
    content->setFixedSize(designed);
    for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setVisible(shown);
    }
    auto *scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("scrollFitted"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(designed.boundedTo(room));
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
}

} // namespace Tolvane5
