#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Tolvane5 {

// One worksheet as plain data: a fixed number of columns and a list of rows of text cells.
// Multi-line cells are kept in the one-line form with " | " between the lines.
class WorksheetGrid
{
public:
    explicit WorksheetGrid(int columnCount);

    int columnCount() const { return m_columnCount; }
    int rowCount() const { return int(m_rows.size()); }

    // New rows are empty; rows beyond the new count are dropped.
    void setRowCount(int rows);
    void appendRow();
    void clear() { m_rows.clear(); }

    const QString &cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    const QStringList &row(int row) const { return m_rows.at(row); }
    QStringList &row(int row) { return m_rows[row]; }
    // Every cell of the row is empty.
    bool rowIsEmpty(int row) const;

    bool operator==(const WorksheetGrid &other) const = default;

private:
    int m_columnCount;
    QList<QStringList> m_rows;
};

} // namespace Tolvane5
