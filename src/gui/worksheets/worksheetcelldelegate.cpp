#include "worksheetcelldelegate.h"

#include <QFontMetrics>
#include <QPainter>

namespace Tolvane5 {

WorksheetCellDelegate::WorksheetCellDelegate(QFont font, QObject *parent)
    : QStyledItemDelegate(parent)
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
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const int flags
        = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    const QString text = QFontMetrics(m_font).elidedText(
        index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, flags | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace Tolvane5
