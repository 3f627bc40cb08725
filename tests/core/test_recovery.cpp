// Recovery copies: where the copy of unsaved changes is kept, which copies are offered at the
// next start, and how the moments of the messages read.

#include "recovery/momenttext.h"
#include "recovery/recoverycopies.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

const QByteArray kCopy = "Tolvane5\r\nthe unsaved case\r\n";

void setModified(const QString &path, const QDateTime &moment)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

// The copy a program that died left for the case of `caseFile`: its slot, no longer locked.
RecoverySlot leaveCopy(const QString &folder, const QString &caseFile)
{
    RecoveryCopyKeeper keeper(folder);
    if (!keeper.write(caseFile, kCopy).isEmpty())
        return {};
    return keeper.slot();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keeperWritesItsCopyAndDiscardLeavesNothing();
    void copyKeptByARunningProgramIsNotOffered();
    void whichCopiesAreOffered_data();
    void whichCopiesAreOffered();
    void copyOfAKilledProgramIsOffered();
    void copiesAreOfferedNewestFirstAndOnlyOnce();
    void adoptedCopyIsKeptInItsSlot();
    void questionNamesTheCaseAndTheMoment();
    void slotNameSaysWhoseCopyItIs();
    void momentsInWords_data();
    void momentsInWords();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_folder;
};

void TestRecovery::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_folder = RecoveryFolderPath(m_root->filePath(u"Brackenfield/Tolvane5"_s));
}

void TestRecovery::keeperWritesItsCopyAndDiscardLeavesNothing()
{
    QCOMPARE(m_folder, m_root->filePath(u"Brackenfield/Tolvane5/Recovery"_s));
    RecoveryCopyKeeper keeper(m_folder);
    QVERIFY(!keeper.hasCopy());
    const QString caseFile = m_root->filePath(u"Smith.tl5"_s);
    QCOMPARE(keeper.write(caseFile, "first"), QString());
    const RecoverySlot slot = keeper.slot();
    QCOMPARE(keeper.write(caseFile, kCopy), QString());
    QCOMPARE(keeper.slot().name, slot.name); // one slot for one stretch of changes
    QCOMPARE(ReadBytes(slot.copyPath()), kCopy);
    QCOMPARE(ReadBytes(slot.casePathFile()), caseFile.toUtf8() + "\n-\n"); // no file yet
    QVERIFY(QFileInfo::exists(slot.lockPath()));
    // The user's file is never written.
    QVERIFY(!QFileInfo::exists(caseFile));
    // A write that was killed left its temporary file; the discard takes it too.
    QVERIFY(WriteBytes(slot.copyPath() + u".saving-Ab12Cd"_s, "half"));
    keeper.discard();
    QVERIFY(!keeper.hasCopy());
    QCOMPARE(filesIn(m_folder), QStringList());
}

void TestRecovery::copyKeptByARunningProgramIsNotOffered()
{
    RecoveryCopyKeeper keeper(m_folder);
    QCOMPARE(keeper.write(QString(), kCopy), QString());
    QVERIFY(FindLeftRecoveryCopies(m_folder).offers.empty());
    QVERIFY(QFileInfo::exists(keeper.slot().copyPath()));
}

void TestRecovery::whichCopiesAreOffered_data()
{
    QTest::addColumn<QString>("caseFile"); // relative to the temporary folder; empty: untitled
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("savedAfterTheCopy");
    QTest::addColumn<int>("caseAgeSeconds"); // by the file's time; the copy is a minute old
    QTest::addColumn<bool>("offered");
    QTest::newRow("untitled") << QString() << false << false << 0 << true;
    QTest::newRow("case file gone") << u"Gone.tl5"_s << false << false << 0 << true;
    QTest::newRow("case older than the copy") << u"Smith.tl5"_s << true << false << 3600 << true;
    QTest::newRow("case saved after the copy") << u"Smith.tl5"_s << true << true << 10 << false;
    // The file server's clock is ahead, but the file is the one the changes began from.
    QTest::newRow("case file from a clock ahead")
        << u"Smith.tl5"_s << true << false << -300 << true;
}

void TestRecovery::whichCopiesAreOffered()
{
    QFETCH(QString, caseFile);
    QFETCH(bool, hasFile);
    QFETCH(bool, savedAfterTheCopy);
    QFETCH(int, caseAgeSeconds);
    QFETCH(bool, offered);
    const QString casePath = caseFile.isEmpty() ? QString() : m_root->filePath(caseFile);
    const QDateTime now = QDateTime::currentDateTime();
    if (hasFile) {
        QVERIFY(WriteBytes(casePath, "Tolvane5\r\n"));
        setModified(casePath, now.addSecs(-caseAgeSeconds));
    }
    const RecoverySlot slot = leaveCopy(m_folder, casePath);
    if (savedAfterTheCopy) {
        QVERIFY(WriteBytes(casePath, "Tolvane5\r\nsaved again\r\n"));
        setModified(casePath, now.addSecs(-caseAgeSeconds));
    }
    setModified(slot.copyPath(), now.addSecs(-60));

    const RecoverySearch search = FindLeftRecoveryCopies(m_folder);
    QVERIFY(search.damaged.isEmpty());
    QCOMPARE(search.offers.size(), std::size_t(offered ? 1 : 0));
    if (offered) {
        const LeftRecoveryCopy &copy = search.offers.front();
        QCOMPARE(copy.caseFile, casePath);
        QCOMPARE(copy.slot.copyPath(), slot.copyPath());
        QCOMPARE(copy.savedAt, QFileInfo(slot.copyPath()).lastModified());
        QVERIFY(copy.claim && copy.claim->isLocked());
    } else {
        // What the case's file holds already is not kept.
        QCOMPARE(filesIn(m_folder), QStringList());
    }
}

void TestRecovery::copyOfAKilledProgramIsOffered()
{
    const RecoverySlot slot = leaveCopy(m_folder, QString());
    // A killed program's lock stays behind, naming a process that no longer runs.
    QVERIFY(WriteBytes(slot.lockPath(),
        "999999999\ntest_recovery\n" + QSysInfo::machineHostName().toUtf8() + '\n'));
    QCOMPARE(FindLeftRecoveryCopies(m_folder).offers.size(), std::size_t(1));
}

void TestRecovery::copiesAreOfferedNewestFirstAndOnlyOnce()
{
    const RecoverySlot older = leaveCopy(m_folder, m_root->filePath(u"Older.tl5"_s));
    const RecoverySlot newer = leaveCopy(m_folder, QString());
    const QDateTime now = QDateTime::currentDateTime();
    setModified(older.copyPath(), now.addSecs(-7200));
    setModified(newer.copyPath(), now.addSecs(-60));
    // A slot left with its record only (killed before its first copy) is no copy: it goes.
    QVERIFY(WriteBytes(m_folder + u"/Lost-1.case"_s, "\n"));
    // A copy that does not say whose it is is kept aside, never offered.
    QVERIFY(WriteBytes(m_folder + u"/Stray.tl5"_s, kCopy));

    RecoverySearch first = FindLeftRecoveryCopies(m_folder);
    QCOMPARE(first.offers.size(), std::size_t(2));
    QCOMPARE(first.offers[0].slot.name, newer.name);
    QCOMPARE(first.offers[1].slot.name, older.name);
    QCOMPARE(first.damaged.size(), 1);
    QVERIFY(first.damaged.first().contains(u"does not say which case it belongs to"_s));
    QCOMPARE(ReadBytes(m_folder + u"/Damaged/Stray.tl5"_s), kCopy);
    QVERIFY(!QFileInfo::exists(m_folder + u"/Lost-1.case"_s));

    // Claimed by the first search (a program asking about them): a second program offers none.
    QVERIFY(FindLeftRecoveryCopies(m_folder).offers.empty());
    // "Later": the claims go, the copies stay for the next start.
    first.offers.clear();
    const RecoverySearch later = FindLeftRecoveryCopies(m_folder);
    QCOMPARE(later.offers.size(), std::size_t(2));
    QVERIFY(later.damaged.isEmpty());
}

void TestRecovery::adoptedCopyIsKeptInItsSlot()
{
    leaveCopy(m_folder, QString());
    RecoverySearch search = FindLeftRecoveryCopies(m_folder);
    QCOMPARE(search.offers.size(), std::size_t(1));
    const RecoverySlot slot = search.offers.front().slot;
    RecoveryCopyKeeper keeper(m_folder);
    keeper.adopt(std::move(search.offers.front()));
    QCOMPARE(keeper.write(QString(), "newer"), QString());
    QCOMPARE(ReadBytes(slot.copyPath()), "newer"_ba);
    QVERIFY(FindLeftRecoveryCopies(m_folder).offers.empty()); // kept by this program now
    keeper.discard();
    QCOMPARE(filesIn(m_folder), QStringList());
}

void TestRecovery::questionNamesTheCaseAndTheMoment()
{
    const QDateTime now(QDate(2025, 5, 12), QTime(15, 0));
    LeftRecoveryCopy copy;
    copy.savedAt = QDateTime(QDate(2025, 5, 12), QTime(10, 42));
    QCOMPARE(RecoveryQuestion(copy, now),
        u"Recover the unsaved changes of an untitled case from today at 10:42 AM?"_s);
    copy.caseFile = u"/home/mary/Brackenfield/Tolvane5/Files/Smith.tl5"_s;
    QCOMPARE(RecoveryQuestion(copy, now),
        u"Recover the unsaved changes of Smith.tl5 from today at 10:42 AM?\n\n"
        "Its client file is /home/mary/Brackenfield/Tolvane5/Files/Smith.tl5."_s);
}

void TestRecovery::slotNameSaysWhoseCopyItIs()
{
    const QDateTime moment(QDate(2025, 5, 12), QTime(10, 42, 33));
    const RecoverySlot slot
        = NewRecoverySlot(m_folder, u"/cases/Smith v. Jones/O'Hara.tl5"_s, moment);
    QVERIFY2(slot.name.startsWith(u"O_Hara-20250512-104233-"_s), qPrintable(slot.name));
    QCOMPARE(slot.copyPath(), m_folder + u'/' + slot.name + u".tl5"_s);
    QVERIFY(NewRecoverySlot(m_folder, QString(), moment).name.startsWith(u"Untitled-"_s));
    QVERIFY(NewRecoverySlot(m_folder, QString(), moment).name
        != NewRecoverySlot(m_folder, QString(), moment).name);
}

void TestRecovery::momentsInWords_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("words");
    const QDate today(2025, 5, 12);
    QTest::newRow("today") << QDateTime(today, QTime(10, 42)) << u"today at 10:42 AM"_s;
    QTest::newRow("yesterday") << QDateTime(today.addDays(-1), QTime(18, 5))
                               << u"yesterday at 6:05 PM"_s;
    QTest::newRow("earlier") << QDateTime(QDate(2024, 12, 31), QTime(0, 15))
                             << u"December 31, 2024 at 12:15 AM"_s;
}

void TestRecovery::momentsInWords()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, words);
    QCOMPARE(MomentText(moment, QDateTime(QDate(2025, 5, 12), QTime(15, 0))), words);
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "test_recovery.moc"
