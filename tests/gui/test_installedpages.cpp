// Every installed page screen, shown with each example case: it loads, is wired, calculated
// and filled without a single message, and its overridable fields are read-only until
// overridden.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "answers/pagecatalogue.h"
#include "pages/pagecontrols.h"
#include "shell/casefile.h"
#include "shell/navigationtree.h"

#include <QLineEdit>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Data-driven test with one row per example case; each row starts its own window on an
// installation that carries the installed page screens, so every page with an opener has a real
// screen to show.
class TestInstalledPages : public QObject
{
    Q_OBJECT

private slots:
    void everyPageShowsCleanly_data();
    void everyPageShowsCleanly();
};

void TestInstalledPages::everyPageShowsCleanly_data()
{
    QTest::addColumn<QString>("exampleCase");
    // Each row is named after its case and points at that case in the build's examples folder, for
    // instance "minor-settlement" gives TOLVANE5_BIN_DIR "/examples/minor-settlement.tl5", so the
    // examples must be present there before the test runs.
    for (const char *name : {"wrongful-death", "minor-settlement", "adult-ward-settlement"})
        QTest::newRow(name)
            << QStringLiteral(TOLVANE5_BIN_DIR "/examples/%1.tl5").arg(QLatin1String(name));
}

void TestInstalledPages::everyPageShowsCleanly()
{
    QFETCH(QString, exampleCase);
    TestInstallation installation(TestInstallation::InstalledPageScreens());
    FakeDialogs dialogs;
    auto window = ShowMainWindow(installation.folders, dialogs);
    // The window's document is replaced and the case then read into its store; whole must come
    // back true, or the row stops before any page is shown.
    window->document().replace();
    QVERIFY(ReadCaseFile(exampleCase, window->store()).whole);
    // The page shown at start-up is forgotten before the loop starts showing pages.
    window->pages().forgetCurrentPage();

    QList<int> tags;
    // Only pages with an opener are visited, each at its first copy (copy 0).
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener != PageOpener::None)
            tags.append(PageTag(page, 0));
    }
    tags << 401 << 601; // the layouts of the later copies of forms 14.2 and 14.3
    for (int tag : std::as_const(tags)) {
        // Sent the way the tree sends it, so the page goes through the same command path a click
        // in the tree takes.
        emit window->tree()->commandRequested(NavigationCommand::ShowPage, tag);
        const QString where = u"page tag %1"_s.arg(tag);
        // Any failures are joined into the message, so a failing row names the page tag and what
        // went wrong.
        QVERIFY2(
            dialogs.failures.isEmpty(), qPrintable(where + u": "_s + dialogs.failures.join(u"; ")));
        QVERIFY2(dialogs.reportedCodes.isEmpty(), qPrintable(where));
        // A tag is page times 100 plus copy: 401 must show page 4 and is looked up in the store as
        // Page(4, 1).
        QCOMPARE(window->pages().currentPage(), tag / 100);
        for (QLineEdit *edit : window->pages().panel()->findChildren<QLineEdit *>()) {
            const int index = EditAnswerIndex(ControlTag(edit));
            // Only overridable edits are checked; they must be read-only and the store must hold
            // no override for their answer index.
            if (PageStyleOf(edit) == PageStyle::EditOverrideable)
                QVERIFY2(
                    edit->isReadOnly() && !window->store().Page(tag / 100, tag % 100).ovRide(index),
                    qPrintable(where + u" "_s + edit->objectName()));
        }
    }
    // Showing and calculating every page must leave the case unmodified.
    QVERIFY(!window->isModified());
    QVERIFY(dialogs.unexpected.isEmpty());
}

QTEST_MAIN(TestInstalledPages)
#include "test_installedpages.moc"
