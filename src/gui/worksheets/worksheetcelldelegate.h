#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace Tolvane5 {

// Draws a worksheet cell: its text on one line, in the worksheet font, solid black, aligned as
// its column says, inside the cell less a small margin.
class WorksheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    WorksheetCellDelegate(QFont font, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    QFont m_font;
};

} // namespace Tolvane5
