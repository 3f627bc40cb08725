// The recovery copy of unsaved changes: written while the user works, gone once the changes are
// saved or given up, offered at the next start, recovered as the changed case of its file.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "recovery/recoverycopies.h"
#include "shell/autosave.h"
#include "shell/filecommands.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

// Short waits, so that the tests do not sit through the seconds a person gets.
const Autosave::Timing kQuick {100ms, 400ms};

// Each test drives a real main window whose dialogs are replaced by FakeDialogs: answers are
// queued before the action that asks, and the questions, warnings and failures shown are read back
// afterwards. init builds a fresh installation, dialogs and window for every test and shortens the
// autosave waits to kQuick, and cleanup fails the test if FakeDialogs recorded anything in
// `unexpected`. Copies are checked by reading them back with the client-file reader into a
// separate case, so the window's own answers are never disturbed. Copies "left by a program that
// died" come from leaveCopy, whose copy file outlives the keeper that wrote it. Waits go through
// the copyWritten signal or QTRY macros, each bounded at five seconds.
QString nameIn(const QString &clientFile)
{
    CaseData theCase;
    // On a failed read a marker string is returned, so the caller's QCOMPARE reports a plain
    // mismatch instead of reading an empty store.
    if (!OpenClientFile(clientFile, theCase.store()).read)
        return u"(unreadable)"_s;
    // Field 0 of page (0, 0) is what the tests compare with the text of the edit named edtName, so
    // this is the name typed on the first page.
    return theCase.store().Page(0, 0).text(0);
}

// Moves the file's modification time `seconds` into the past, for example 600 to make one left
// copy older than another, or 3600 to make a case file an hour older than its copy.
void setAge(const QString &path, int seconds)
{
    QFile file(path);
    // A QVERIFY failing here returns only from this helper, and QtTest still marks the test as
    // failed.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

// Every slot gets its own installation and window through init and cleanup, so no copy, lock or
// setting carries over from one test to the next.
class TestAutosaveRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyHoldsWhatIsTypedButNeverTheUserFile();
    void copyGoesWhenTheChangesAreSavedOrGivenUp_data();
    void copyGoesWhenTheChangesAreSavedOrGivenUp();
    void typingThatGoesOnIsKeptAtLeastEveryLongestWait();
    void copyThatCannotBeWrittenIsSaidOnce();
    void recoveredCaseIsTheChangedCaseOfItsFile();
    void discardAndLater_data();
    void discardAndLater();
    void furtherCopiesOpenInWindowsOfTheirOwn();
    void damagedCopyIsReportedAndKeptAside();
    void windowStartedForOneCopyRecoversIt();

private:
    TfrmMain &window() { return *m_window; }
    QString casePath(const QString &name) const { return m_installation->path(name); }
    QString recoveryFolder() const { return RecoveryFolderPath(m_installation->folders.settings); }
    // With `leave` true a Tab moves focus out of the field, which is what commits the text to the
    // window's answers; without it the text sits only in the edit.
    void typeName(const QString &name, bool leave);
    // Waits for the next recovery copy; false when none came.
    bool waitForCopy();
    // Writes a case file with only the name set, through the same writer the program uses, and
    // fails the test if the writer returns an error text.
    void writeCase(const QString &path, const QString &name);
    // The copy a program that died left of the case of `caseFile`, holding the name `name`.
    RecoverySlot leaveCopy(const QString &caseFile, const QString &name);
    // Only files ending in .tl5 directly in the recovery folder count, so a Damaged subfolder and
    // files with other endings are left out.
    QStringList copiesLeft() const;

    // Destroyed in cleanup in the reverse order of init, window first, since the window was built
    // from the dialogs and the installation's folders.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestAutosaveRecovery::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    // Every test starts with the short waits; a test that needs other waits sets them after this.
    window().autosave().setTiming(kQuick);
}

void TestAutosaveRecovery::cleanup()
{
    // Checked before teardown so the message lists every dialog that nothing was queued for.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestAutosaveRecovery::typeName(const QString &name, bool leave)
{
    auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
    edit->setFocus();
    // Selecting all first makes keyClicks replace the name instead of appending to it.
    edit->selectAll();
    QTest::keyClicks(edit, name);
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
}

bool TestAutosaveRecovery::waitForCopy()
{
    // The spy exists only from this call on, so a copy written before it is not counted; wait
    // returns false once 5000 ms pass with no signal.
    QSignalSpy written(&window().autosave(), &Autosave::copyWritten);
    return written.wait(5000);
}

void TestAutosaveRecovery::writeCase(const QString &path, const QString &name)
{
    CaseData other;
    other.store().Page(0, 0).setText(0, name);
    QVERIFY(SaveClientFile(path, other.store()).isEmpty());
}

// An empty `caseFile` leaves the copy of an untitled case, as discardAndLater shows by the
// question about "an untitled case".
RecoverySlot TestAutosaveRecovery::leaveCopy(const QString &caseFile, const QString &name)
{
    CaseData changed;
    changed.store().Page(0, 0).setText(0, name);
    RecoveryCopyKeeper keeper(recoveryFolder());
    // Any text from write is an error; the default-constructed slot returned then has no copy path
    // to use.
    if (!keeper.write(caseFile, WriteClientFile(changed.store())).isEmpty())
        return {};
    return keeper.slot();
}

QStringList TestAutosaveRecovery::copiesLeft() const
{
    return QDir(recoveryFolder()).entryList({u"*.tl5"_s}, QDir::Files);
}

void TestAutosaveRecovery::copyHoldsWhatIsTypedButNeverTheUserFile()
{
    const QString path = casePath(u"Whitcombe.tl5"_s);
    writeCase(path, u"Harold Whitcombe"_s);
    // The bytes of the user file are kept to prove that no copy is ever written over it.
    const QByteArray before = ReadBytes(path);
    window().OpenClientFileAtStart(path);
    // Opening a case is no change, so nothing is written to the recovery folder yet.
    QVERIFY(!window().autosave().hasCopy());

    // Typed, not yet left: the copy has it, the answers wait for the field to be left.
    typeName(u"Harold J. Whitcombe"_s, false);
    QVERIFY(waitForCopy());
    const QString copy = window().autosave().copyPath();
    // The copy's name starts with the case file's base name and a dash, inside the recovery
    // folder.
    QVERIFY(copy.startsWith(recoveryFolder() + u"/Whitcombe-"_s));
    QCOMPARE(nameIn(copy), u"Harold J. Whitcombe"_s);
    // The window's answers still hold the old name, because the field was not left; the copy was
    // made from what is on screen.
    QCOMPARE(window().store().Page(0, 0).text(0), u"Harold Whitcombe"_s);
    QCOMPARE(ReadBytes(path), before);

    // Every change of the case schedules the copy, whoever makes it.
    typeName(u"Harold James Whitcombe"_s, true);
    QVERIFY(waitForCopy());
    // A later change rewrites the same copy rather than starting a second one.
    QCOMPARE(window().autosave().copyPath(), copy);
    QCOMPARE(nameIn(copy), u"Harold James Whitcombe"_s);
    QCOMPARE(ReadBytes(path), before);
}

void TestAutosaveRecovery::copyGoesWhenTheChangesAreSavedOrGivenUp_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save") << u"save"_s;
    QTest::newRow("New, changes given up") << u"new"_s;
    QTest::newRow("closed, changes given up") << u"close"_s;
}

void TestAutosaveRecovery::copyGoesWhenTheChangesAreSavedOrGivenUp()
{
    QFETCH(QString, command);
    typeName(u"Emily Dunbar"_s, true);
    QVERIFY(waitForCopy());
    // Exactly one copy exists before the command, so the check after it shows the command removed
    // it.
    QCOMPARE(copiesLeft().size(), 1);
    if (command == u"save"_s) {
        // The case is untitled, so Save shows a file dialog, answered here with a path.
        m_dialogs->filesToSave.enqueue(casePath(u"Dunbar.tl5"_s));
        QVERIFY(window().fileCommands().Save());
    } else if (command == u"new"_s) {
        // Answers the question about unsaved changes with No, giving the changes up.
        m_dialogs->saveChoices.enqueue(SaveChoice::No);
        window().fileCommands().New();
    } else {
        m_dialogs->saveChoices.enqueue(SaveChoice::No);
        QVERIFY(window().close());
    }
    QVERIFY(!window().autosave().hasCopy());
    // All files are listed here, not only .tl5 ones, so anything else kept beside the copy must be
    // gone too.
    QCOMPARE(QDir(recoveryFolder()).entryList(QDir::Files), QStringList());
}

void TestAutosaveRecovery::typingThatGoesOnIsKeptAtLeastEveryLongestWait()
{
    // A copy follows a pause of 300 ms, and no change waits longer than 400 ms to be kept.
    window().autosave().setTiming({300ms, 400ms});
    QSignalSpy written(&window().autosave(), &Autosave::copyWritten);
    auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
    edit->setFocus();
    // A key every 100 ms never pauses for 300 ms.
    for (int key = 0; key < 20; ++key) {
        QTest::keyClick(edit, Qt::Key_A);
        QTest::qWait(100);
    }
    QVERIFY2(written.count() >= 2, qPrintable(QString::number(written.count())));
}

void TestAutosaveRecovery::copyThatCannotBeWrittenIsSaidOnce()
{
    // A file where the recovery folder belongs: no copy can be made.
    QDir().mkpath(m_installation->folders.settings);
    // A plain file at the folder's path stops the folder from being created, so every write of a
    // copy fails.
    QVERIFY(WriteBytes(recoveryFolder(), "in the way"));
    typeName(u"First"_s, true);
    // The warning comes from the timer, so the test polls for up to five seconds instead of
    // checking at once.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->warnings.size(), 1, 5000);
    QVERIFY(m_dialogs->warnings.first().startsWith(
        u"Tolvane5 cannot keep a recovery copy of your unsaved changes"_s));
    typeName(u"Second"_s, true);
    // 600 ms is longer than the 400 ms longest wait of kQuick, so a second failed write has surely
    // happened before the count is checked.
    QTest::qWait(600);
    QCOMPARE(m_dialogs->warnings.size(), 1);
    // A failed copy does not change the state of the case: it still counts as not saved.
    QVERIFY(window().isModified());
}

void TestAutosaveRecovery::recoveredCaseIsTheChangedCaseOfItsFile()
{
    const QString path = casePath(u"Smith.tl5"_s);
    writeCase(path, u"As saved"_s);
    // The case file is made an hour older than the copy, so the two times are not the same.
    setAge(path, 3600);
    const RecoverySlot slot = leaveCopy(path, u"As typed before the crash"_s);

    // Queued before StartWork, which asks while it runs.
    m_dialogs->choices.enqueue(u"Recover"_s);
    // An empty string names no case for the start, so only the left copy is offered.
    window().StartWork(QString());
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY2(m_dialogs->questions.first().startsWith(
                 u"Recover the unsaved changes of Smith.tl5 from today at "_s),
        qPrintable(m_dialogs->questions.first()));
    QCOMPARE(window().currentFileName(), path);
    QVERIFY(window().isModified());
    QCOMPARE(
        PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"As typed before the crash"_s);
    // Recovering writes nothing to the case file; the recovered changes are only on screen.
    QCOMPARE(nameIn(path), u"As saved"_s);
    // The window keeps the copy it recovered, until the changes are saved.
    QCOMPARE(window().autosave().copyPath(), slot.copyPath());
    // The window holds the copy it recovered, so it is no longer offered to another start.
    QVERIFY(FindLeftRecoveryCopies(recoveryFolder()).offers.empty());

    // The recovered case already has a file name, so Save writes there without a file dialog.
    QVERIFY(window().fileCommands().Save());
    QCOMPARE(nameIn(path), u"As typed before the crash"_s);
    // Once the changes are saved, the copy the window took over is removed.
    QCOMPARE(copiesLeft(), QStringList());
}

void TestAutosaveRecovery::discardAndLater_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Discard") << u"Discard"_s << false;
    QTest::newRow("Later") << u"Later"_s << true;
}

void TestAutosaveRecovery::discardAndLater()
{
    QFETCH(QString, choice);
    QFETCH(bool, kept);
    // The untitled copy gives the question about "an untitled case" checked below.
    leaveCopy(QString(), u"Untitled work"_s);
    m_dialogs->choices.enqueue(choice);
    window().StartWork(QString());
    QVERIFY(m_dialogs->questions.first().startsWith(
        u"Recover the unsaved changes of an untitled case from "_s));
    // The case on screen is the default case, as after any start.
    QVERIFY(!window().isModified());
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), QString());
    // Discard removes the copy; Later leaves it, and it is offered again by the next search.
    QCOMPARE(copiesLeft().size(), kept ? 1 : 0);
    QCOMPARE(FindLeftRecoveryCopies(recoveryFolder()).offers.size(), std::size_t(kept ? 1 : 0));
}

void TestAutosaveRecovery::furtherCopiesOpenInWindowsOfTheirOwn()
{
    // Made ten minutes older so that the untitled copy is the newest and goes to this window.
    const RecoverySlot older = leaveCopy(casePath(u"Older.tl5"_s), u"Older work"_s);
    setAge(older.copyPath(), 600);
    leaveCopy(QString(), u"Newer work"_s);
    const QString commandLineCase = casePath(u"Third.tl5"_s);
    writeCase(commandLineCase, u"Third"_s);
    setAge(commandLineCase, 3600);

    m_dialogs->choices.enqueue(u"Recover"_s);
    m_dialogs->choices.enqueue(u"Recover"_s);
    // The first Recover is for the newest copy, the second for the older one.
    window().StartWork(commandLineCase);
    QCOMPARE(m_dialogs->questions.size(), 2);
    QVERIFY(m_dialogs->questions.at(1).contains(u"Older.tl5"_s));
    QVERIFY(m_dialogs->questions.at(1).endsWith(u"It opens in a window of its own."_s));
    // The newest in this window; the other, and the case named at the start, in new windows.
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"Newer work"_s);
    // Each entry is the argument list of one further program window: one recovering the older
    // copy, one opening the case named at the start, in that order.
    QCOMPARE(m_dialogs->programWindowsStarted,
        (QList<QStringList> {{u"--recover"_s, older.copyPath()}, {commandLineCase}}));
    // Not claimed by this window: the new one takes it.
    QVERIFY(QFileInfo::exists(older.copyPath()));
    // No lock is taken for the older copy here, so the window started for it can claim it.
    QVERIFY(!QFileInfo::exists(older.lockPath()));
}

void TestAutosaveRecovery::damagedCopyIsReportedAndKeptAside()
{
    const RecoverySlot slot = leaveCopy(QString(), u"Work"_s);
    // Cut off in the middle of its answers.
    QVERIFY(WriteBytes(slot.copyPath(), ReadBytes(slot.copyPath()).left(400)));
    m_dialogs->choices.enqueue(u"Recover"_s);
    window().StartWork(QString());
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY2(m_dialogs->failures.first().contains(u"is damaged and was not opened"_s),
        qPrintable(m_dialogs->failures.first()));
    // The damaged copy gives one failure message, with no reader error code reported beside it.
    QVERIFY(m_dialogs->reportedCodes.isEmpty()); // one message, not the reader's as well
    // The copy is moved under Damaged with its slot name, and the failure message names that
    // place.
    const QString aside = recoveryFolder() + u"/Damaged/"_s + slot.name + u".tl5"_s;
    QVERIFY(m_dialogs->failures.first().contains(aside));
    QVERIFY(QFileInfo::exists(aside));
    QCOMPARE(copiesLeft(), QStringList());
    // Nothing of it is on screen as if it were a case.
    QCOMPARE(window().currentFileName(), QString());
    QVERIFY(!window().isModified());
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), QString());
}

void TestAutosaveRecovery::windowStartedForOneCopyRecoversIt()
{
    leaveCopy(QString(), u"Other work"_s);
    const RecoverySlot slot = leaveCopy(QString(), u"This work"_s);
    // Started for one copy, the window recovers it without asking.
    window().RecoverAtStart(slot.copyPath());
    QVERIFY(m_dialogs->questions.isEmpty());
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"This work"_s);
    QVERIFY(window().isModified());
    // The other copy stays for whoever offers it next.
    QCOMPARE(FindLeftRecoveryCopies(recoveryFolder()).offers.size(), std::size_t(1));

    // A path with no file behind it gives one failure, saying there is nothing to recover.
    window().RecoverAtStart(slot.copyPath() + u"-gone"_s);
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY(m_dialogs->failures.first().contains(u"no longer there to recover"_s));
}

QTEST_MAIN(TestAutosaveRecovery)
#include "test_autosaverecovery.moc"
