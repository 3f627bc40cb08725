// The main window: start-up, the caption and the commands shown, Prior and Next, the recent
// files, closing, and the message dialog.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "common/errordialog.h"
#include "settings/settings.h"
#include "shell/commandactions.h"
#include "shell/commandbars.h"
#include "shell/mainmenus.h"
#include "shell/navigationtree.h"
#include "window/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Lets SaveChoice be used as a QTest data column in closingAsksToSaveChanges_data.
Q_DECLARE_METATYPE(SaveChoice)

namespace {

// Creates the parent folder first; false when the file cannot be opened or fewer bytes than given
// were written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file reads as an empty array, so comparing two missing files passes.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own TestInstallation, FakeDialogs and window, so no state carries from one
// test to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstStartBehavesLikeAnInstalledProgram();
    void startWithoutAnyDefaultCaseFile();
    void unreadableDefaultCaseFileLeavesAUsableWindow();
    void priorAndNextThroughTheCopiesOfForm14_1();
    void priorAndNextAroundForm14_2();
    void commandButtonsFollowTheirAction();
    void recentFilesMenuShowsNine();
    void closingAsksToSaveChanges_data();
    void closingAsksToSaveChanges();
    void popupMenuOfTheFields();
    void enterOnTheTreeOpensItsItem();
    void aPageOpenedFromAFieldTakesTheKeyboard();
    void theTreeKeepsItsWidth();
    void messageDialog_data();
    void messageDialog();
};

void TestMainWindow::firstStartBehavesLikeAnInstalledProgram()
{
    TestInstallation installation;
    const Folders &folders = installation.folders;
    // A fresh installation has no client files folder until the window starts.
    QVERIFY(!QFileInfo::exists(folders.clientFiles));
    FakeDialogs dialogs;
    auto window = ShowMainWindow(folders, dialogs);
    // Start-up creates the RTF work folder, copies the installed default case into the client
    // files folder and writes the settings file.
    QVERIFY(QFileInfo(folders.rtfWork).isDir());
    // folders.program is joined without a slash, unlike clientFiles; the copy must match the
    // installed file byte for byte.
    QCOMPARE(readFile(folders.clientFiles + u"/default.tl5"_s),
        readFile(folders.program + u"default.tl5"_s));
    QVERIFY(QFileInfo::exists(folders.settings + u"/tolvane5.ini"_s));
    // With no case file named, the caption ends in the colon and a space.
    QCOMPARE(window->windowTitle(), u"Tolvane5 Demo: "_s);
    QCOMPARE(window->pages().currentPage(), 0);
    QCOMPARE(window->tree()->currentItem(), window->tree()->item(u"tvwGeneralInformation"_s));
    QVERIFY(!window->isModified());
    QVERIFY(dialogs.reportedCodes.isEmpty());
    QVERIFY(dialogs.failures.isEmpty());
    // Refresh is offered; Prior and Next are not, on page 0.
    QVERIFY(!window->commandBars().button(u"cbtnRefresh"_s)->isHidden());
    QVERIFY(window->commandBars().button(u"cbtnNext"_s)->isHidden());
    // The application menu entry is not visible after a first start.
    QVERIFY(!window->menus().action(u"mnuApplication"_s)->isVisible());
}

void TestMainWindow::startWithoutAnyDefaultCaseFile()
{
    TestInstallation installation;
    // With the installed default case gone, start-up has nothing to copy into the client files
    // folder.
    QFile::remove(installation.folders.program + u"default.tl5"_s);
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    QCOMPARE(dialogs.failures.size(), 1); // the installation lacks its default case file
    QVERIFY(dialogs.reportedCodes.isEmpty()); // a missing default case is no failure
    QCOMPARE(window->windowTitle(), u"Tolvane5 Demo: "_s);
    QCOMPARE(window->pages().currentPage(), 0);
    // The store stays empty when no default case could be read.
    QCOMPARE(window->store().Page(0, 0).text(0), QString());
}

void TestMainWindow::unreadableDefaultCaseFileLeavesAUsableWindow()
{
    TestInstallation installation;
    const Folders &folders = installation.folders;
    // The client's default case holds plain text that is not a case file, while the settings file
    // next to it is valid.
    QVERIFY(writeFile(folders.clientFiles + u"/default.tl5"_s, "Another program\r\n"));
    Settings settings;
    settings.recentFiles = {u"/cases/a.tl5"_s};
    settings.windowMagnification = 0.9;
    QVERIFY(writeFile(
        folders.settings + u"/tolvane5.ini"_s, SettingsFileText(settings, folders).toLatin1()));
    FakeDialogs dialogs;
    auto window = ShowMainWindow(folders, dialogs);
    // Both codes are reported, in this order, yet the window still opens.
    QCOMPARE(dialogs.reportedCodes, (QList<int> {33010, 11340}));
    // The settings were read all the same, so closing does not lose the recent files.
    QCOMPARE(window->settings().recentFiles, QStringList {u"/cases/a.tl5"_s});
    QCOMPARE(window->settings().windowMagnification, 0.9);
    QCOMPARE(window->pages().currentPage(), 0);
    // The panel height follows the magnification read from the settings: 1100 * 0.9 = 990 pixels.
    QCOMPARE(window->pages().panel()->height(), qRound(1100 * 0.9));
    QVERIFY(window->close());
    // Closing writes the settings back with the recent file still in them.
    QVERIFY(readFile(folders.settings + u"/tolvane5.ini"_s).contains("/cases/a.tl5"));
}

void TestMainWindow::priorAndNextThroughTheCopiesOfForm14_1()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    MarkKin(window->store(), 7, 103); // four pages of waivers
    // Tag 302 is page 3, copy 2, of the four copies (0 to 3) the marked kin produce.
    window->pages().DisplayAPage(302);
    QCOMPARE(window->store().NoOfForm14_1(), 4);
    CommandBars &bars = window->commandBars();
    for (const QString &name : {u"cbtnPrior"_s, u"cbtnNext"_s, u"cbtnSmlPrior"_s, u"cbtnSmlNext"_s})
        QVERIFY2(!bars.button(name)->isHidden(), qPrintable(name));

    // Prior goes from copy 2 to copy 1; then the small and the large Next each step one copy,
    // ending on copy 3.
    QTest::mouseClick(bars.button(u"cbtnPrior"_s), Qt::LeftButton);
    QCOMPARE(window->pages().currentCopy(), 1);
    QTest::mouseClick(bars.button(u"cbtnSmlNext"_s), Qt::LeftButton);
    QTest::mouseClick(bars.button(u"cbtnNext"_s), Qt::LeftButton);
    QCOMPARE(window->pages().currentCopy(), 3);
    // On the last copy both Next buttons hide while Prior stays shown.
    QVERIFY(bars.button(u"cbtnNext"_s)->isHidden());
    QVERIFY(bars.button(u"cbtnSmlNext"_s)->isHidden());
    QVERIFY(!bars.button(u"cbtnPrior"_s)->isHidden());
}

void TestMainWindow::priorAndNextAroundForm14_2()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    CommandBars &bars = window->commandBars();
    // Tag 400 is page 4, copy 0; with one copy of form 14.2, Next leaves for page 5 instead of a
    // second copy.
    window->pages().DisplayAPage(400);
    QCOMPARE(window->store().NoOfForm14_2(), 1);
    QTest::mouseClick(bars.button(u"cbtnNext"_s), Qt::LeftButton);
    QCOMPARE(window->pages().currentPage(), 5);
    QVERIFY(bars.button(u"cbtnNext"_s)->isHidden()); // one front page only
    QVERIFY(!bars.button(u"cbtnPrior"_s)->isHidden());
    // Prior on page 5 comes back to the one copy of page 4, where Prior hides as it is the first.
    QTest::mouseClick(bars.button(u"cbtnPrior"_s), Qt::LeftButton);
    QCOMPARE(window->pages().currentPage(), 4);
    QCOMPARE(window->pages().currentCopy(), 0);
    QVERIFY(bars.button(u"cbtnPrior"_s)->isHidden());
    // On a page without Prior and Next both stay hidden.
    // Shown as the tree shows it, through the command boundary.
    emit window->tree()->commandRequested(NavigationCommand::ShowPage, 1100);
    QCOMPARE(dialogs.failures.size(), 1); // page 11 has no screen among the test pages
    QVERIFY(bars.button(u"cbtnPrior"_s)->isHidden() && bars.button(u"cbtnNext"_s)->isHidden());
}

void TestMainWindow::commandButtonsFollowTheirAction()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    // One action belongs to the command; the picture button and the small button both mirror it.
    QAction *prior = window->commands().action(Command::Prior);
    QAbstractButton *picture = window->commandBars().button(u"cbtnPrior"_s);
    QAbstractButton *small = window->commandBars().button(u"cbtnSmlPrior"_s);
    // Both buttons are shown, hidden, enabled and disabled as the command's one action is.
    prior->setVisible(true);
    QVERIFY(!picture->isHidden() && !small->isHidden());
    prior->setEnabled(false);
    QVERIFY(!picture->isEnabled() && !small->isEnabled());
    prior->setEnabled(true);
    QVERIFY(picture->isEnabled() && small->isEnabled());
    // Either button runs the action (on page 0 Prior has nowhere to go).
    QSignalSpy triggered(prior, &QAction::triggered);
    // Each click triggers the same action once, so two clicks give two signals.
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::mouseClick(small, Qt::LeftButton);
    QCOMPARE(triggered.size(), 2);
    // Page 0 has no prior page, so the clicks leave the page where it was.
    QCOMPARE(window->pages().currentPage(), 0);
    prior->setVisible(false);
    QVERIFY(picture->isHidden() && small->isHidden());
    QVERIFY(dialogs.unexpected.isEmpty());
}

void TestMainWindow::recentFilesMenuShowsNine()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    // Twelve files are appended, case12 first and case1 last.
    for (int i = 12; i >= 1; --i)
        window->settings().recentFiles.append(u"/cases/case%1.tl5"_s.arg(i));
    // Rebuilding keeps the first nine files (case12 down to case4) and trims the setting itself to
    // nine.
    window->RebuildRecentMenu();
    const QList<QAction *> entries = window->menus().recentFileEntries();
    QCOMPARE(entries.size(), 10); // nine files and the separator after them
    QCOMPARE(WithoutMnemonic(entries.first()->text()), u"1 /cases/case12.tl5"_s);
    // The ninth entry, at index 8, is the last file kept, numbered 9.
    QCOMPARE(WithoutMnemonic(entries.at(8)->text()), u"9 /cases/case4.tl5"_s);
    QVERIFY(entries.last()->isSeparator());
    QCOMPARE(window->settings().recentFiles.size(), 9);
    // They stand between the separator N1 and Exit.
    const QList<QAction *> file = window->menus().menu(u"mnuFile"_s)->actions();
    // The entries must sit directly after the separator named N1 and directly before Exit.
    QCOMPARE(file.at(file.indexOf(entries.first()) - 1)->objectName(), u"N1"_s);
    QCOMPARE(file.at(file.indexOf(entries.last()) + 1), window->menus().action(u"mnuExit"_s));

    window->settings().recentFiles.clear();
    window->RebuildRecentMenu();
    // An empty list leaves no entries at all, the separator included.
    QVERIFY(window->menus().recentFileEntries().isEmpty());
}

void TestMainWindow::closingAsksToSaveChanges_data()
{
    // Cancel keeps the window open and nothing written; No closes without saving the case; Yes
    // closes and saves it.
    QTest::addColumn<SaveChoice>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << SaveChoice::Cancel << false << false;
    QTest::newRow("no") << SaveChoice::No << true << false;
    QTest::newRow("yes") << SaveChoice::Yes << true << true;
}

void TestMainWindow::closingAsksToSaveChanges()
{
    QFETCH(SaveChoice, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    // The case file does not exist yet, so its presence after closing shows whether the case was
    // saved.
    const QString caseFile = installation.path(u"case.tl5"_s);
    window->setCurrentFileName(caseFile);
    window->settings().recentFiles = {caseFile};
    auto *name = PageControl<QLineEdit>(*window, u"edtName"_s);
    name->setFocus();
    // Typing into the name field is what marks the window modified.
    QTest::keyClicks(name, u"Harold Whitcombe"_s);
    QVERIFY(window->isModified());
    const QString ini = installation.folders.settings + u"/tolvane5.ini"_s;
    // The settings file is removed, so its presence after closing shows whether the close went
    // through.
    QFile::remove(ini);

    // One answer is queued for the one save question that closing must ask.
    dialogs.saveChoices.enqueue(answer);
    QCOMPARE(window->close(), closed);
    QCOMPARE(dialogs.questions, QStringList {u"Do You Want To Save Your Changes"_s});
    QCOMPARE(QFileInfo::exists(caseFile), saved);
    QCOMPARE(QFileInfo::exists(ini), closed);
    if (!closed)
        QCOMPARE(window->store().Page(0, 0).text(0), QString()); // the case is unchanged
    QVERIFY(dialogs.unexpected.isEmpty());
}

void TestMainWindow::popupMenuOfTheFields()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    QStringList texts;
    // Separators are listed as "-" and mnemonics are dropped, so the comparison covers texts and
    // their order.
    for (QAction *entry : window->menus().popup()->actions())
        texts.append(entry->isSeparator() ? u"-"_s : WithoutMnemonic(entry->text()));
    QCOMPARE(texts,
        (QStringList {u"Override"_s, u"Cancel Override"_s, u"-"_s, u"Expand Tree View"_s,
            u"Collapse Tree View"_s, u"-"_s, u"New"_s, u"Open"_s, u"Save"_s, u"Save As"_s, u"-"_s,
            u"Preview/Print"_s}));
    // Collapse must close tvwReview, and Expand must open tvwForm14_0.
    window->menus().action(u"popCollapseTreeView"_s)->trigger();
    QVERIFY(!window->tree()->item(u"tvwReview"_s)->isExpanded());
    window->menus().action(u"popExpandTreeView"_s)->trigger();
    QVERIFY(window->tree()->item(u"tvwForm14_0"_s)->isExpanded());
    // A click on a heading of the tree opens and closes it.
    QTreeWidgetItem *heading = window->tree()->item(u"tvwForms14"_s);
    // The click is emitted directly as a tree signal; each one toggles the heading.
    emit window->tree()->itemClicked(heading, 0);
    QVERIFY(!heading->isExpanded());
    emit window->tree()->itemClicked(heading, 0);
    QVERIFY(heading->isExpanded());
}

void TestMainWindow::enterOnTheTreeOpensItsItem()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    NavigationTree *tree = window->tree();
    tree->setFocus();
    tree->setCurrentItem(tree->item(u"tvwForm14_3B"_s));
    // Return on an item that opens a page shows its page, here page 7.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(window->pages().currentPage(), 7);
    // A heading opens and closes, as on a click.
    QTreeWidgetItem *heading = tree->item(u"tvwForm14_3"_s);
    tree->setFocus();
    tree->setCurrentItem(heading);
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(!heading->isExpanded());
    QVERIFY(dialogs.unexpected.isEmpty());
}

void TestMainWindow::aPageOpenedFromAFieldTakesTheKeyboard()
{
    // The installed page screens give the pages real fields with accessible names to check.
    TestInstallation installation(TestInstallation::InstalledPageScreens());
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    // The window must be active before focusWidget can be compared.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // From a field of General Information, by a command: form 14.0 marks no field for the focus,
    // and the field that had it went away with its page.
    QVERIFY(window->pages().panel()->isAncestorOf(QApplication::focusWidget()));
    // PageTag(1, 0) is form 14.0, copy 0; the focus lands on a field inside the new page.
    window->pages().DisplayAPage(PageTag(1, 0));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused && window->pages().panel()->isAncestorOf(focused));
    QCOMPARE(focused->accessibleName(), u"Date the applicant was appointed fiduciary"_s);
    // From the tree the focus stays in the tree, to go on choosing pages.
    NavigationTree *tree = window->tree();
    tree->setFocus();
    tree->setCurrentItem(tree->item(u"tvwForm14_0B"_s));
    QTest::keyClick(tree, Qt::Key_Return);
    // The keyboard stays on the tree after a page is opened from it.
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(dialogs.unexpected.isEmpty());
}

void TestMainWindow::messageDialog_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("instruction");
    // Each code splits into a tag of code / 10 and an added instruction of code % 10: 14020 gives
    // 1402 and 0, 9999 gives 999 and 9, and 0 gives 0 and 0.
    QTest::newRow("14020") << 14020 << u"1402-Form create error in multiple. "_s << QString();
    QTest::newRow("9999") << 9999 << u"Unidentified error -  999"_s
                          << u"You must reduce the amount of text sent to the form referred to "
                             "above. "_s;
    QTest::newRow("0") << 0 << u"Unidentified error -  0"_s << QString();
}

void TestMainWindow::messageDialog()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, instruction);
    // The code is passed as a quint16 along with the name of the procedure that reports it.
    TfrmErrorDlg dialog(ComposeErrorReport(quint16(code), u"Components2Answers"_s));
    QCOMPARE(dialog.windowTitle(), u"Error/Warning/Notice Dialog"_s);
    QCOMPARE(dialog.size(), QSize(537, 336));
    QCOMPARE(dialog.MessageLbl()->text(), message);
    QCOMPARE(dialog.MessageLbl2()->text(), instruction);
    // The label, instruction label and Ok button sit at fixed pixel rectangles within the fixed
    // 537 by 336 dialog.
    QCOMPARE(dialog.MessageLbl()->geometry(), QRect(16, 8, 505, 159));
    QCOMPARE(dialog.MessageLbl2()->geometry(), QRect(16, 166, 505, 105));
    QCOMPARE(dialog.cbtnOk()->geometry(), QRect(207, 285, 127, 30));
    QCOMPARE(WithoutMnemonic(dialog.cbtnOk()->text()), u"Ok"_s);
    QVERIFY(dialog.cbtnOk()->font().bold());
    QCOMPARE(dialog.TheErrNo, code);
    QCOMPARE(dialog.AddedInstructCode, code % 10);
    QCOMPARE(dialog.TheErrStr, u"Components2Answers"_s);
    QCOMPARE(dialog.property("Tag").toInt(), code / 10);
    // The click is queued for exec's event loop; without it exec would wait for a user and never
    // return.
    QTimer::singleShot(0, dialog.cbtnOk(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void TestMainWindow::theTreeKeepsItsWidth()
{
    TestInstallation installation;
    FakeDialogs dialogs;
    {
        auto window = ShowMainWindow(installation.folders, dialogs);
        // The tree must sit directly in a splitter for its width to be dragged and kept.
        auto *splitter = qobject_cast<QSplitter *>(window->tree()->parentWidget());
        QVERIFY(splitter);
        // A window far narrower than the page: the page scrolls, the tree stays in sight.
        window->resize(640, 480);
        // Events are processed so the resize has been laid out before the tree is measured.
        QCoreApplication::processEvents();
        QVERIFY(window->tree()->isVisible());
        QVERIFY(window->tree()->width() >= 150);
        // The width the user drags the tree to is kept, also for the next start.
        window->resize(1200, 700);
        splitter->setSizes({320, 880});
        // The signal is emitted by hand, as setSizes does not emit splitterMoved the way a drag
        // does.
        emit splitter->splitterMoved(320, 1);
        QCOMPARE(window->settings().treeWidth, 320);
        // Closing writes the tree width to the settings; the scope then ends this window before
        // the next start.
        QVERIFY(window->close());
    }
    auto window = ShowMainWindow(installation.folders, dialogs);
    // The second window reads the width written by the first from the same installation.
    QCOMPARE(window->settings().treeWidth, 320);
    // As dragged, less what the splitter's other side must keep (without the kept width the
    // tree would fit the page, here its narrowest 150 pixels).
    QVERIFY2(window->tree()->width() >= 300, qPrintable(QString::number(window->tree()->width())));
    QVERIFY(dialogs.unexpected.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
