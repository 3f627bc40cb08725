#pragma once

#include <QStyledItemDelegate>

class QTextDocument;
class QTreeView;

namespace Tolvane5 {

// Draws a finding of the Review panel as one paragraph: its severity in words, bold and in its
// colour, then its sentence, wrapped at word breaks to the width of the panel; the row is as
// high as its lines. Rows without a severity (the papers) are drawn as usual.
class FindingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FindingDelegate(QTreeView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The paragraph of a finding laid out `width` wide.
    void layOut(QTextDocument &paragraph, const QStyleOptionViewItem &option,
        const QModelIndex &index, int width) const;

    QTreeView *m_view;
};

} // namespace Tolvane5
