#include "worksheetcelldelegate.h"

#include <QFontMetrics>
#include <QPainter>

WorksheetCellDelegate::WorksheetCellDelegate(
    QList<Qt::Alignment> columnAlignments, QFont font, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_alignments(std::move(columnAlignments))
    , m_font(std::move(font))
{ }

void WorksheetCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The selection is shown across the whole cell; the text keeps a margin of 2 on the left
    // and top and 3 on the right and bottom.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->fillRect(
        option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    const QRect textRect = option.rect.adjusted(2, 2, -3, -3);
    const Qt::Alignment horizontal
        = index.column() < m_alignments.size() ? m_alignments.at(index.column()) : Qt::AlignLeft;
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    const QString text = QFontMetrics(m_font).elidedText(
        index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), text);
    painter->restore();
}
