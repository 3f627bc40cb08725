#pragma once

#include "previewrenderer.h"

#include <QDockWidget>

class QAction;
class QLabel;
class QPdfDocument;
class QStackedWidget;
class QToolBar;

namespace Tolvane5 {

class CaseDocument;
class PageScreen;
class PaperView;
struct Folders;
struct Settings;

// The court paper of the page copy on screen, beside the page, as it prints: merged as the
// print merges it and converted to PDF by LibreOffice in the background after every
// recalculation and whenever another page is shown. The window never waits for it; while the
// dock is closed nothing is converted. Scroll position and zoom stay when the paper is renewed.
// What the field with the focus prints is marked on the paper (on screen only).
class PreviewDock : public QDockWidget
{
    Q_OBJECT

public:
    PreviewDock(CaseDocument &document, PageScreen &pages, const Folders &folders,
        QWidget *parent = nullptr);

    // The converter and whether it can convert at all; LibreOffice Writer unless a test says
    // otherwise.
    void setConverter(PdfConverter converter, bool installed);

    // Shows the dock when it stood beside the page as the program last closed, and from now
    // on keeps `settings` told whether it stands there.
    void showAsBefore(Settings &settings);

    PaperView *view() const { return m_view; }
    // The paper on screen; nullptr before the first one.
    QPdfDocument *shownDocument() const;
    // What the dock says instead of a paper (no page, no paper, no LibreOffice), or empty.
    QString message() const;
    QString status() const;

    QSize sizeHint() const override;

signals:
    // A renewed paper is on screen.
    void paperShown();

private:
    QToolBar *zoomBar();
    // Renews the paper after every calculation, another page shown, another field focused.
    void followTheCase();
    // Renews the paper once the events of this moment are done: a command that calculates and
    // shows a page asks once.
    void scheduleRefresh();
    // The field with the focus is marked on the paper where its answer prints.
    void followFocus(QWidget *focused);
    // Takes the field as the one marked when it is a field of the page; whether the mark moved.
    bool markField(const QWidget *focused);
    void refresh();
    // Why the page copy has no paper to show, in words; empty when it has one.
    QString whyNoPaper(int page, int copy) const;
    // Its paper, with the field of the focus marked; throws InstalledFileError as the merge.
    QString mergedPaper(int page, int copy);
    void showPaper(const QString &pdfPath);
    void showMessage(const QString &text);
    void setStatus(const QString &text);
    void zoomBy(double factor);
    // Opened the first time, the dock takes the width of a paper at about half its size.
    void takeItsWidth();
    // The zoom factor of what is on screen, also while it fits the width.
    double shownZoom() const;

    CaseDocument &m_document;
    PageScreen &m_pages;
    const Folders &m_folders;
    PreviewRenderer *m_renderer;
    bool m_converterInstalled = false;

    QStackedWidget *m_stack;
    PaperView *m_view;
    QLabel *m_message;
    QLabel *m_status;
    QAction *m_fitWidth;
    // Two documents: the next paper loads into the one not shown, so the swap shows no gap.
    QPdfDocument *m_documents[2];
    int m_shown = -1;

    int m_markedAnswer = -1; // the answer of the field with the focus
    int m_markedTag = -1; // the page copy it belongs to
    bool m_sized = false;
    bool m_pagesGone = false;
    bool m_refreshQueued = false;
    bool m_stale = true; // the case or the page changed while the dock was closed
    QString m_requestedRtf; // the paper converting or on screen
    QString m_mergeProblem; // the first message its merge had
    int m_requestedTag = -1; // its page tag
    int m_shownTag = -1; // the page tag of the paper on screen
};

} // namespace Tolvane5
