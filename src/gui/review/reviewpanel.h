#pragma once

#include "review/finding.h"

#include "sidepanel.h"

class QLabel;
class QTreeView;

namespace Tolvane5 {

class FindingsModel;

// The Review panel beside the page: the findings of the review, grouped by paper, each with its
// severity in words and colour. A click or Enter on a finding asks to go where it points.
class ReviewPanel : public SidePanel
{
    Q_OBJECT

public:
    explicit ReviewPanel(QWidget *parent);

    // Lists the findings; says that none were found when there are none. The finding chosen,
    // the papers closed and the place in the list stay while the same findings remain.
    void showFindings(const QList<Finding> &findings);
    // Chooses the first finding, one that must be fixed when there is any, and puts the focus in
    // the list.
    void focusFirstFinding();
    // Puts the focus in the list, on the finding chosen before or else on the first.
    void focusFindings();

    FindingsModel *findings() const { return m_model; }
    QTreeView *view() const { return m_view; }
    QLabel *summary() const { return m_summary; }

signals:
    // Emitted once the click or the key that chose the finding is done with.
    void findingChosen(const FindingPlace &place);

protected:
    // Enter on a finding chooses it, as a click does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(const QModelIndex &index);

    QLabel *m_summary;
    QTreeView *m_view;
    FindingsModel *m_model;
};

} // namespace Tolvane5
