/*
 * Shows the findings tree under a summary line. showFindings records the current finding, the
 * collapsed papers and the scroll position before handing the list to the model, and restores them
 * only when the rows were rebuilt. A click or Enter on a finding goes through choose, which emits
 * findingChosen from the event loop; Enter on a paper row opens or closes it.
 */
#include "reviewpanel.h"

#include "findingdelegate.h"
#include "findingsmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <optional>

namespace Tolvane5 {

namespace {

const QString kNothingFound = QStringLiteral("No problems found in the papers in use.");

} // namespace

ReviewPanel::ReviewPanel(QWidget *parent)
    : SidePanel(QStringLiteral("Review Before Filing"), parent)
    , m_summary(new QLabel(kNothingFound))
    , m_view(new QTreeView)
    , m_model(new FindingsModel(this))
{
    setObjectName(QStringLiteral("dockReview"));
    auto *contents = new QWidget(this);
    auto *layout = new QVBoxLayout(contents);
    m_summary->setObjectName(QStringLiteral("lblReviewSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary, 0, Qt::AlignTop);

    m_view->setObjectName(QStringLiteral("tvwFindings"));
    m_view->setAccessibleName(QStringLiteral("Problems found in the papers"));
    m_view->setModel(m_model);
    m_view->setHeaderHidden(true);
    m_view->setUniformRowHeights(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The sentences wrap to the panel's width instead.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setItemDelegate(new FindingDelegate(m_view));
    m_view->header()->setStretchLastSection(true);
    m_view->installEventFilter(this);
    connect(m_view, &QTreeView::clicked, this, &ReviewPanel::choose);
    layout->addWidget(m_view, 1);
    setWidget(contents);
    showFindings({});
}

void ReviewPanel::showFindings(const QList<Finding> &findings)
{
    const QModelIndex current = m_view->currentIndex();
    std::optional<Finding> chosen;
    if (const Finding *finding = m_model->findingAt(current))
        chosen = *finding;
    // Collapsed papers are remembered, not open ones, so a paper new to the list opens.
    QSet<const PrintBox *> closed;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex paper = m_model->index(row, 0);
        if (!m_view->isExpanded(paper))
            closed.insert(m_model->paperAt(paper));
    }
    const int scrolled = m_view->verticalScrollBar()->value();

    // Hidden when empty, leaving only the summary's sentence.
    m_view->setVisible(!findings.isEmpty());
    if (m_model->setFindings(findings)) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex paper = m_model->index(row, 0);
            m_view->setExpanded(paper, !closed.contains(m_model->paperAt(paper)));
        }
        if (chosen) {
            // Found again by content, since the rebuilt rows are new items; a finding that is gone
            // leaves no current row.
            if (const QModelIndex again = m_model->indexOf(*chosen); again.isValid())
                m_view->selectionModel()->setCurrentIndex(
                    again, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // Once the view has laid the new rows out, the list stands where it stood.
        QTimer::singleShot(0, m_view,
            [view = m_view, scrolled] { view->verticalScrollBar()->setValue(scrolled); });
    }
    m_summary->setText(findings.isEmpty()
            ? kNothingFound
            : FindingCounts(findings) + QStringLiteral(". Click one to go to its field."));
}

void ReviewPanel::focusFirstFinding()
{
    if (m_model->rowCount() == 0)
        return;
    // Falls back to the first finding of the first paper; every paper row has at least one finding
    // under it.
    QModelIndex first = m_model->index(0, 0, m_model->index(0, 0));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex paper = m_model->index(row, 0);
        const QModelIndex top = m_model->index(0, 0, paper);
        // Only each paper's first child is checked: the model sorts a paper's must-fix findings
        // first, so if the top one is not Must, none is.
        if (m_model->findingAt(top)->severity == Severity::Must) {
            first = top;
            break;
        }
    }
    // Expanded first, since a row under a collapsed paper cannot be shown or scrolled to.
    m_view->expand(first.parent());
    m_view->selectionModel()->setCurrentIndex(
        first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(first);
    m_view->setFocus(Qt::OtherFocusReason);
}

void ReviewPanel::focusFindings()
{
    // findingAt is null both for a paper row and for no current row; both fall back to the first
    // finding.
    if (m_model->findingAt(m_view->currentIndex()))
        m_view->setFocus(Qt::OtherFocusReason);
    else
        focusFirstFinding();
}

bool ReviewPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = m_view->currentIndex();
            if (m_model->findingAt(current))
                choose(current);
            else if (current.isValid())
                m_view->setExpanded(current, !m_view->isExpanded(current));
            // Enter is consumed even with no current row, so the tree never handles the key
            // itself.
            return true;
        }
    }
    return SidePanel::eventFilter(watched, event);
}

void ReviewPanel::choose(const QModelIndex &index)
{
    const Finding *finding = m_model->findingAt(index);
    if (!finding)
        return;
    // Going there may open a modal window or rebuild this list: the view first finishes with
    // the event that chose the finding.
    QMetaObject::invokeMethod(
        this, [this, place = finding->place] { emit findingChosen(place); }, Qt::QueuedConnection);
}

} // namespace Tolvane5
