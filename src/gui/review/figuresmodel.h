#pragma once

#include "review/casefigures.h"

#include <QStandardItemModel>

namespace Tolvane5 {

// One line of the Figures panel: what the figure is and the figure as the papers print it. A
// fault (money left unallocated) shows in red.
struct FigureLine
{
    QString label;
    QString figure;
    bool fault = false;
};

// A heading of the Figures panel and the lines beneath it.
struct FigureGroup
{
    QString heading;
    QList<FigureLine> lines;
};

// What the Figures panel lists of a case: the wrongful-death and survival money (gross, each
// deduction, net, the two allocations, the sum of the shares and what is left unallocated),
// the claim of a minor or adult ward, and the attorney's time. A claim with nothing entered
// says so in one line instead of a column of zeros.
QList<FigureGroup> FigureGroupsOf(const CaseFigures &figures);

// "$1,234.50", "-$20.00": an amount of the panel.
QString DollarAmount(Cents cents);

// The groups for a tree view: a heading's row spans both columns, a line shows its label and
// its figure, right-aligned.
class FiguresModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column { LabelColumn, FigureColumn };

    explicit FiguresModel(QObject *parent = nullptr);

    // Shows the groups; the rows are only refilled when the lines are the same as before, so
    // the view keeps its place. True when the rows were made anew.
    bool setGroups(const QList<FigureGroup> &groups);

private:
    void fill(QStandardItem *label, QStandardItem *figure, const FigureLine &line);

    QList<FigureGroup> m_groups;
};

} // namespace Tolvane5
