#pragma once

#include "worksheetdesign.h"
#include "worksheets/worksheetgrid.h"

#include <QAbstractTableModel>

#include <span>

namespace Tolvane5 {

// A worksheet window's copy of its grid, as a table for the window's grid view: each cell's
// text on one line, the whole text as its tooltip, the headers and alignments of the design.
// Every change goes through here, so the view follows it and keeps its selection where rows
// remain.
class WorksheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    WorksheetModel(std::span<const WorksheetColumn> columns, QObject *parent);

    const WorksheetGrid &grid() const { return m_grid; }
    // Replaces every row; the grid has the design's columns.
    void setGrid(const WorksheetGrid &grid);
    void setRow(int row, const QStringList &cells);

    // The navigator's changes (see worksheetediting.h); each gives the row to select.
    int addRow();
    int insertRowAt(int selected);
    int deleteRowAt(int selected);
    int clearToOneRow();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers; // by column; empty for a hidden column
    QList<Qt::Alignment> m_alignments;
    WorksheetGrid m_grid;
};

} // namespace Tolvane5
