#pragma once

#include "review/finding.h"

#include <QList>
#include <QObject>

class QMainWindow;

namespace Tolvane5 {

class CaseDocument;
class FiguresPanel;
class PageScreen;
class ReviewPanel;
class SidePanel;
struct Settings;
class UserDialogs;
class WorksheetHost;

// The two panels beside the page, docked in the main window: the review of the papers in use
// and the figures of the case, both brought up to date after every calculation while they are
// shown. A finding chosen in the Review panel opens its page copy with the focus in its field,
// or its worksheet at its row.
class ReviewPanels : public QObject
{
    Q_OBJECT

public:
    ReviewPanels(QMainWindow *window, CaseDocument &document, PageScreen &pages,
        WorksheetHost &worksheets, UserDialogs &dialogs);

    ReviewPanel *reviewPanel() const { return m_review; }
    FiguresPanel *figuresPanel() const { return m_figures; }

    // Shows the panels that stood beside the page when the program last closed, and from now on
    // keeps `settings` told which of them stand there.
    void showPanelsAsBefore(Settings &settings);
    // Shows the panel (in front, when it shares its place with the other) with the focus in it.
    void showReview();
    void showFigures();
    // Shows the Review panel on its first finding that must be fixed. Until another case is
    // opened it reviews `papers` as well as those in use: the papers a print was about to
    // print.
    void showReviewOf(const QList<const PrintBox *> &papers);
    // Opens the page copy or worksheet the finding points to.
    void goTo(const FindingPlace &place);

private:
    // Reviews the case and reads its figures again, for the panels shown.
    void refresh();
    // Shows the panel, in front when it shares its place with the other.
    void showPanel(SidePanel *panel);
    // When both panels stand one above the other: the figures as high as their lines need, up
    // to half, the findings the rest. Done when a panel is shown and when the figures get other
    // lines (the case opened at the start among them); the user's own split stays otherwise.
    void shareTheHeight();
    QList<const PrintBox *> papersReviewed() const;

    QMainWindow *m_window;
    CaseDocument &m_document;
    PageScreen &m_pages;
    WorksheetHost &m_worksheets;
    UserDialogs &m_dialogs;
    ReviewPanel *m_review;
    FiguresPanel *m_figures;
    QList<const PrintBox *> m_printedPapers;
    bool m_calculated = false; // the case has been calculated since it was opened
};

} // namespace Tolvane5
