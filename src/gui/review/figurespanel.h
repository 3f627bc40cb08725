#pragma once

#include "review/casefigures.h"

#include "sidepanel.h"

class QTreeView;

namespace Tolvane5 {

class FiguresModel;

// The Figures panel beside the page: the money of the case at a glance (figuresmodel.h).
class FiguresPanel : public SidePanel
{
    Q_OBJECT

public:
    explicit FiguresPanel(QWidget *parent);

    // Shows the figures; true when the panel has other lines than before.
    bool showFigures(const CaseFigures &figures);
    // The height that shows every line of the figures without scrolling.
    int wholeHeight() const;

    FiguresModel *figures() const { return m_model; }
    QTreeView *view() const { return m_view; }

private:
    QTreeView *m_view;
    FiguresModel *m_model;
};

} // namespace Tolvane5
