#include "treegivesway.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

namespace Tolvane5 {

namespace {

constexpr int kTree = 0;
constexpr int kPage = 1;

} // namespace

TreeGivesWay::TreeGivesWay(QSplitter *splitter)
    : QObject(splitter)
    , m_splitter(splitter)
{
    splitter->installEventFilter(this);
}

bool TreeGivesWay::pageCutOff() const
{
    const auto *area = qobject_cast<const QScrollArea *>(m_splitter->widget(kPage));
    if (!area || !area->widget())
        return false;
    const int whole = area->widget()->width() + area->verticalScrollBar()->sizeHint().width()
        + 2 * area->frameWidth();
    return area->width() < whole;
}

bool TreeGivesWay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitter && event->type() == QEvent::Resize && m_splitter->count() == 2) {
        // Set before the splitter deals out the change: the one with stretch takes it all (or
        // what the other's narrowest width leaves).
        const auto *resize = static_cast<QResizeEvent *>(event);
        const bool gained = resize->size().width() > resize->oldSize().width();
        const bool toPage = gained && pageCutOff();
        m_splitter->setStretchFactor(kTree, toPage ? 0 : 1);
        m_splitter->setStretchFactor(kPage, toPage ? 1 : 0);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tolvane5
