/*
 * Changes a WorksheetGrid's rows for the navigator and returns the row to select, -1 when none.
 * Rows move by swapping whole row lists, so only appendRow and setRowCount change the count.
 */
#include "worksheetediting.h"

#include <algorithm>
#include <utility>

namespace Tolvane5 {

int AddWorksheetRow(WorksheetGrid &grid)
{
    grid.appendRow();
    return grid.rowCount() - 1;
}

int InsertWorksheetRow(WorksheetGrid &grid, int selected)
{
    if (selected < 0 || selected >= grid.rowCount())
        return AddWorksheetRow(grid);
    grid.appendRow();
    // Example: 3 rows with 1 selected: the append makes 4 rows, and the swaps 3↔2 then 2↔1 leave
    // the new empty row at 1 and the old rows 1 and 2 at 2 and 3.
    for (int row = grid.rowCount() - 1; row > selected; --row)
        std::swap(grid.row(row), grid.row(row - 1));
    // The swaps carried the appended empty row up to the selected position.
    return selected;
}

int DeleteWorksheetRow(WorksheetGrid &grid, int selected)
{
    if (selected < 0 || selected >= grid.rowCount())
        return grid.rowCount() > 0 ? std::clamp(selected, 0, grid.rowCount() - 1) : -1;
    // The swaps carry the selected row to the end, where setRowCount drops it.
    for (int row = selected; row + 1 < grid.rowCount(); ++row)
        std::swap(grid.row(row), grid.row(row + 1));
    grid.setRowCount(grid.rowCount() - 1);
    if (grid.rowCount() == 0)
        return -1;
    return std::min(selected, grid.rowCount() - 1);
}

int ClearWorksheet(WorksheetGrid &grid)
{
    grid.clear();
    grid.setRowCount(1);
    return 0;
}

int NavigatorRow(NavigatorMove move, int selected, int rowCount)
{
    if (rowCount <= 0)
        return -1;
    const int last = rowCount - 1;
    switch (move) {
    case NavigatorMove::First:
        return 0;
    case NavigatorMove::Prior:
        return std::clamp(selected - 1, 0, last);
    case NavigatorMove::Next:
        return std::clamp(selected + 1, 0, last);
    case NavigatorMove::Last:
        break;
    }
    return last;
}

} // namespace Tolvane5
