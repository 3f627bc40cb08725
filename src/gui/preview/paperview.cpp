/*
 * Keeps a picture of the old paper painted over the viewport after a document swap, so the view
 * does not flash white while the new pages render. showPaper grabs the picture and restores the
 * scroll position. paintEvent draws the picture on the first paint and drops it on the second.
 * Resizing, scrolling or the half-second timer drop it sooner, and each drop repaints the
 * viewport.
 */
#include "paperview.h"

#include <QPainter>
#include <QScrollBar>

namespace Tolvane5 {

namespace {

constexpr int kLongestHoldMs = 500;

} // namespace

PaperView::PaperView(QWidget *parent)
    : QPdfView(parent)
{
    m_holdLimit.setSingleShot(true);
    m_holdLimit.setInterval(kLongestHoldMs);
    connect(&m_holdLimit, &QTimer::timeout, this, &PaperView::dropOldPicture);
}

void PaperView::showPaper(QPdfDocument *paper, bool keepPlace)
{
    const bool hadPaper = document() != nullptr;
    // Grabbed before setDocument, while the viewport still shows the old paper; with no old
    // document there is nothing to hold.
    QPixmap oldPicture = keepPlace && hadPaper ? viewport()->grab() : QPixmap();
    const int top = keepPlace ? verticalScrollBar()->value() : 0;
    const int left = keepPlace ? horizontalScrollBar()->value() : 0;
    setDocument(paper);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
    m_oldPicture = std::move(oldPicture);
    // Reset so the count in paintEvent starts from this swap.
    m_paintsSinceSwap = 0;
    if (holdsOldPicture())
        m_holdLimit.start();
}

void PaperView::paintEvent(QPaintEvent *event)
{
    QPdfView::paintEvent(event);
    if (!holdsOldPicture())
        return;
    // The first paint asks the renderer for the pictures of the pages in view; the next comes
    // when it has delivered one.
    if (++m_paintsSinceSwap > 1) {
        dropOldPicture();
        return;
    }
    QPainter(viewport()).drawPixmap(0, 0, m_oldPicture);
}

void PaperView::resizeEvent(QResizeEvent *event)
{
    dropOldPicture();
    QPdfView::resizeEvent(event);
}

void PaperView::scrollContentsBy(int dx, int dy)
{
    dropOldPicture();
    QPdfView::scrollContentsBy(dx, dy);
}

void PaperView::dropOldPicture()
{
    if (!holdsOldPicture())
        return;
    m_oldPicture = QPixmap();
    m_holdLimit.stop();
    viewport()->update();
}

} // namespace Tolvane5
