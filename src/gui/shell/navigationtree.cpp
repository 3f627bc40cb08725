#include "navigationtree.h"

#include <QHeaderView>

#include <vector>

namespace {

constexpr int kCommandRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

} // namespace

NavigationTree::NavigationTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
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

void NavigationTree::itemClickedOn(QTreeWidgetItem *clicked)
{
    const auto command = NavigationCommand(clicked->data(0, kCommandRole).toInt());
    if (command == NavigationCommand::ExpandLevel) {
        clicked->setExpanded(!clicked->isExpanded());
        return;
    }
    if (command != NavigationCommand::None)
        emit commandRequested(command, clicked->data(0, kTagRole).toInt());
}
