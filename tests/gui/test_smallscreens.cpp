// A screen smaller than the windows designed for it (the test's screen is a laptop's 1280 x 720
// at 150 %, 853 x 480 to the program; the kin and accounting worksheet windows are 1000 x 600):
// every window fits the screen's free area, every control stays in reach, and the field with
// the focus is scrolled into view.

#include "guitestsupport.h"

#include "packet/exportdialog.h"
#include "shell/findfielddialog.h"
#include "shell/selectedformsdialog.h"
#include "worksheets/worksheetwindow.h"
#include "worksheets/worksheetwindows.h"

#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

class TestSmallScreens : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowFitsTheScreen();
    void worksheetWindowsFitAndScroll();
    void dialogsWithALayoutShrink();
    void aFieldShowsWithItsLabel();
};

void TestSmallScreens::mainWindowFitsTheScreen()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto main = ShowMainWindow(installation.folders, dialogs);
    // The window of a narrow screen is 800 pixels wide, wider than a screen of 640: it takes
    // the screen's width then, with the menus in view, and no more than its height.
    const QRect room = main->screen()->availableGeometry();
    const QRect window = main->frameGeometry();
    QVERIFY2(room.contains(window),
        qPrintable(u"the window %1 x %2 at %3, %4 on a screen of %5 x %6"_s.arg(window.width())
                       .arg(window.height())
                       .arg(window.x())
                       .arg(window.y())
                       .arg(room.width())
                       .arg(room.height())));
}

void TestSmallScreens::worksheetWindowsFitAndScroll()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto main = ShowMainWindow(installation.folders, dialogs);
    const QSize room = main->screen()->availableGeometry().size();
    QVERIFY2(room.width() < 1000 && room.height() < 600,
        "the test needs a screen smaller than a worksheet window");
    for (const WorksheetKind kind :
        {WorksheetKind::Kin, WorksheetKind::Accounting, WorksheetKind::Time}) {
        const std::unique_ptr<TfrmWorksheet> window
            = CreateWorksheetWindow(kind, *main, main.get());
        window->show();
        const QString name = window->objectName();
        QVERIFY2(
            window->width() <= room.width() && window->height() <= room.height(), qPrintable(name));
        const auto *scroll = window->findChild<QScrollArea *>(u"scrollFitted"_s);
        if (window->design().clientSize.width() > room.width()) {
            QVERIFY2(scroll, qPrintable(name));
            // Close Worksheet, at the far right of the design, is on the page that scrolls.
            QVERIFY(scroll->widget()->isAncestorOf(window->btnCloseWorksheet));
            window->btnCloseWorksheet->setFocus();
            QCoreApplication::processEvents();
            const QRect shown(window->btnCloseWorksheet->mapTo(scroll->viewport(), QPoint(0, 0)),
                window->btnCloseWorksheet->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(name));
        }
        window->ensureClosed();
    }
    QVERIFY(dialogs.unexpected.isEmpty());
}

void TestSmallScreens::dialogsWithALayoutShrink()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto main = ShowMainWindow(installation.folders, dialogs);
    QScreen *screen = main->screen();
    const QSize room = screen->availableGeometry().size();
    // The print selection, Find Field and Export for Filing are laid out for 760 x 420 and
    // more; on the small screen they take what there is.
    TfrmSelectedForms selection(main.get());
    TfrmFindField find({}, main.get());
    TfrmExportForFiling exportForFiling({}, main.get());
    for (QDialog *dialog : {static_cast<QDialog *>(&selection), static_cast<QDialog *>(&find),
             static_cast<QDialog *>(&exportForFiling)}) {
        dialog->show();
        QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(),
            qPrintable(dialog->objectName()));
    }
}

void TestSmallScreens::aFieldShowsWithItsLabel()
{
    TestInstallation installation(TestInstallation::InstalledPageScreens());
    FakeDialogs dialogs;
    auto main = ShowMainWindow(installation.folders, dialogs);
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QWidget *page = main->pages().panel();
    auto *scrollBox = qobject_cast<QScrollArea *>(page->parentWidget()->parentWidget());
    QVERIFY(scrollBox);
    const auto fieldNamed = [page](const QString &name) {
        for (QWidget *field : page->findChildren<QLineEdit *>()) {
            if (field->accessibleName().startsWith(name))
                return static_cast<QWidget *>(field);
        }
        return static_cast<QWidget *>(nullptr);
    };
    QWidget *caseNumber = fieldNamed(u"Case number"_s);
    QWidget *judge = fieldNamed(u"Name of the probate judge"_s);
    QVERIFY(caseNumber && judge);
    // Tab from the right-hand column into a wide field of the left-hand one, with the Review
    // panel beside the page taking the room of the labels.
    main->findChild<QDockWidget *>(u"dockReview"_s)->show();
    QTest::qWait(50);
    caseNumber->setFocus(Qt::TabFocusReason);
    QTest::keyClick(caseNumber, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), judge);
    const int viewport = scrollBox->viewport()->width();
    const auto shownAt = [page, scrollBox](QWidget *widget) {
        return widget->mapTo(page, QPoint(0, 0)).x() - scrollBox->horizontalScrollBar()->value();
    };
    // The field's start is in view, as far right as it can be: the rest of the view shows
    // the labels on its left (a field shown by its right edge would push them all out).
    QTRY_VERIFY(shownAt(judge) >= viewport / 2);
    QVERIFY(shownAt(judge) + std::min(judge->width(), 160) <= viewport);
    // The panel closed, the page has room again: the labels come back into view.
    const int scrolled = scrollBox->horizontalScrollBar()->value();
    main->findChild<QDockWidget *>(u"dockReview"_s)->hide();
    QTRY_VERIFY(scrollBox->horizontalScrollBar()->value() < scrolled);
    QVERIFY(shownAt(judge) >= 0
        && shownAt(judge) + std::min(judge->width(), 160) <= scrollBox->viewport()->width());
}

QTEST_MAIN(TestSmallScreens)
#include "test_smallscreens.moc"
