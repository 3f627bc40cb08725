/*
 * Stores a worksheet as a list of QStringList rows, each sized to the column count given at
 * construction. setCell throws std::out_of_range for a position outside the grid, while cell and
 * rowIsEmpty take the position as given.
 */
#include "worksheetgrid.h"

#include <stdexcept>

namespace Tolvane5 {

WorksheetGrid::WorksheetGrid(int columnCount)
    : m_columnCount(columnCount)
{ }

void WorksheetGrid::setRowCount(int rows)
{
    if (rows < 0)
        throw std::invalid_argument("a worksheet cannot have a negative number of rows");
    if (rows < rowCount()) {
        m_rows.resize(rows);
        return;
    }
    m_rows.reserve(rows);
    while (rowCount() < rows)
        appendRow();
}

void WorksheetGrid::appendRow()
{
    QStringList cells;
    // resize fills the new cells with empty QStrings, so a fresh row passes rowIsEmpty.
    cells.resize(m_columnCount);
    m_rows.append(std::move(cells));
}

const QString &WorksheetGrid::cell(int column, int row) const
{
    return m_rows.at(row).at(column);
}

bool WorksheetGrid::rowIsEmpty(int row) const
{
    for (const QString &cell : m_rows.at(row)) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

void WorksheetGrid::setCell(int column, int row, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount)
        throw std::out_of_range("a worksheet cell outside the grid");
    m_rows[row][column] = text;
}

} // namespace Tolvane5
