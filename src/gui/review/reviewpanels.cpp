/*
 * Ties the Review and Figures docks to the case document. Nothing is shown until the document
 * reports a calculation; after that each calculation, and each panel coming into view, refreshes
 * the visible panels. New figure lines, or a panel newly shown, queue shareTheHeight, which gives
 * Figures only the height it needs when both docks are stacked. A chosen finding opens through
 * RunCommand as a worksheet cell or a page field.
 */
#include "reviewpanels.h"

#include "answers/pagecatalogue.h"
#include "case/casedocument.h"
#include "common/commandboundary.h"
#include "documents/printplan.h"
#include "figurespanel.h"
#include "pages/pagescreen.h"
#include "review/casefigures.h"
#include "review/review.h"
#include "review/reviewpapers.h"
#include "reviewpanel.h"
#include "settings/settings.h"
#include "worksheets/worksheethost.h"

#include <QMainWindow>
#include <QTreeView>

namespace Tolvane5 {

ReviewPanels::ReviewPanels(QMainWindow *window, CaseDocument &document, PageScreen &pages,
    WorksheetHost &worksheets, UserDialogs &dialogs)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_pages(pages)
    , m_worksheets(worksheets)
    , m_dialogs(dialogs)
    , m_review(new ReviewPanel(window))
    , m_figures(new FiguresPanel(window))
{
    window->addDockWidget(Qt::RightDockWidgetArea, m_review);
    // Split below the Review dock, so both share the right edge one above the other.
    window->splitDockWidget(m_review, m_figures, Qt::Vertical);
    m_review->hide();
    m_figures->hide();

    connect(&m_document, &CaseDocument::calculated, this, [this] {
        m_calculated = true;
        refresh();
    });
    connect(&m_document, &CaseDocument::replaced, this, [this] {
        // A replaced case is not yet calculated and the printed papers belonged to the old one, so
        // both reset until the next calculated signal.
        m_calculated = false;
        m_printedPapers.clear();
    });
    // A panel brought into view shows the case as it is now.
    for (SidePanel *panel : std::initializer_list<SidePanel *> {m_review, m_figures})
        connect(panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (visible)
                refresh();
        });
    connect(m_review, &ReviewPanel::findingChosen, this, &ReviewPanels::goTo);
}

QList<const PrintBox *> ReviewPanels::papersReviewed() const
{
    const QList<const PrintBox *> inUse = PapersInUse(m_document.store());
    // With no papers about to be printed, only the papers in use; otherwise both sets, in
    // PrintBoxes() order, each paper once.
    if (m_printedPapers.isEmpty())
        return inUse;
    QList<const PrintBox *> papers;
    for (const PrintBox &paper : PrintBoxes()) {
        if (inUse.contains(&paper) || m_printedPapers.contains(&paper))
            papers.append(&paper);
    }
    return papers;
}

void ReviewPanels::refresh()
{
    if (!m_calculated)
        return;
    // Hidden panels are skipped; visibilityChanged refreshes them when they appear.
    if (m_review->isVisible())
        m_review->showFindings(Review(m_document.store(), papersReviewed()));
    if (m_figures->isVisible() && m_figures->showFigures(FiguresOf(m_document.store())))
        QMetaObject::invokeMethod(this, &ReviewPanels::shareTheHeight, Qt::QueuedConnection);
}

void ReviewPanels::showPanelsAsBefore(Settings &settings)
{
    m_review->setVisible(settings.reviewPanelShown);
    m_figures->setVisible(settings.figuresPanelShown);
    // Closed is closed; a panel out of sight behind the other, or with the window, still stands.
    connect(m_review, &QDockWidget::visibilityChanged, this,
        [this, &settings] { settings.reviewPanelShown = !m_review->isHidden(); });
    connect(m_figures, &QDockWidget::visibilityChanged, this,
        [this, &settings] { settings.figuresPanelShown = !m_figures->isHidden(); });
}

void ReviewPanels::showPanel(SidePanel *panel)
{
    // Read before show(), so the height is shared only for a panel that was not visible, not on
    // every raise.
    const bool shown = panel->isVisible();
    panel->show();
    panel->raise();
    // Once the window has laid the panel out.
    if (!shown)
        QMetaObject::invokeMethod(this, &ReviewPanels::shareTheHeight, Qt::QueuedConnection);
}

void ReviewPanels::shareTheHeight()
{
    const bool aboveOneAnother = m_review->isVisible() && m_figures->isVisible()
        && !m_review->isFloating() && !m_figures->isFloating()
        && m_window->dockWidgetArea(m_review) == m_window->dockWidgetArea(m_figures)
        && m_window->tabifiedDockWidgets(m_review).isEmpty();
    if (!aboveOneAnother)
        return;
    const int both = m_review->height() + m_figures->height();
    // Figures gets its whole height but never more than half: with 600 pixels between them and a
    // wholeHeight of 180, Figures gets 180 and Review 420.
    const int figures = std::min(m_figures->wholeHeight(), both / 2);
    m_window->resizeDocks({m_review, m_figures}, {both - figures, figures}, Qt::Vertical);
}

void ReviewPanels::showReview()
{
    showPanel(m_review);
    m_review->focusFindings();
}

void ReviewPanels::showFigures()
{
    showPanel(m_figures);
    m_figures->view()->setFocus(Qt::OtherFocusReason);
}

void ReviewPanels::showReviewOf(const QList<const PrintBox *> &papers)
{
    // Kept without duplicates until the case is replaced, so later refreshes still review these
    // papers.
    for (const PrintBox *paper : papers) {
        if (!m_printedPapers.contains(paper))
            m_printedPapers.append(paper);
    }
    showPanel(m_review);
    refresh();
    m_review->focusFirstFinding();
}

void ReviewPanels::goTo(const FindingPlace &place)
{
    RunCommand(m_dialogs, m_window, [this, &place] {
        // A panel floating in a window of its own gives the keyboard back to the page.
        m_window->activateWindow();
        // A cell finding opens its worksheet at the column and row; any other kind shows its page
        // and then focuses the field.
        if (place.kind == FindingPlace::Cell) {
            DisplayWorksheet(place.worksheet, m_worksheets, m_window,
                WorksheetColumnControl(place.worksheet, place.column), place.row);
            return;
        }
        m_pages.DisplayAPage(PageTag(place.page, place.copy));
        m_pages.FocusAnswerField(place.index);
    });
}

} // namespace Tolvane5
