#include "previewdock.h"

#include "paperview.h"

#include "answers/pagecatalogue.h"
#include "case/casedocument.h"
#include "documents/pagepreview.h"
#include "documents/wordprocessor.h"
#include "messages/commandaborted.h"
#include "messages/reporterror.h"
#include "pages/pagebinding.h"
#include "pages/pagescreen.h"
#include "settings/folders.h"
#include "settings/settings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPdfDocument>
#include <QPdfView>
#include <QScreen>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace Tolvane5 {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.25;
constexpr double kLargestZoom = 4;
// A letter page at about half its size, with room for the scroll bar.
constexpr int kPointsWide = 612;
constexpr double kOpeningZoom = 0.6;
constexpr int kWhileADialogIsOpenMs = 250;

QString paperMissingText(PagePaper paper)
{
    switch (paper) {
    case PagePaper::Prints:
        break;
    case PagePaper::NoPaper:
        return QStringLiteral("This page is not printed as a court paper of its own.");
    case PagePaper::FirstCopyOnly:
        return QStringLiteral("Only the first copy of this page is printed.");
    case PagePaper::CopyNotInUse:
        return QStringLiteral("This copy is not in use, so it is not printed.");
    }
    return {};
}

} // namespace

PreviewDock::PreviewDock(
    CaseDocument &document, PageScreen &pages, const Folders &folders, QWidget *parent)
    : QDockWidget(QStringLiteral("Court Paper Preview"), parent)
    , m_document(document)
    , m_pages(pages)
    , m_folders(folders)
    , m_renderer(new PreviewRenderer({}, this))
    , m_stack(new QStackedWidget(this))
    , m_view(new PaperView(this))
    , m_message(new QLabel(this))
    , m_status(new QLabel(this))
    , m_documents {new QPdfDocument(this), new QPdfDocument(this)}
{
    setObjectName(QStringLiteral("dockPreview"));
    m_view->setObjectName(QStringLiteral("pdfPreview"));
    m_view->setAccessibleName(QStringLiteral("Court paper of the page shown"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_message->setObjectName(QStringLiteral("lblPreviewMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(12);
    m_status->setObjectName(QStringLiteral("lblPreviewStatus"));
    m_status->setWordWrap(true);
    m_status->setContentsMargins(4, 2, 4, 2);

    m_stack->addWidget(m_view);
    m_stack->addWidget(m_message);
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(zoomBar());
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_status);
    setWidget(body);

    setConverter(ConvertRtfToPdf, WordInstalled());
    followTheCase();
    showMessage(QString());
}

QToolBar *PreviewDock::zoomBar()
{
    auto *zoom = new QToolBar(this);
    zoom->setObjectName(QStringLiteral("tbrPreviewZoom"));
    zoom->addAction(QStringLiteral("Zoom Out"), this, [this] { zoomBy(1 / kZoomStep); });
    m_fitWidth = zoom->addAction(QStringLiteral("Fit Width"), this,
        [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    m_fitWidth->setCheckable(true);
    m_fitWidth->setChecked(true);
    zoom->addAction(QStringLiteral("Zoom In"), this, [this] { zoomBy(kZoomStep); });
    connect(m_view, &QPdfView::zoomModeChanged, this, [this](QPdfView::ZoomMode mode) {
        m_fitWidth->setChecked(mode == QPdfView::ZoomMode::FitToWidth);
    });
    return zoom;
}

void PreviewDock::followTheCase()
{
    connect(m_renderer, &PreviewRenderer::rendered, this, &PreviewDock::showPaper);
    connect(m_renderer, &PreviewRenderer::failed, this, [this](const QString &why) {
        m_requestedRtf.clear();
        setStatus(QStringLiteral("Not up to date: %1").arg(why));
    });
    const QMetaObject::Connection focus = connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { followFocus(now); });
    // The page goes before the window and its docks: from then on there is nothing to show.
    connect(&m_pages, &QObject::destroyed, this, [this, focus] {
        disconnect(focus);
        m_pagesGone = true;
    });
    connect(&m_document, &CaseDocument::calculated, this, &PreviewDock::scheduleRefresh);
    connect(&m_document, &CaseDocument::replaced, this, &PreviewDock::scheduleRefresh);
    connect(&m_pages, &PageScreen::shownPageChanged, this, &PreviewDock::scheduleRefresh);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_stale)
            scheduleRefresh();
        if (visible && !m_sized) {
            m_sized = true;
            QMetaObject::invokeMethod(this, &PreviewDock::takeItsWidth, Qt::QueuedConnection);
        }
    });
}

void PreviewDock::setConverter(PdfConverter converter, bool installed)
{
    m_renderer->setConverter(std::move(converter));
    m_converterInstalled = installed;
    m_requestedRtf.clear();
    scheduleRefresh();
}

void PreviewDock::showAsBefore(Settings &settings)
{
    setVisible(settings.previewPanelShown);
    // Closed is closed; a dock out of sight behind another, or with the window, still stands.
    connect(this, &QDockWidget::visibilityChanged, this,
        [this, &settings] { settings.previewPanelShown = !isHidden(); });
}

QPdfDocument *PreviewDock::shownDocument() const
{
    return m_shown < 0 ? nullptr : m_documents[m_shown];
}

QString PreviewDock::message() const
{
    return m_stack->currentWidget() == m_message ? m_message->text() : QString();
}

QString PreviewDock::status() const
{
    return m_status->text();
}

QSize PreviewDock::sizeHint() const
{
    const QSize contents = QDockWidget::sizeHint();
    return {std::max(contents.width(), int(kPointsWide * kOpeningZoom * logicalDpiX() / 72.0)),
        contents.height()};
}

void PreviewDock::takeItsWidth()
{
    // The window lays a dock out as narrow as its neighbours; a paper needs more to be read.
    // The window grows by as much as the screen allows, so the page keeps its width.
    auto *window = qobject_cast<QMainWindow *>(parentWidget());
    if (!window || isFloating())
        return;
    const int wanted = sizeHint().width();
    if (const QScreen *screen = window->screen();
        screen && !window->isMaximized() && !window->isFullScreen()) {
        const QRect free = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        const int wider = std::min(frame.width() + wanted, free.width()) - frame.width();
        if (wider > 0) {
            window->resize(window->width() + wider, window->height());
            // Still whole on the screen: moved left where its right edge would leave it.
            const int overhang = window->frameGeometry().right() - free.right();
            if (overhang > 0)
                window->move(window->x() - overhang, window->y());
        }
    }
    window->resizeDocks({this}, {wanted}, Qt::Horizontal);
}

void PreviewDock::scheduleRefresh()
{
    m_stale = true;
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &PreviewDock::refresh, Qt::QueuedConnection);
}

void PreviewDock::followFocus(QWidget *focused)
{
    if (markField(focused))
        scheduleRefresh();
}

bool PreviewDock::markField(const QWidget *focused)
{
    // The focus gone elsewhere (the tree, this dock, a dialog) leaves the mark where it was.
    const QWidget *panel = m_pages.panel();
    if (!focused || !panel || !panel->isAncestorOf(focused))
        return false;
    // A composite control (a combo box) has the focus in a part of its own.
    int index = -1;
    for (const QWidget *control = focused; control && control != panel && index < 0;
         control = control->parentWidget())
        index = BoundAnswerIndex(control);
    const int tag = PageTag(m_pages.currentPage(), m_pages.currentCopy());
    if (index == m_markedAnswer && tag == m_markedTag)
        return false;
    m_markedAnswer = index;
    m_markedTag = tag;
    return true;
}

void PreviewDock::refresh()
{
    m_refreshQueued = false;
    // A closed dock costs nothing: it catches up when it is opened.
    if (isHidden() || m_pagesGone)
        return;
    // A dialog of a command is open (a worksheet, a question): the merge's messages would join
    // that command's, so the paper waits until the dialog is closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kWhileADialogIsOpenMs, this, &PreviewDock::scheduleRefresh);
        return;
    }
    m_stale = false;
    const int page = m_pages.currentPage();
    const int copy = m_pages.currentCopy();
    if (const QString why = whyNoPaper(page, copy); !why.isEmpty()) {
        showMessage(why);
        return;
    }
    // The field that holds the focus of the window, also while another window is active.
    if (const QWidget *panel = m_pages.panel())
        markField(panel->window()->focusWidget());
    QString rtf;
    try {
        rtf = mergedPaper(page, copy);
    } catch (const InstalledFileError &error) {
        showMessage(error.message());
        return;
    }
    const int tag = PageTag(page, copy);
    if (rtf == m_requestedRtf && tag == m_requestedTag)
        return; // the same paper is on screen or on its way
    m_requestedRtf = rtf;
    m_requestedTag = tag;
    setStatus(QStringLiteral("Updating…"));
    m_renderer->request(rtf);
}

QString PreviewDock::whyNoPaper(int page, int copy) const
{
    if (!m_converterInstalled)
        return QStringLiteral(
            "LibreOffice Writer is not installed, so the court paper cannot be shown here. "
            "Install LibreOffice Writer (the package libreoffice-writer) and start Tolvane5 "
            "again; Preview/Print needs it too.");
    if (page < 0)
        return QStringLiteral("No page is shown.");
    return paperMissingText(PaperOfPageCopy(m_document.store(), page, copy));
}

QString PreviewDock::mergedPaper(int page, int copy)
{
    // The problems of the merge are the print's to report; here they would interrupt the user
    // after every field. The first is named below the paper.
    m_mergeProblem.clear();
    ScopedErrorPresenter quiet([this](const ErrorReport &report) {
        if (m_mergeProblem.isEmpty())
            m_mergeProblem = report.message;
    });
    const int marked = m_markedTag == PageTag(page, copy) ? m_markedAnswer : -1;
    return PagePaperRtf(
        m_document.store(), page, copy, m_folders.templates, m_folders.pageData, marked);
}

void PreviewDock::showPaper(const QString &pdfPath)
{
    const int next = m_shown == 0 ? 1 : 0;
    QPdfDocument *paper = m_documents[next];
    if (paper->load(pdfPath) != QPdfDocument::Error::None) {
        m_requestedRtf.clear();
        setStatus(QStringLiteral("Not up to date: the PDF of the paper could not be read."));
        return;
    }
    // The same page stays where the user scrolled it; another page starts at its top.
    m_view->showPaper(paper, m_requestedTag == m_shownTag);
    if (m_shown >= 0)
        m_documents[m_shown]->close();
    m_shown = next;
    m_shownTag = m_requestedTag;
    m_stack->setCurrentWidget(m_view);
    setStatus(m_renderer->busy() ? QStringLiteral("Updating…")
                                 : QStringLiteral("Up to date at %1.")
                                       .arg(QTime::currentTime().toString(u"h:mm:ss AP")));
    emit paperShown();
}

void PreviewDock::showMessage(const QString &text)
{
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
    m_requestedRtf.clear();
    m_requestedTag = -1;
    m_mergeProblem.clear();
    setStatus(QString());
}

void PreviewDock::setStatus(const QString &text)
{
    const QString shown = text.isEmpty() || m_mergeProblem.isEmpty()
        ? text
        : QStringLiteral("%1 Preview/Print will report: %2").arg(text, m_mergeProblem);
    m_status->setText(shown);
    m_status->setVisible(!shown.isEmpty());
}

double PreviewDock::shownZoom() const
{
    const QPdfDocument *paper = shownDocument();
    if (m_view->zoomMode() != QPdfView::ZoomMode::FitToWidth || !paper || paper->pageCount() == 0)
        return m_view->zoomFactor();
    const QMargins margins = m_view->documentMargins();
    const double pageWidth = paper->pagePointSize(0).width() * logicalDpiX() / 72.0;
    return (m_view->viewport()->width() - margins.left() - margins.right()) / pageWidth;
}

void PreviewDock::zoomBy(double factor)
{
    const double zoom = std::clamp(shownZoom() * factor, kSmallestZoom, kLargestZoom);
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(zoom);
}

} // namespace Tolvane5
