/*
 * Builds a QTreeWidget from the navigation table and turns clicks on its items into
 * commandRequested signals. Each item keeps its command and tag in the two user roles below. A
 * name-to-item hash lets the owner select, hide or show items by the table's names. ExpandLevel
 * headings open or close on a single click instead of emitting.
 */
#include "navigationtree.h"

#include <QHelpEvent>
#include <QToolTip>

#include <vector>

namespace Tolvane5 {

namespace {

// Roles past Qt::UserRole keep the command and tag apart from the caption in the display role.
constexpr int kCommandRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

} // namespace

NavigationTree::NavigationTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setAccessibleName(QStringLiteral("Pages of the case"));
    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    // On a narrow screen the page leaves the tree little room: a smaller indent keeps more of
    // each caption readable, and a caption cut short shows whole as a tool tip.
    setIndentation(14);
    // parents is the chain of ancestors, one per depth, and resizing it to the entry's depth makes
    // back() the parent one level up. Example: a depth-3 page after another depth-3 page shrinks
    // the chain from 4 to 3 and hangs under the depth-2 form heading, while depth 0 empties it for
    // a top-level item.
    std::vector<QTreeWidgetItem *> parents;
    for (const NavigationEntry &entry : NavigationTreeEntries()) {
        parents.resize(std::size_t(entry.depth));
        auto *item
            = parents.empty() ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromUtf16(entry.caption));
        item->setData(0, kCommandRole, int(entry.command));
        item->setData(0, kTagRole, entry.tag);
        m_items.insert(QString::fromUtf16(entry.name), item);
        parents.push_back(item);
    }
    connect(this, &QTreeWidget::itemClicked, this, &NavigationTree::itemClickedOn);
}

void NavigationTree::selectItem(const QString &name)
{
    if (QTreeWidgetItem *found = item(name))
        setCurrentItem(found);
}

void NavigationTree::setItemShown(const QString &name, bool shown)
{
    if (QTreeWidgetItem *found = item(name))
        found->setHidden(!shown);
}

void NavigationTree::activateCurrentItem()
{
    if (QTreeWidgetItem *current = currentItem())
        itemClickedOn(current);
}

bool NavigationTree::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect shown = visualRect(index);
    // The caption shows as a tool tip only when it needs more width than its row gives, and the
    // rect hides the tip once the pointer leaves the row.
    if (index.isValid() && sizeHintForIndex(index).width() > shown.width())
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), shown);
    else
        QToolTip::hideText();
    return true;
}

void NavigationTree::itemClickedOn(QTreeWidgetItem *clicked)
{
    const auto command = NavigationCommand(clicked->data(0, kCommandRole).toInt());
    // Headings toggle and emit nothing; None entries do nothing at all.
    if (command == NavigationCommand::ExpandLevel) {
        clicked->setExpanded(!clicked->isExpanded());
        return;
    }
    if (command != NavigationCommand::None)
        emit commandRequested(command, clicked->data(0, kTagRole).toInt());
}

} // namespace Tolvane5
