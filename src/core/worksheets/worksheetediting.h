#pragma once

#include "worksheetgrid.h"

namespace Tolvane5 {

// The navigator's changes to a worksheet grid. Each gives the row to select afterwards; -1 means
// no row (the grid has none).

// Appends an empty row at the end.
int AddWorksheetRow(WorksheetGrid &grid);

// Moves the rows from `selected` down by one and empties `selected`; on a grid without rows (or
// without a valid selection) it appends one empty row instead.
int InsertWorksheetRow(WorksheetGrid &grid, int selected);

// Removes `selected`; the rows below move up. The selection stays on the same position, or on
// the new last row when the last row went. A selection outside the grid removes nothing.
int DeleteWorksheetRow(WorksheetGrid &grid, int selected);

// Empties the worksheet down to one empty row.
int ClearWorksheet(WorksheetGrid &grid);

enum class NavigatorMove { First, Prior, Next, Last };

// The row a navigator move selects: it stays between 0 and the last row, so Prior on the first
// row and Next on the last change nothing.
int NavigatorRow(NavigatorMove move, int selected, int rowCount);

} // namespace Tolvane5
