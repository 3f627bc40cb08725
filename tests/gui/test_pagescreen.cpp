// Showing a page: which screen file, the panel, the wiring, the focus, help callouts, scrolling
// and what a missing screen file leaves behind.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "shell/commandbars.h"
#include "shell/navigationtree.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each test drives a real main window, its page display, the navigation tree and fake dialogs.
class TestPageScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageTagChoosesScreenFileHeightAndTreeItem_data();
    void pageTagChoosesScreenFileHeightAndTreeItem();
    void laterCopyOfForm14_2FrontShowsItsLayout();
    void modifiedFlagSurvivesShowingAPage_data();
    void modifiedFlagSurvivesShowingAPage();
    void focusGoesToTheFocusTag();
    void pageWithoutFocusTagLeavesTheFocus();
    void styleNamesInAnyCaseAreKnown();
    void wiringByLevels();
    void helpButtonsToggleTheirCallout();
    void calloutsCloseAsAPersonExpects();
    void fadeInShowsThePageCleanlyOrAtOnce();
    void enteringAFieldBelowTheViewScrollsToIt();
    void missingScreenFileIsShownAndLeavesAnEmptyPage();
    void leavingAFieldMarksTheCaseOnlyWhenTyped();
    void changingAMemoRadioButtonOrComboBoxMarksTheCase();

private:
    TfrmMain &window() { return *m_window; }
    QWidget *focus() { return m_window->focusWidget(); }

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

// Each test gets a fresh installation, fake dialogs and main window, so nothing carries over
// between tests.
void TestPageScreen::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

// Fails the test if any dialog came up that it did not expect. The window is destroyed before the
// dialogs and the installation it was built with.
void TestPageScreen::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

// The page tag is the page times 100 plus the copy, so 400 is page 4, copy 0. Each row gives the
// screen name shown in lblWhich, the panel height and the selected tree item.
void TestPageScreen::pageTagChoosesScreenFileHeightAndTreeItem_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("treeItem");
    QTest::newRow("form 14.2 front, copy 0") << 400 << u"page4"_s << 1550 << u"tvwForm14_2F"_s;
    QTest::newRow("form 14.3 back") << 700 << u"page7"_s << 900 << u"tvwForm14_3B"_s;
    // Page 33 has no tree item: the selection stays where it was.
    QTest::newRow("form 22.5 front") << 3300 << u"page33"_s << 1550 << u"tvwForm14_3B"_s;
}

void TestPageScreen::pageTagChoosesScreenFileHeightAndTreeItem()
{
    QFETCH(int, tag);
    QFETCH(QString, screen);
    QFETCH(int, height);
    QFETCH(QString, treeItem);
    // Page 7 is shown first, so the tree selection is known when the row's page has no item of its
    // own.
    window().pages().DisplayAPage(700);
    window().pages().DisplayAPage(tag);
    QCOMPARE(PageControl<QLabel>(window(), u"lblWhich"_s)->text(), screen);
    QCOMPARE(window().pages().panel()->height(), height);
    QCOMPARE(window().pages().currentPage(), tag / 100);
    QCOMPARE(window().tree()->currentItem(), window().tree()->item(treeItem));
}

// Tag 401 is page 4, copy 1. It uses screen page20 at the same height, and edtFirst shows answer 6
// of copy 1, so the copy's answers are the ones bound.
void TestPageScreen::laterCopyOfForm14_2FrontShowsItsLayout()
{
    window().store().Page(4, 1).setText(6, u"Second sheet"_s);
    window().pages().DisplayAPage(401);
    QCOMPARE(PageControl<QLabel>(window(), u"lblWhich"_s)->text(), u"page20"_s);
    QCOMPARE(window().pages().panel()->height(), 1550);
    QCOMPARE(window().pages().panel()->width(), 620); // the width comes from the screen file
    QCOMPARE(window().pages().currentCopy(), 1);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtFirst"_s)->text(), u"Second sheet"_s);
    QCOMPARE(window().tree()->currentItem(), window().tree()->item(u"tvwForm14_2F"_s));
}

void TestPageScreen::modifiedFlagSurvivesShowingAPage_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("unchanged case") << false;
    QTest::newRow("changed case") << true;
}

// Showing page 13 and then leaving it for page 0 must keep the modified flag as it was, both false
// and true.
void TestPageScreen::modifiedFlagSurvivesShowingAPage()
{
    QFETCH(bool, modified);
    window().store().Page(13, 0).setText(46, u"a | b"_s); // filling runs change handlers
    window().setModified(modified);
    window().pages().DisplayAPage(1300);
    QCOMPARE(window().isModified(), modified);
    window().pages().DisplayAPage(0);
    QCOMPARE(window().isModified(), modified);
}

// The first page shown puts focus on edtName; page 13's focus tag moves it to edtFocus.
void TestPageScreen::focusGoesToTheFocusTag()
{
    QCOMPARE(focus(), PageControl<QLineEdit>(window(), u"edtName"_s));
    window().pages().DisplayAPage(1300);
    QCOMPARE(focus(), PageControl<QLineEdit>(window(), u"edtFocus"_s));
}

// Page 33 names no focus tag, so the focus stays on the tree.
void TestPageScreen::pageWithoutFocusTagLeavesTheFocus()
{
    window().tree()->setFocus();
    window().pages().DisplayAPage(3300);
    QCOMPARE(focus(), window().tree());
}

// Style names are matched in any case. The lower-case editoverrideable makes a read-only edit and
// is renamed "EditOverrideable"; EDITREADONLY disables the edit.
void TestPageScreen::styleNamesInAnyCaseAreKnown()
{
    window().pages().DisplayAPage(1300);
    auto *attorney = PageControl<QLineEdit>(window(), u"edtAttorney"_s); // "editoverrideable"
    QVERIFY(attorney->isReadOnly());
    QCOMPARE(attorney->property("styleName").toString(), u"EditOverrideable"_s);
    auto *signedBy = PageControl<QLineEdit>(window(), u"edtSigned"_s); // "EDITREADONLY"
    QVERIFY(!signedBy->isEnabled());
    // They look it: azure to override, cornsilk and still black text when read-only.
    QCOMPARE(attorney->palette().color(QPalette::Base), QColor(0xf0, 0xff, 0xff));
    QCOMPARE(signedBy->palette().color(QPalette::Base), QColor(0xff, 0xf8, 0xdc));
    QCOMPARE(signedBy->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));

    // A double click overrides the lower-case overridable field.
    QTest::mouseClick(attorney, Qt::LeftButton);
    QTest::mouseDClick(attorney, Qt::LeftButton);
    QCOMPARE(attorney->property("styleName").toString(), u"EditOverridden"_s);
    QVERIFY(!attorney->isReadOnly());
    QCOMPARE(attorney->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(window().store().Page(13, 0).ovRide(7));
    QVERIFY(window().isModified());

    // The read-only field never takes the focus.
    signedBy->setFocus();
    QVERIFY(focus() != signedBy);
}

// Each helper first clears the modified flag, then reports whether one keystroke or click set it
// again, that is, whether a change handler was wired at that nesting level. Edits are wired down
// to level 3. Check boxes are wired in a group box at level 2 but not in one at level 1.
void TestPageScreen::wiringByLevels()
{
    window().pages().DisplayAPage(1300);
    const auto typeInto = [this](const QString &name) {
        window().setModified(false);
        auto *edit = PageControl<QLineEdit>(window(), name);
        edit->setFocus();
        QTest::keyClicks(edit, u"x"_s);
        return window().isModified();
    };
    const auto tick = [this](const QString &name) {
        window().setModified(false);
        auto *box = PageControl<QCheckBox>(window(), name);
        // Clicks six pixels in from the box's left edge at half its height, on the indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        return window().isModified();
    };
    QVERIFY(typeInto(u"edtText"_s)); // level 1
    QVERIFY(typeInto(u"edtInPanel"_s)); // level 2
    QVERIFY(typeInto(u"edtLevel3"_s)); // level 3
    QVERIFY(!typeInto(u"edtLevel4"_s)); // below level 3: no handlers
    QVERIFY(tick(u"cbxPlain"_s));
    QVERIFY(tick(u"cbxInGroup"_s)); // in a group box at level 2
    QVERIFY(!tick(u"cbxTopGroup"_s)); // in a group box at level 1
    // Edits carry the popup menu; a level-4 edit keeps its own.
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtLevel3"_s)->contextMenuPolicy(),
        Qt::CustomContextMenu);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtLevel4"_s)->contextMenuPolicy(),
        Qt::DefaultContextMenu);
}

// A help button shows its callout and a second click hides it. btnHelpNone and btnHelpHigh leave
// their callouts hidden.
void TestPageScreen::helpButtonsToggleTheirCallout()
{
    window().pages().DisplayAPage(1300);
    auto *one = PageControl<QFrame>(window(), u"calloutOne"_s);
    QVERIFY(one && one->isHidden());
    QTest::mouseClick(PageControl<QPushButton>(window(), u"btnHelpOne"_s), Qt::LeftButton);
    QVERIFY(one->isVisible());
    // Shown from the page panel beside its button, so it is not clipped to the button.
    QCOMPARE(one->parentWidget(), window().pages().panel());
    QTest::mouseClick(PageControl<QPushButton>(window(), u"btnHelpOne"_s), Qt::LeftButton);
    QVERIFY(one->isHidden());

    for (const QString &name : {u"None"_s, u"High"_s}) {
        QTest::mouseClick(PageControl<QPushButton>(window(), u"btnHelp"_s + name), Qt::LeftButton);
        QVERIFY2(PageControl<QFrame>(window(), u"callout"_s + name)->isHidden(), qPrintable(name));
    }
}

void TestPageScreen::calloutsCloseAsAPersonExpects()
{
    window().pages().DisplayAPage(1300);
    auto *one = PageControl<QFrame>(window(), u"calloutOne"_s);
    auto *help = PageControl<QPushButton>(window(), u"btnHelpOne"_s);
    // Opens the callout and checks that it shows, before each way of closing it.
    const auto open = [&] {
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(one->isVisible());
    };
    // Esc closes it.
    open();
    QTest::keyClick(window().focusWidget(), Qt::Key_Escape);
    QVERIFY(one->isHidden());
    // A click elsewhere closes it.
    open();
    // Clicks at (2, 2) of the panel, away from the callout and its button.
    QTest::mouseClick(window().pages().panel(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(one->isHidden());
    // Leaving the field closes it.
    open();
    QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
    QVERIFY(one->isHidden());
}

void TestPageScreen::fadeInShowsThePageCleanlyOrAtOnce()
{
    // The curtain is looked up by name each time, since showing a page may create or hide it.
    const auto curtain
        = [this] { return window().pages().panel()->findChild<QWidget *>(u"pageCurtain"_s); };
    // On: a white veil that lets every key through, so typing starts at once.
    window().pages().setFadeIn(true);
    window().pages().DisplayAPage(0);
    QVERIFY(curtain() && curtain()->isVisible());
    QVERIFY(curtain()->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *name = PageControl<QLineEdit>(window(), u"edtName"_s);
    QVERIFY(name->isEnabled() && name->hasFocus());
    QTest::keyClicks(name, u"At once"_s);
    QCOMPARE(name->text(), u"At once"_s);
    // The curtain must hide on its own within 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(curtain()->isHidden(), 5000);
    // Off: the page is there at once.
    window().pages().setFadeIn(false);
    window().pages().DisplayAPage(1300);
    QVERIFY(!curtain() || curtain()->isHidden());
}

void TestPageScreen::enteringAFieldBelowTheViewScrollsToIt()
{
    // The window is made short so page 13 is taller than the view.
    window().resize(1000, 600);
    window().pages().DisplayAPage(1300);
    QScrollArea *box = window().pages().scrollBox();
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    auto *bottom = PageControl<QLineEdit>(window(), u"edtBottom"_s);
    // Taken while the view is still unscrolled, so it is the field's top on the whole page.
    const int top = bottom->mapTo(&window(), QPoint(0, 0)).y();
    bottom->setFocus();
    // Focusing the field scrolls it to half the view's height from the top, capped at the scroll
    // maximum: a top of 1200 in a view 500 high gives 950, unless the maximum is smaller.
    const int expected = std::min(box->verticalScrollBar()->maximum(), top - box->height() / 2);
    QCOMPARE(box->verticalScrollBar()->value(), expected);
    QVERIFY(!bottom->visibleRegion().isEmpty());

    // Page Up moves the view up by half its height.
    const int before = box->verticalScrollBar()->value();
    QTest::keyClick(bottom, Qt::Key_PageUp);
    QCOMPARE(box->verticalScrollBar()->value(), before - box->height() / 2);
}

void TestPageScreen::missingScreenFileIsShownAndLeavesAnEmptyPage()
{
    window().setModified(true);
    window().pages().DisplayAPage(1300);
    // Page 22 has no screen file among the test pages.
    QMetaObject::invokeMethod(window().tree(),
        [this] { emit window().tree()->commandRequested(NavigationCommand::ShowPage, 2200); });
    // The failure names the missing page22.psf. The page still becomes page 22 with an empty panel
    // and its tree item selected, and the modified flag is kept.
    QTRY_COMPARE(m_dialogs->failures.size(), 1);
    QVERIFY2(m_dialogs->failures.first().contains(u"page22.psf"_s),
        qPrintable(m_dialogs->failures.first()));
    QCOMPARE(window().pages().currentPage(), 22);
    QVERIFY(window().pages().panel()->findChildren<QWidget *>().isEmpty());
    QCOMPARE(window().tree()->currentItem(), window().tree()->item(u"tvwApplicationAttyFee"_s));
    QVERIFY(window().isModified());
    // A later page display stores nothing from the empty panel, and works.
    window().pages().DisplayAPage(0);
    QVERIFY(PageControl<QLineEdit>(window(), u"edtName"_s));
}

// Tabbing out without typing leaves the case unmodified; typing "5" and then tabbing marks it.
void TestPageScreen::leavingAFieldMarksTheCaseOnlyWhenTyped()
{
    window().pages().DisplayAPage(1300);
    auto *amount = PageControl<QLineEdit>(window(), u"edtAmount"_s);
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_Tab);
    QVERIFY(!window().isModified());
    amount->setFocus();
    QTest::keyClicks(amount, u"5"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    QVERIFY(window().isModified());
}

void TestPageScreen::changingAMemoRadioButtonOrComboBoxMarksTheCase()
{
    // Their values are stored only with the page; without the mark, closing would not ask to
    // save them.
    window().pages().DisplayAPage(1300);
    QVERIFY(!window().isModified());
    // Each change is made with the flag cleared first, and each must set it again.
    const QList<std::function<void()>> changes = {
        [this] {
            auto *memo = PageControl<QPlainTextEdit>(window(), u"memNotes"_s);
            memo->setFocus();
            QTest::keyClicks(memo, u"x"_s);
        },
        [this] {
            auto *radio = PageControl<QRadioButton>(window(), u"rbtnSecond"_s);
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        },
        [this] { QTest::keyClick(PageControl<QComboBox>(window(), u"cboChoice"_s), Qt::Key_Down); },
    };
    for (const auto &change : changes) {
        window().setModified(false);
        change();
        QVERIFY(window().isModified());
    }
    // The memo's "x" reaches answer 46 only once page 0 is shown and page 13 is stored.
    QCOMPARE(window().store().Page(13, 0).text(46), QString()); // not stored before the page is
    window().pages().DisplayAPage(0);
    QCOMPARE(window().store().Page(13, 0).text(46), u"x"_s);
}

QTEST_MAIN(TestPageScreen)
#include "test_pagescreen.moc"
