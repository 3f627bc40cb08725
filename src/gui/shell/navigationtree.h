#pragma once

#include "navigationtables.h"

#include <QHash>
#include <QTreeWidget>

namespace Tolvane5 {

// The navigation tree at the left of the main window: the general information, saving, and
// every form page and copy command of the case. A click on a heading opens or closes it.
class NavigationTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit NavigationTree(QWidget *parent = nullptr);

    QTreeWidgetItem *item(const QString &name) const { return m_items.value(name); }
    // Selects the item of that name; an empty or unknown name leaves the selection.
    void selectItem(const QString &name);
    void setItemShown(const QString &name, bool shown);
    // Enter on the tree does what a click on its current item does.
    void activateCurrentItem();

signals:
    void commandRequested(NavigationCommand command, int tag);

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void itemClickedOn(QTreeWidgetItem *item);

    QHash<QString, QTreeWidgetItem *> m_items;
};

} // namespace Tolvane5
