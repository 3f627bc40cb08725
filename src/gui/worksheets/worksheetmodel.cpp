/*
 * Table model that holds a worksheet's rows in a WorksheetGrid for the grid view, with the headers
 * and alignments taken from the column design by column index. Adding, inserting, deleting and
 * clearing rows go through the worksheet editing functions, wrapped in the begin and end calls for
 * inserts and removals so the view hears of each change. data gives a cell's one-line text, its
 * text on several lines as a tooltip, and its column's alignment.
 */
#include "worksheetmodel.h"

#include "worksheetcelltext.h"
#include "worksheets/worksheetediting.h"

namespace Tolvane5 {

// Column indexes must run from 0 to one below the number of columns, because they index vectors of
// that size; alignments start out left.
WorksheetModel::WorksheetModel(std::span<const WorksheetColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(columns.size())
    , m_alignments(columns.size(), Qt::AlignLeft)
    , m_grid(int(columns.size()))
{
    for (const WorksheetColumn &column : columns) {
        m_headers[column.index] = QString::fromUtf16(column.header);
        m_alignments[column.index] = column.alignment;
    }
}

void WorksheetModel::setGrid(const WorksheetGrid &grid)
{
    // Rows that stay are changed in place, not removed and made anew: the selection stays.
    const int before = rowCount();
    const int after = grid.rowCount();
    // From 5 rows to 3, rows 3 to 4 are removed first. Then the grid is copied and rows 0 to 2 are
    // reported changed. The count is set between the begin and end calls so that rowCount already
    // agrees when the end call is made.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_grid.setRowCount(after);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_grid.setRowCount(after);
        endInsertRows();
    }
    m_grid = grid;
    // An empty grid reports nothing, since index(after - 1, …) would be invalid.
    if (after > 0)
        emit dataChanged(index(0, 0), index(after - 1, columnCount() - 1));
}

void WorksheetModel::setRow(int row, const QStringList &cells)
{
    m_grid.row(row) = cells;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int WorksheetModel::addRow()
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    // The announced row is the old row count, the position just past the last row.
    AddWorksheetRow(m_grid);
    endInsertRows();
    return row;
}

int WorksheetModel::insertRowAt(int selected)
{
    // Without a selected row the new row goes to the end.
    const int row = selected >= 0 && selected < rowCount() ? selected : rowCount();
    beginInsertRows({}, row, row);
    InsertWorksheetRow(m_grid, selected);
    endInsertRows();
    return row;
}

int WorksheetModel::deleteRowAt(int selected)
{
    if (selected < 0 || selected >= rowCount())
        return DeleteWorksheetRow(m_grid, selected); // removes nothing
    beginRemoveRows({}, selected, selected);
    const int next = DeleteWorksheetRow(m_grid, selected);
    endRemoveRows();
    return next;
}

int WorksheetModel::clearToOneRow()
{
    // A fresh grid with the same columns is cleared and passed through setGrid, so the rows that
    // stay are updated in place.
    WorksheetGrid cleared(m_grid.columnCount());
    const int row = ClearWorksheet(cleared);
    setGrid(cleared);
    return row;
}

int WorksheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int WorksheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant WorksheetModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QString &cell = m_grid.cell(index.column(), index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cell;
    case Qt::ToolTipRole:
        // A cell shows one line, cut to its width; the whole text is a hover away.
        return cell.isEmpty() ? QVariant() : QVariant(CellLines(cell));
    case Qt::TextAlignmentRole:
        // Vertical centring is added to the column's alignment, which is returned as an int as
        // views expect.
        return (m_alignments.at(index.column()) | Qt::AlignVCenter).toInt();
    default:
        return {};
    }
}

QVariant WorksheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers.at(section);
}

} // namespace Tolvane5
