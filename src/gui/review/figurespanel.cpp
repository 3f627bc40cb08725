/*
 * Puts the case's figures in a headerless tree beside the page that cannot be selected or edited.
 * FigureGroupsOf turns the figures into groups and the model holds them. The panel then spans each
 * heading across both columns and opens every group. wholeHeight counts those rows to size the
 * dock.
 */
#include "figurespanel.h"

#include "figuresmodel.h"

#include <QHeaderView>
#include <QTreeView>

namespace Tolvane5 {

FiguresPanel::FiguresPanel(QWidget *parent)
    : SidePanel(QStringLiteral("Case Figures"), parent)
    , m_view(new QTreeView(this))
    , m_model(new FiguresModel(this))
{
    setObjectName(QStringLiteral("dockFigures"));
    m_view->setObjectName(QStringLiteral("tvwFigures"));
    m_view->setAccessibleName(QStringLiteral("Figures of the case"));
    m_view->setModel(m_model);
    m_view->setHeaderHidden(true);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    // Figures to read, not to choose: the keys move through them without marking any.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionResizeMode(FiguresModel::LabelColumn, QHeaderView::Stretch);
    m_view->header()->setSectionResizeMode(
        FiguresModel::FigureColumn, QHeaderView::ResizeToContents);
    setWidget(m_view);
    // Fills the panel from empty figures, so it has rows before any case is calculated.
    showFigures({});
}

bool FiguresPanel::showFigures(const CaseFigures &figures)
{
    if (!m_model->setGroups(FigureGroupsOf(figures)))
        return false;
    // The spans and the expanded state are set again only when setGroups made the rows anew; rows
    // that were only refilled keep them.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_view->setFirstColumnSpanned(row, QModelIndex(), true);
    m_view->expandAll();
    return true;
}

int FiguresPanel::wholeHeight() const
{
    int lines = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        lines += 1 + m_model->rowCount(m_model->index(row, 0));
    const int line = std::max(1, m_view->sizeHintForRow(0));
    // The frame outside the viewport plus one row height for each heading and each line: 2
    // headings of 3 lines each, with rows 20 pixels high, add 8 × 20 = 160.
    return height() - m_view->viewport()->height() + lines * line;
}

} // namespace Tolvane5
