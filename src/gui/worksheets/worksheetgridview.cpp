#include "worksheetgridview.h"

#include "common/dialogfont.h"
#include "worksheetcelldelegate.h"
#include "worksheetmodel.h"

#include <QHeaderView>
#include <QScopedValueRollback>

#include <algorithm>

namespace Tolvane5 {

namespace {

// In pixels, so the fixed layout holds on every screen.
constexpr int kCellFontSize = 16;

} // namespace

WorksheetGridView::WorksheetGridView(
    const WorksheetDesign &design, WorksheetModel *model, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("StringGrid"));
    // The rows of the worksheet, for a screen reader: "Rows of the Kin/Claimant Worksheet".
    setAccessibleName(QStringLiteral("Rows of the ") + QString::fromUtf16(design.caption));
    // Connected before the view takes the model, so these run before the view moves the
    // selection away from a row being removed.
    const auto rowsChanging = [this] { ++m_programMoves; };
    const auto rowsChanged = [this] { --m_programMoves; };
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, rowsChanging);
    connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, rowsChanging);
    connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    setModel(model);
    applyLook(design);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current, const QModelIndex &previous) {
            if (m_programMoves == 0)
                emit rowChosen(current.row(), previous.row());
        });
    // A click beside the rows would leave the selection empty while the panel shows a row.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_programMoves == 0 && !selectionModel()->hasSelection() && selectedRow() >= 0)
            setSelectedRow(selectedRow());
    });
}

void WorksheetGridView::applyLook(const WorksheetDesign &design)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(
        design.wholeRowSelection ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(WorksheetRowHeight);
    verticalHeader()->setDefaultSectionSize(WorksheetRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Black text on a light selection reads well; the cell drawing keeps the text black.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(0xcd, 0xe3, 0xf8));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(colours);
    setItemDelegate(new WorksheetCellDelegate(DialogFont(kCellFontSize), this));

    const int shownWidth = design.clientSize.width() / 4 - 8;
    for (const WorksheetColumn &column : design.columns) {
        const bool shown = !QString::fromUtf16(column.header).isEmpty();
        setColumnHidden(column.index, !shown);
        setColumnWidth(column.index, shown ? shownWidth : 0);
    }
}

int WorksheetGridView::selectedRow() const
{
    const int row = currentIndex().row();
    return row >= 0 && row < model()->rowCount() ? row : -1;
}

void WorksheetGridView::setSelectedRow(int row)
{
    const QScopedValueRollback programMove(m_programMoves, m_programMoves + 1);
    if (row < 0) {
        setCurrentIndex({});
        clearSelection();
        return;
    }
    const int column = std::max(currentIndex().column(), 0);
    setCurrentIndex(model()->index(row, column));
    scrollTo(model()->index(row, 0));
}

} // namespace Tolvane5
