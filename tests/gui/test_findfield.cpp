// Find Field: what it finds among the fields of the installed page screens, the worksheet
// columns and the menu commands, and where it takes the user.

#include "guitestsupport.h"

#include "answers/pagecatalogue.h"
#include "find/findentries.h"
#include "shell/fieldfinder.h"
#include "shell/findfielddialog.h"
#include "worksheets/worksheetwindow.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

// Builds a FindEntry with only label, meaning and place set; every other member keeps its default.
FindEntry field(const QString &label, const QString &meaning, const QString &where)
{
    FindEntry entry;
    entry.label = label;
    entry.meaning = meaning;
    entry.where = where;
    return entry;
}

// Keeps the labels in result order, so that QCOMPARE checks the ranking as well as the contents.
QStringList labels(const QList<FindEntry> &entries)
{
    QStringList texts;
    for (const FindEntry &entry : entries)
        texts.append(entry.label);
    return texts;
}

} // namespace

class TestFindField : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void matches_data();
    void matches();
    void fieldsOfTheInstalledPageScreens();
    void typingListsAndEnterGoesToTheField();
    void aWorksheetColumnOpensItsWindowThere();
    void aCommandRuns();
    void aFormWithoutACopySaysSo();

private:
    TfrmMain &window() { return *m_window; }

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestFindField::init()
{
    // The installation carries the installed page screens, so PageFieldEntries and the window's
    // finder see real fields.
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestFindField::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

// Rows give a query and the labels expected, in order. "minor birth" matches because both words
// are in the meaning of Date of birth. "judge birth" finds nothing because no single entry holds
// both words. A query of only spaces gives no results at all.
void TestFindField::matches_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("any case") << u"JUDGE"_s << QStringList {u"Probate judge"_s};
    QTest::newRow("words in any order, in label, meaning or place")
        << u"minor birth"_s << QStringList {u"Date of birth"_s};
    QTest::newRow("without accents") << u"zoe"_s << QStringList {u"Zoë Müller"_s};
    // Those whose label begins with the word come first.
    QTest::newRow("label first") << u"date"_s
                                 << QStringList {
                                        u"Date of birth"_s, u"Date of death"_s, u"Zoë Müller"_s};
    QTest::newRow("nothing") << u"   "_s << QStringList {};
    QTest::newRow("no such word") << u"judge birth"_s << QStringList {};
}

void TestFindField::matches()
{
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    const QList<FindEntry> entries {
        field(u"Zoë Müller"_s, u"Name of a person, with the date she was named"_s, u"Kin"_s),
        field(u"Probate judge"_s, u"Name of the probate judge"_s, u"General Information"_s),
        field(u"Date of birth"_s, u"Date of birth of the minor or adult ward"_s, u"General"_s),
        field(u"Date of death"_s, u"Date of death of the decedent"_s, u"General"_s),
    };
    QCOMPARE(labels(FindMatches(entries, query)), found);
}

void TestFindField::fieldsOfTheInstalledPageScreens()
{
    // Reads the fields straight from the installed page screens, without going through the window.
    const QList<FindEntry> entries = PageFieldEntries(TestInstallation::InstalledPageScreens());
    const QList<FindEntry> judges = FindMatches(entries, u"probate judge"_s);
    QVERIFY(!judges.isEmpty());
    const FindEntry &judge = judges.constFirst();
    QCOMPARE(judge.label, u"Probate judge"_s);
    QCOMPARE(judge.page, 0);
    QCOMPARE(judge.where, u"General Information, 1. The court and the caption"_s);
    // An amount beside a box is named by the box, not by the label of the row above it
    // ("Case number of the action"); a field after a heading not by the section before.
    const auto labelOf = [&entries](const QString &meaning, const QString &where) {
        for (const FindEntry &entry : entries) {
            if (entry.meaning.startsWith(meaning) && entry.where.startsWith(where))
                return entry.label;
        }
        return QString();
    };
    QCOMPARE(labelOf(u"Total settlement:"_s, u"Form 14.0, front"_s),
        u"The claims are settled for the total sum of"_s);
    // Every page a user can open has fields to find, each with a page and a Tag.
    QSet<int> pages;
    // Every entry must have a label and a non-zero tag. Its page is collected so each openable
    // page can be checked for at least one field.
    for (const FindEntry &entry : entries) {
        QVERIFY2(!entry.label.isEmpty() && entry.tag != 0, qPrintable(entry.where));
        pages.insert(entry.page);
    }
    // Pages whose opener is None are skipped; every other page must appear in the collected set.
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener != PageOpener::None)
            QVERIFY2(pages.contains(page), qPrintable(QString::number(page)));
    }
    // A page that no longer reads adds nothing, and says so when it is opened.
    QVERIFY(PageFieldEntries(u"/nonexistent"_s).isEmpty());
}

void TestFindField::typingListsAndEnterGoesToTheField()
{
    // The test starts on another page, so reaching the Date of death field on page 0 requires a
    // page change.
    window().pages().DisplayAPage(PageTag(1, 0));
    // The queued answer drives the Find dialog. It types the query and rejects if nothing is
    // listed. Down then Up puts the selection back on the same row before accepting.
    m_dialogs->dialogAnswers.enqueue([](QDialog &dialog) {
        auto &find = dynamic_cast<TfrmFindField &>(dialog);
        QTest::keyClicks(find.edtSearch, u"date of death"_s);
        if (find.lstMatches->count() == 0)
            return int(QDialog::Rejected);
        QTest::keyClick(find.edtSearch, Qt::Key_Down); // the list follows the keys
        QTest::keyClick(find.edtSearch, Qt::Key_Up);
        return int(QDialog::Accepted);
    });
    // Ctrl+F, as the menu's shortcut.
    QTest::keyClick(&window(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(window().pages().currentPage(), 0);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    // Focus lands on the control whose accessible name is the entry's meaning.
    QCOMPARE(focused->accessibleName(), u"Date of death of the decedent"_s);
}

void TestFindField::aWorksheetColumnOpensItsWindowThere()
{
    // Takes the first worksheet column among the matches for "birth" from the window's full list
    // of entries.
    const QList<FindEntry> found = FindMatches(window().fieldFinder().entries(), u"birth"_s);
    const auto column = std::find_if(found.cbegin(), found.cend(),
        [](const FindEntry &entry) { return entry.kind == FindEntry::Kind::WorksheetColumn; });
    QVERIFY(column != found.cend());
    QString focusedThere;
    // The worksheet window comes up as a dialog. The answer shows it so that focus is set, then
    // records the name of the focused control.
    m_dialogs->dialogAnswers.enqueue([&focusedThere](QDialog &dialog) {
        dialog.show();
        if (QWidget *focused = dialog.focusWidget())
            focusedThere = focused->objectName();
        return int(QDialog::Accepted);
    });
    window().fieldFinder().go(*column);
    QCOMPARE(focusedThere, column->control);
}

void TestFindField::aCommandRuns()
{
    // The first match must be a menu command listed under Menu Options.
    const QList<FindEntry> found
        = FindMatches(window().fieldFinder().entries(), u"window magnification"_s);
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.constFirst().kind, FindEntry::Kind::Command);
    QCOMPARE(found.constFirst().where, u"Menu Options"_s);
    QString opened;
    // Running the command opens frmWindowScale. Rejecting it leaves the window settings as they
    // were.
    m_dialogs->dialogAnswers.enqueue([&opened](QDialog &dialog) {
        opened = dialog.objectName();
        return int(QDialog::Rejected);
    });
    window().fieldFinder().go(found.constFirst());
    QCOMPARE(opened, u"frmWindowScale"_s);
}

void TestFindField::aFormWithoutACopySaysSo()
{
    // Form 15.7 of a new case has no copy yet.
    QList<FindEntry> onPage;
    // Collects the field entries on page 27, the page of form 15.7.
    for (const FindEntry &entry : window().fieldFinder().entries()) {
        if (entry.kind == FindEntry::Kind::Field && entry.page == 27)
            onPage.append(entry);
    }
    QVERIFY(!onPage.isEmpty());
    const int shownBefore = window().pages().currentPage();
    // Going to such a field shows one information naming Form 15.7 and leaves the current page
    // unchanged.
    window().fieldFinder().go(onPage.constFirst());
    QCOMPARE(m_dialogs->informations.size(), 1);
    QVERIFY(m_dialogs->informations.constFirst().contains(u"Form 15.7"_s));
    QCOMPARE(window().pages().currentPage(), shownBefore);
}

QTEST_MAIN(TestFindField)
#include "test_findfield.moc"
