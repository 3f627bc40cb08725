#pragma once

#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

// Draws a worksheet cell: its text on one line, in the worksheet font, solid black, vertically
// centred and aligned as its column says, inside the cell less a small margin.
class WorksheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    WorksheetCellDelegate(QList<Qt::Alignment> columnAlignments, QFont font, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    QList<Qt::Alignment> m_alignments;
    QFont m_font;
};
