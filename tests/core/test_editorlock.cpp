// The editor lock of a case: one program at a time, the holder named, a stale lock taken over.
// The holder of the lock is a second process: this test program started again to hold it.

#include "recovery/editorlock.h"
#include "testfiles.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(EditorLock::Outcome)

namespace {

const auto kHoldLock = "--hold-lock"_ba;

// The second process: holds the lock of the case until its input ends.
int holdLock(const QString &caseFile)
{
    EditorLock lock(caseFile);
    const EditorLock::Outcome outcome = lock.tryLock();
    std::printf("%s\n", outcome == EditorLock::Outcome::Held ? "held" : "not held");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) { }
    return 0;
}

// Writes a lock as a program on another computer would have, `age` ago.
void writeForeignLock(const QString &caseFile, const QByteArray &contents, qint64 ageSeconds)
{
    const QString path = EditorLockPath(caseFile);
    QVERIFY(WriteBytes(path, contents));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTimeUtc().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

} // namespace

class TestEditorLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anotherProcessHoldsTheLockUntilItEnds();
    void lockOfAProgramThatWasKilledIsTakenOver();
    void lockOfAnotherComputer_data();
    void lockOfAnotherComputer();
    void renewalKeepsAHeldLockFromGoingStale();
    void noLockWhereNoFileCanBeMade();

private:
    // Starts the second process on the case; it holds the lock once this returns true.
    bool startHolder();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_case;
    QProcess m_holder;
};

void TestEditorLock::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_case = m_folder->filePath(u"Smith.tl5"_s);
    QVERIFY(WriteBytes(m_case, "Tolvane5\r\n"));
}

void TestEditorLock::cleanup()
{
    if (m_holder.state() != QProcess::NotRunning) {
        m_holder.kill();
        m_holder.waitForFinished();
    }
    m_folder.reset();
}

bool TestEditorLock::startHolder()
{
    m_holder.start(
        QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldLock), m_case});
    return m_holder.waitForReadyRead(10000) && m_holder.readLine().trimmed() == "held";
}

void TestEditorLock::anotherProcessHoldsTheLockUntilItEnds()
{
    QVERIFY(startHolder());
    EditorLock mine(m_case);
    QCOMPARE(mine.tryLock(), EditorLock::Outcome::HeldByOther);
    QVERIFY(!mine.isLocked());
    QVERIFY(mine.owner().has_value());
    const LockOwner &owner = *mine.owner();
    QCOMPARE(owner.process, m_holder.processId());
    QVERIFY(owner.onThisHost());
    QCOMPARE(owner.user, QFileInfo(m_case).owner());
    const QString text = LockOwnerText(owner);
    QVERIFY2(text.startsWith(owner.user + u" on this computer ("_s), qPrintable(text));
    QVERIFY2(text.contains(u"process %1) since today at "_s.arg(m_holder.processId())),
        qPrintable(text));

    // A holder that ends releases the lock: the next program just takes it, with no word.
    m_holder.closeWriteChannel();
    QVERIFY(m_holder.waitForFinished());
    QVERIFY(!QFileInfo::exists(EditorLockPath(m_case)));
    QCOMPARE(mine.tryLock(), EditorLock::Outcome::Held);
}

void TestEditorLock::lockOfAProgramThatWasKilledIsTakenOver()
{
    QVERIFY(startHolder());
    const qint64 killed = m_holder.processId();
    m_holder.kill(); // SIGKILL: the lock stays behind
    QVERIFY(m_holder.waitForFinished());
    QVERIFY(QFileInfo::exists(EditorLockPath(m_case)));
    EditorLock mine(m_case);
    QCOMPARE(mine.tryLock(), EditorLock::Outcome::TakenOver);
    QVERIFY(mine.isLocked());
    QCOMPARE(mine.owner()->process, killed);
    QCOMPARE(StaleLockReason(*mine.owner()), u"the program that held it is no longer running"_s);
    QCOMPARE(ReadLockOwner(EditorLockPath(m_case))->process, QCoreApplication::applicationPid());
}

void TestEditorLock::lockOfAnotherComputer_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("ageSeconds");
    QTest::addColumn<EditorLock::Outcome>("outcome");
    const QByteArray faraway = "4242\ntolvane5\nfaraway\n";
    const qint64 hour = 3600;
    QTest::newRow("in use") << faraway << 20 * hour << EditorLock::Outcome::HeldByOther;
    QTest::newRow("not renewed for a day")
        << faraway << 25 * hour << EditorLock::Outcome::TakenOver;
    // A lock that says nothing was left by a program that died while it made it.
    QTest::newRow("unreadable, just made")
        << "garbage"_ba << qint64(5) << EditorLock::Outcome::HeldByOther;
    QTest::newRow("unreadable, old") << "garbage"_ba << 2 * hour << EditorLock::Outcome::Held;
}

void TestEditorLock::lockOfAnotherComputer()
{
    QFETCH(QByteArray, contents);
    QFETCH(qint64, ageSeconds);
    QFETCH(EditorLock::Outcome, outcome);
    writeForeignLock(m_case, contents, ageSeconds);
    EditorLock mine(m_case);
    QCOMPARE(mine.tryLock(), outcome);
    QCOMPARE(mine.isLocked(), outcome != EditorLock::Outcome::HeldByOther);
    if (outcome == EditorLock::Outcome::HeldByOther && mine.owner()) {
        QVERIFY(!mine.owner()->onThisHost());
        QVERIFY(LockOwnerText(*mine.owner())
                    .contains(u"on the computer faraway (tolvane5, process 4242)"_s));
    }
    if (outcome == EditorLock::Outcome::TakenOver)
        QVERIFY(
            StaleLockReason(*mine.owner()).startsWith(u"it was not renewed for more than a day"_s));
}

void TestEditorLock::renewalKeepsAHeldLockFromGoingStale()
{
    EditorLock mine(m_case);
    QCOMPARE(mine.tryLock(), EditorLock::Outcome::Held);
    // Two days pass: without a renewal the lock would look abandoned.
    QFile lock(EditorLockPath(m_case));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(
        QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
    lock.close();
    mine.renew();
    QVERIFY(QFileInfo(lock.fileName()).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
    EditorLock other(m_case);
    QCOMPARE(other.tryLock(), EditorLock::Outcome::HeldByOther);
    QVERIFY(mine.isLocked());
    // The time it was made stays: "since" is when the case was opened.
    QVERIFY(other.owner()->since.secsTo(QDateTime::currentDateTime()) < 60);
}

void TestEditorLock::noLockWhereNoFileCanBeMade()
{
    EditorLock mine(m_folder->filePath(u"gone/Smith.tl5"_s));
    QCOMPARE(mine.tryLock(), EditorLock::Outcome::NotPossible);
    QVERIFY(!mine.reason().isEmpty());
    QVERIFY(!mine.isLocked());
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && argv[1] == kHoldLock)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    TestEditorLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_editorlock.moc"
