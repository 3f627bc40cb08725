#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QSequentialAnimationGroup;
class QWidget;

namespace Tolvane5 {

class PageHost;
class CalloutCloser;
class PageCurtain;

// The page area of the main window: shows one page copy from its page screen file, wires its
// controls, keeps them and the answers in step, recalculates when a field is left and handles
// overriding calculated answers.
class PageScreen : public QObject
{
    Q_OBJECT

public:
    PageScreen(PageHost &host, QWidget *parent);

    // The scroll box and the page panel inside it.
    QScrollArea *scrollBox() const { return m_scrollBox; }
    QWidget *panel() const;

    int currentPage() const { return m_page; }
    int currentCopy() const { return m_copy; }
    // No page is shown for the current case: the next page display stores nothing.
    void forgetCurrentPage();
    bool inCalcOnExit() const { return m_inCalcOnExit; }
    // From now on no event of a page control runs a handler: the window is going away.
    void stopHandlingEvents() { m_stopped = true; }

    void setPageScreenFolder(const QString &folder) { m_pageScreenFolder = folder; }
    const QString &pageScreenFolder() const { return m_pageScreenFolder; }
    void setMagnification(double magnification) { m_magnification = magnification; }
    // Whether a page shown fades in (after a short pause) or appears at once.
    void setFadeIn(bool fadeIn) { m_fadeInPages = fadeIn; }
    bool fadesIn() const { return m_fadeInPages; }

    // Stores the shown page, shows the page copy of the tag and updates the menus.
    void DisplayAPage(int tag);
    // Shows the page copy of a page tag; the modified flag stays as it was.
    void DisplayPage(int tag);
    // Drops the controls of the shown page without storing them.
    void ClearPage();
    // Puts the focus in the first field of the shown page that `isField` picks and scrolls it
    // into view; false when no such field takes the focus (a field the user never types in is
    // still scrolled into view).
    bool FocusField(const std::function<bool(const QWidget *)> &isField);
    // The same for the field bound to answer `index` of the shown page copy.
    bool FocusAnswerField(int index);

    // Between the page panel and the current answer list; nothing while no page is shown.
    void Components2Answers();
    void Answers2Components();

    // Stores the page when asked, calculates the case and refills the page; the messages of the
    // run are shown after that.
    void CompleteCalculation(bool componentTransfer);
    // Calculates the case under the busy cursor, with the rows of an open worksheet window.
    void recalculate();
    // The recalculation command: store, calculate, refill, update the menus.
    void CompleteCalc();
    // Recalculates, then rebuilds the shown page from its screen file.
    void RefreshClick();
    // Overrides the focused calculated field, or gives it back to the calculation.
    void OverrideClick();
    // Today's date into the focused edit.
    void InsertToday();
    // Page Up and Page Down: half the visible height up or down.
    void ScrollHalfPage(int direction);

signals:
    // Another page or copy is on screen (or the display of one failed): the commands that
    // depend on it (Prior, Next, Refresh) follow.
    void shownPageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Wiring { EnterHandler = 1, ExitHandler = 2, DoubleClickHandler = 4, LengthCheck = 8 };

    void installPanel(QWidget *panel);
    // The controls of `container`, which lies `level` deep in the page panel `pagePanel`.
    void wireLevel(QWidget *pagePanel, QWidget *container, int level);
    void wireButton(QWidget *pagePanel, QPushButton *button);
    void wireHelpButton(QWidget *pagePanel, QPushButton *button);
    void wireEdit(QWidget *pagePanel, QWidget *edit);
    void wireCheckBox(QWidget *box);
    void wireStoredOnlyControls(QWidget *pagePanel);
    void focusFirstField(bool keyboardOnThePage);
    void focusFirstInTabOrder();
    void showFieldStartWithItsLabel(QWidget *field);
    void startFadeIn();
    void stopFadeIn();

    void ControlChange();
    void CalcOnExit(QWidget *sender);
    // Whether the user changed the field since it was filled or last stored.
    bool changedSinceStored(QWidget *control) const;
    // Whether the edit's text may be stored; a refused one is marked and the user told why.
    bool acceptEntry(QLineEdit *edit);
    // Whether a text fits the answer it is stored in; one that does not is refused, with why.
    bool textFits(QWidget *control, int index, const QString &stored);
    // A memo too long for its answer is refused when it is left.
    void CheckMemoOnExit(QPlainTextEdit *memo);
    void ScrollOnEnter(QWidget *sender);
    void SetOverride(QWidget *sender);
    void CalloutDispatch(QPushButton *sender);
    QWidget *activeControl() const;
    void setViewportTop(int y);

    PageHost &m_host;
    QScrollArea *m_scrollBox;
    QPointer<PageCurtain> m_curtain;
    QPropertyAnimation *m_fadeIn;
    QSequentialAnimationGroup *m_fadeInAfterDelay;
    CalloutCloser *m_calloutCloser;
    QString m_pageScreenFolder;
    double m_magnification = 1;
    bool m_fadeInPages = true;
    int m_page = -1;
    int m_copy = -1;
    bool m_inCalcOnExit = false;
    bool m_clearing = false;
    bool m_stopped = false;
    QHash<QObject *, int> m_wiring;
    QMultiHash<QObject *, QPointer<QWidget>> m_callouts; // help button -> its callout panels
};

} // namespace Tolvane5
