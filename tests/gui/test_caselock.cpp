// One editor per case: the lock a case holds while it is open, the question when another
// program has it open (that program is the desktop program itself, started beside the test), the
// read-only case, and the stale lock taken over.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "recovery/editorlock.h"
#include "shell/filecommands.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Tests the editor lock each open case holds, read back through ReadLockOwner and compared with
// this test's process id or with a second program started on the same case. startOtherProgram runs
// that program with its own home folder and the offscreen platform, then polls the lock until it
// names the child's process id, so every check after it knows the case is held elsewhere. The
// window's questions are answered from queued choices and file names, and the case file's bytes
// are compared before and after to prove the other program's file was never written. cleanup kills
// a child that is still running before it tears down the window.
class TestCaseLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openCaseHoldsItsLockUntilItGoes();
    void caseOpenInAnotherProgram_data();
    void caseOpenInAnotherProgram();
    void readOnlyCaseIsSavedUnderAnotherName();
    void lockOfAKilledProgramIsTakenOverWithAWord();
    void saveAsOntoACaseOpenElsewhereIsRefused();

private:
    TfrmMain &window() { return *m_window; }
    QString casePath(const QString &name) const { return m_installation->path(name); }
    void writeCase(const QString &path, const QString &name);
    // Starts the desktop program on the case, with a home of its own; true once it holds the
    // case's lock.
    bool startOtherProgram(const QString &path);
    // Returns the process id named in the case's lock, or 0 when no lock can be read.
    qint64 lockHolder(const QString &path) const;

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    // Replaced on each start of the other program, and the folder is removed when the
    // QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_otherHome;
    QProcess m_other;
};

void TestCaseLock::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestCaseLock::cleanup()
{
    // The child is stopped first so that no other program is left holding a lock once the test
    // ends.
    if (m_other.state() != QProcess::NotRunning) {
        m_other.kill();
        m_other.waitForFinished();
    }
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestCaseLock::writeCase(const QString &path, const QString &name)
{
    CaseData other;
    other.store().Page(0, 0).setText(0, name);
    QVERIFY(SaveClientFile(path, other.store()).isEmpty());
}

qint64 TestCaseLock::lockHolder(const QString &path) const
{
    const std::optional<LockOwner> owner = ReadLockOwner(EditorLockPath(path));
    return owner ? owner->process : 0;
}

bool TestCaseLock::startOtherProgram(const QString &path)
{
    m_otherHome = std::make_unique<QTemporaryDir>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets a home folder of its own, so it does not share the folders of the user
    // running the tests.
    environment.insert(u"HOME"_s, m_otherHome->path());
    // The offscreen platform lets the child run with no display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    m_other.setProcessEnvironment(environment);
    m_other.start(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5"), {path});
    if (!m_other.waitForStarted())
        return false;
    // Polls for up to 20 s, every 50 ms, until the lock names the child.
    const QDeadlineTimer deadline(20000);
    while (lockHolder(path) != m_other.processId()) {
        // Gives up at once if the child has exited, instead of waiting for the whole deadline.
        if (deadline.hasExpired() || m_other.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void TestCaseLock::openCaseHoldsItsLockUntilItGoes()
{
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"Smith"_s);
    window().OpenClientFileAtStart(path);
    // Opening a case takes its lock for this process, with no question when no one else holds it.
    QCOMPARE(lockHolder(path), QCoreApplication::applicationPid());
    QVERIFY(m_dialogs->questions.isEmpty());
    // New leaves the case: its lock goes with it.
    window().fileCommands().New();
    QVERIFY(!QFileInfo::exists(EditorLockPath(path)));
    // Saving an untitled case under a name takes that file's lock.
    m_dialogs->filesToSave.enqueue(casePath(u"Jones.tl5"_s));
    QVERIFY(window().fileCommands().SaveAs());
    // The lock follows the file name the case was saved under.
    QCOMPARE(lockHolder(casePath(u"Jones.tl5"_s)), QCoreApplication::applicationPid());
    // Closing the window lets the case go, and its lock file is removed.
    QVERIFY(window().close());
    QVERIFY(!QFileInfo::exists(EditorLockPath(casePath(u"Jones.tl5"_s))));
}

void TestCaseLock::caseOpenInAnotherProgram_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("read-only") << u"Open Read-Only"_s;
    QTest::newRow("cancelled") << u"Cancel"_s;
}

void TestCaseLock::caseOpenInAnotherProgram()
{
    QFETCH(QString, choice);
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"Smith"_s);
    QVERIFY(startOtherProgram(path));

    m_dialogs->filesToOpen.enqueue(path);
    m_dialogs->choices.enqueue(choice);
    // Open first takes a path from the queued file dialog answer, then asks about the lock with
    // the queued choice.
    window().fileCommands().Open();
    QCOMPARE(m_dialogs->questions.size(), 1);
    const QString question = m_dialogs->questions.first();
    QVERIFY2(
        question.startsWith(u"Smith.tl5 is open in another program: "_s), qPrintable(question));
    // The question names the program and process id found in the lock.
    QVERIFY2(question.contains(u"on this computer (tolvane5, process %1) since today at "_s.arg(
                 m_other.processId())),
        qPrintable(question));
    // With either answer the lock stays with the other program.
    QCOMPARE(lockHolder(path), m_other.processId());
    // Cancel leaves the untitled case open before it, with an empty name.
    if (choice == u"Cancel"_s) {
        QCOMPARE(window().currentFileName(), QString());
        QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), QString());
        return;
    }
    QCOMPARE(window().currentFileName(), path);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"Smith"_s);
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: Smith.tl5 (read-only)"_s);
    QVERIFY(window().fileCommands().access().isReadOnly());
}

void TestCaseLock::readOnlyCaseIsSavedUnderAnotherName()
{
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"Smith"_s);
    QVERIFY(startOtherProgram(path));
    m_dialogs->choices.enqueue(u"Open Read-Only"_s);
    window().OpenClientFileAtStart(path);
    const QByteArray before = ReadBytes(path);

    auto *name = PageControl<QLineEdit>(window(), u"edtName"_s);
    name->setFocus();
    QTest::keyClicks(name, u" and Jones"_s);
    // Save asks for a name: the file of the other program is never written.
    m_dialogs->filesToSave.enqueue(QString());
    QVERIFY(!window().fileCommands().Save());
    // Save on a read-only case goes to the Save As dialog, since the file belongs to the other
    // program.
    QCOMPARE(m_dialogs->fileDialogs.last().title, u"File|Save As Dialog"_s);
    QCOMPARE(ReadBytes(path), before);

    const QString copy = casePath(u"Smith and Jones.tl5"_s);
    m_dialogs->filesToSave.enqueue(copy);
    // With a new name the save succeeds and writes only the new file.
    QVERIFY(window().fileCommands().Save());
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(window().currentFileName(), copy);
    QVERIFY(!window().fileCommands().access().isReadOnly());
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: Smith and Jones.tl5"_s);
    QCOMPARE(lockHolder(copy), QCoreApplication::applicationPid());
    // Each file keeps its own lock: the new one is held here, the old one still by the other
    // program.
    QCOMPARE(lockHolder(path), m_other.processId());
}

void TestCaseLock::lockOfAKilledProgramIsTakenOverWithAWord()
{
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"Smith"_s);
    QVERIFY(startOtherProgram(path));
    // A killed program cannot remove its lock, so the lock file is left behind naming a process
    // that is gone.
    m_other.kill();
    QVERIFY(m_other.waitForFinished());
    QVERIFY(QFileInfo::exists(EditorLockPath(path)));

    window().OpenClientFileAtStart(path);
    QVERIFY(m_dialogs->questions.isEmpty());
    // A lock whose program is no longer running is taken over with one information message,
    // without a question.
    QCOMPARE(m_dialogs->informations.size(), 1);
    QVERIFY2(
        m_dialogs->informations.first().contains(
            u"the program that held it is no longer running. Tolvane5 has taken the case over"_s),
        qPrintable(m_dialogs->informations.first()));
    QCOMPARE(lockHolder(path), QCoreApplication::applicationPid());
    QVERIFY(!window().fileCommands().access().isReadOnly());
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: Smith.tl5"_s);
}

void TestCaseLock::saveAsOntoACaseOpenElsewhereIsRefused()
{
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"Smith"_s);
    QVERIFY(startOtherProgram(path));
    const QByteArray before = ReadBytes(path);
    m_dialogs->filesToSave.enqueue(path);
    // SaveAs onto a file held by another program fails with one failure message, and the current
    // file name stays empty.
    QVERIFY(!window().fileCommands().SaveAs());
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY(m_dialogs->failures.first().contains(u"is open in another program"_s));
    QCOMPARE(ReadBytes(path), before);
    QCOMPARE(window().currentFileName(), QString());
}

QTEST_MAIN(TestCaseLock)
#include "test_caselock.moc"
