#pragma once

#include "worksheetdesign.h"

#include <QTableView>

namespace Tolvane5 {

class WorksheetModel;

// The read-only grid of a worksheet window: one line per row at a fixed height, the columns the
// design shows at a quarter of the window each. The user picks a row with a click or the keys;
// the program's own selecting, and the moves of the selection that a change of the rows makes,
// are no choice of the user's.
class WorksheetGridView : public QTableView
{
    Q_OBJECT

public:
    WorksheetGridView(const WorksheetDesign &design, WorksheetModel *model, QWidget *parent);

    // The selected row; -1 when there is none.
    int selectedRow() const;
    // Selects the row (none for -1) and scrolls it into view.
    void setSelectedRow(int row);

signals:
    // The user moved the selection from row `previous` to row `row`.
    void rowChosen(int row, int previous);

private:
    void applyLook(const WorksheetDesign &design);

    int m_programMoves = 0; // moves of the selection that are not the user's
};

} // namespace Tolvane5
