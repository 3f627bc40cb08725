/*
 * Draws each finding row as a small rich-text document. layOut builds it the same way for paint
 * and for sizeHint, so a row's height follows the same laid-out paragraph that is drawn. Rows
 * without a severity go to the base delegate.
 */
#include "findingdelegate.h"

#include "findingsmodel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTextDocument>
#include <QTreeView>

namespace Tolvane5 {

namespace {

constexpr int kMargin = 3; // around the paragraph, so rows stand apart

bool isFinding(const QModelIndex &index)
{
    // Only finding rows carry SeverityRole; a paper's row has none, so the variant is invalid.
    return index.data(FindingsModel::SeverityRole).isValid();
}

} // namespace

FindingDelegate::FindingDelegate(QTreeView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
    // A wider or narrower panel needs other row heights: the view lays its rows out anew.
    connect(view->header(), &QHeaderView::sectionResized, this,
        [this] { emit sizeHintChanged(QModelIndex()); });
}

void FindingDelegate::layOut(QTextDocument &paragraph, const QStyleOptionViewItem &option,
    const QModelIndex &index, int width) const
{
    const auto severity = Severity(index.data(FindingsModel::SeverityRole).toInt());
    const bool selected = option.state & QStyle::State_Selected;
    // On the selection's colour the severity stands out by its weight alone.
    const QColor colour
        = selected ? option.palette.color(QPalette::HighlightedText) : SeverityColour(severity);
    paragraph.setDefaultFont(option.font);
    paragraph.setDocumentMargin(0);
    // The body colour comes from a default style sheet so the sentence follows the palette; the
    // inline style on the bold words overrides it with the severity's colour.
    paragraph.setDefaultStyleSheet(
        QStringLiteral("body { color: %1; }")
            .arg(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)
                     .name()));
    // Both texts are escaped, so a sentence with < or & shows as written, not as markup.
    paragraph.setHtml(QStringLiteral("<body><b style=\"color: %1\">%2</b>&nbsp;&nbsp;%3</body>")
                          .arg(colour.name(), SeverityWords(severity).toHtmlEscaped(),
                              index.data().toString().toHtmlEscaped()));
    // At least one pixel, so a column narrower than the margins never gives a width of zero or
    // less.
    paragraph.setTextWidth(std::max(1, width - 2 * kMargin));
}

void FindingDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isFinding(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // With the text cleared, the style draws only the background and selection, not plain text
    // beneath the paragraph.
    item.text.clear();
    const QWidget *widget = item.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget); // background, selection

    QTextDocument paragraph;
    layOut(paragraph, option, index, option.rect.width());
    painter->save();
    painter->translate(option.rect.topLeft() + QPoint(kMargin, kMargin));
    paragraph.drawContents(painter);
    painter->restore();
}

QSize FindingDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isFinding(index))
        return QStyledItemDelegate::sizeHint(option, index);
    // The row's width: the column less the branches of the paper and of the finding.
    int depth = m_view->rootIsDecorated() ? 1 : 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    // A finding under a paper with an undecorated root has depth 1: a 300-pixel column with
    // 20-pixel indentation leaves 280.
    const int width = m_view->columnWidth(index.column()) - depth * m_view->indentation();
    QTextDocument paragraph;
    layOut(paragraph, option, index, width);
    // Rounds the document's height up and adds a margin above and below: 37.4 becomes 38 + 6 = 44.
    return {width, int(std::ceil(paragraph.size().height())) + 2 * kMargin};
}

} // namespace Tolvane5
