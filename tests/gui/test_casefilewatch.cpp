// The open case's file changed by another program: the user is told at once and may read it
// again; changes not saved here are never given up without the question.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "shell/autosave.h"
#include "shell/filecommands.h"

#include <QFile>
#include <QLineEdit>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each test opens a case file written by saveElsewhere, then writes the same file again with
// another name in it, as another program would, and polls with QTRY for the window's question or
// warning. Answers are queued before the file changes, since the question is asked from the event
// loop while QTRY waits. Afterwards the name on screen and the modified flag show which version
// won. Saves made by the window itself, and a save that puts a deleted file back, must bring no
// question at all.
class TestCaseFileWatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeWithoutChangesHere_data();
    void changeWithoutChangesHere();
    void changeWithChangesHere_data();
    void changeWithChangesHere();
    void savesOfThisProgramAreNoChange();
    void deletedFileLeavesTheCaseToBeSaved();

private:
    TfrmMain &window() { return *m_window; }
    // Reads the name from the edit on screen, not from the window's answers.
    QString name() { return PageControl<QLineEdit>(window(), u"edtName"_s)->text(); }
    // Saves the case file as another program would, with another name in it.
    void saveElsewhere(const QString &name);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    // The case file every test uses, set in init before the window opens it.
    QString m_path;
};

void TestCaseFileWatch::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    m_path = m_installation->path(u"Smith.tl5"_s);
    // The file must exist before the window opens it, and its name is checked right after.
    saveElsewhere(u"Smith"_s);
    window().OpenClientFileAtStart(m_path);
    QCOMPARE(name(), u"Smith"_s);
}

void TestCaseFileWatch::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

// A fresh CaseData means only the name is set, so the file differs from what the window holds only
// in that field.
void TestCaseFileWatch::saveElsewhere(const QString &name)
{
    CaseData other;
    other.store().Page(0, 0).setText(0, name);
    QVERIFY(SaveClientFile(m_path, other.store()).isEmpty());
}

void TestCaseFileWatch::changeWithoutChangesHere_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("nameAfter");
    // Each row pairs the answer given to the question with the name expected on screen afterwards.
    QTest::newRow("reloaded") << u"Reload"_s << u"Smith and Jones"_s;
    QTest::newRow("kept") << u"Keep This Version"_s << u"Smith"_s;
}

void TestCaseFileWatch::changeWithoutChangesHere()
{
    QFETCH(QString, choice);
    QFETCH(QString, nameAfter);
    m_dialogs->choices.enqueue(choice);
    saveElsewhere(u"Smith and Jones"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->questions.size(), 1, 5000);
    QCOMPARE(m_dialogs->questions.first(),
        u"Smith.tl5 was changed by another program.\n\nReload the case from the file?"_s);
    // Reload shows the name written by the other program; keeping shows the name opened in init.
    QCOMPARE(name(), nameAfter);
    // With either answer the case counts as unmodified, since nothing was typed here.
    QVERIFY(!window().isModified());
    QCOMPARE(window().currentFileName(), m_path);
    // Asked once for one change.
    QTest::qWait(500);
    QCOMPARE(m_dialogs->questions.size(), 1);
}

void TestCaseFileWatch::changeWithChangesHere_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("nameAfter");
    QTest::newRow("reloaded") << u"Reload and Give Up My Changes"_s << u"Smith and Jones"_s;
    QTest::newRow("kept") << u"Keep My Version"_s << u"Typed here"_s;
}

void TestCaseFileWatch::changeWithChangesHere()
{
    QFETCH(QString, choice);
    QFETCH(QString, nameAfter);
    auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, u"Typed here"_s);
    // Tab leaves the field, so the typed name becomes a change of the case.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(window().isModified());

    m_dialogs->choices.enqueue(choice);
    saveElsewhere(u"Smith and Jones"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->questions.size(), 1, 5000);
    QVERIFY(
        m_dialogs->questions.first().contains(u"the case here has changes that are not saved"_s));
    QCOMPARE(name(), nameAfter);
    // Only keeping this version leaves the case modified; a reload gives the typed changes up.
    QCOMPARE(window().isModified(), nameAfter == u"Typed here"_s);
}

void TestCaseFileWatch::savesOfThisProgramAreNoChange()
{
    auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
    edit->setFocus();
    // Typing appends here, so the case is modified and Save has something to write.
    QTest::keyClicks(edit, u" Senior"_s);
    QVERIFY(window().fileCommands().Save());
    // SaveAs shows a file dialog, answered with another file of the same installation.
    m_dialogs->filesToSave.enqueue(m_installation->path(u"Other.tl5"_s));
    QVERIFY(window().fileCommands().SaveAs());
    // One second gives the watcher time to report either save if it were going to.
    QTest::qWait(1000);
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(m_dialogs->warnings.isEmpty());
}

void TestCaseFileWatch::deletedFileLeavesTheCaseToBeSaved()
{
    QVERIFY(QFile::remove(m_path));
    // Removing the file brings a warning, not a question, within five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->warnings.size(), 1, 5000);
    QVERIFY(m_dialogs->warnings.first().contains(
        u"was moved, renamed or deleted by another program"_s));
    // The case is marked modified, so it can still be saved, and what is on screen is kept.
    QVERIFY(window().isModified());
    QCOMPARE(name(), u"Smith"_s);
    // Saved again where it was: no question about the file that came back.
    QVERIFY(window().fileCommands().Save());
    // Putting the file back by this window's own Save must bring no question once the watcher has
    // had time to see it.
    QTest::qWait(600);
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(QFile::exists(m_path));
}

QTEST_MAIN(TestCaseFileWatch)
#include "test_casefilewatch.moc"
