// A save that fails must say so and lose nothing: the file that was there stays byte for byte,
// and no half-written or temporary file is left beside it. Every file the program writes (the
// client file, the settings file, the work file handed to the word processor) is checked
// against file systems that refuse in different ways. The tests run as root in CI, where
// permissions stop nothing, so most ways of failing here fail for root too.

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "documents/rtfdocument.h"
#include "errorrecorder.h"
#include "richcase.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QByteArray kOldContents = "the file as it was before the save\r\n";

// What a save writes: its own writer, aimed at one path; the result is empty on success, else
// the sentence the user is shown.
using Save = std::function<QString(const QString &path)>;

QString saveClientFile(const QString &path)
{
    CaseData theCase;
    BuildRichCase(theCase.store());
    return SaveClientFile(path, theCase.store());
}

QString saveSettings(const QString &path)
{
    // The settings file is always tolvane5.ini in the settings folder.
    if (QFileInfo(path).fileName() != u"tolvane5.ini"_s)
        return u"test fault: a settings file must be named tolvane5.ini"_s;
    Folders folders = Folders::ForProgramFolder(u"/opt/tolvane5/bin"_s);
    folders.settings = QFileInfo(path).path();
    Settings settings;
    settings.defaultHourlyRate = 150;
    settings.recentFiles = {u"/cases/a.tl5"_s, u"/cases/b.tl5"_s};
    return WriteINI(settings, folders);
}

QString saveWorkFile(const QString &path)
{
    CaseData theCase;
    BuildRichCase(theCase.store());
    RtfDocument document(theCase.store(), QStringLiteral(TOLVANE5_BIN_DIR "/RTF"),
        QStringLiteral(TOLVANE5_BIN_DIR "/DAT"));
    ErrorRecorder recorder;
    document.AddPage(28, u"page28.rtf"_s);
    return document.SaveDocument(path);
}

// The entries of a folder, hidden ones included, to see that nothing was left behind.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

#ifdef Q_OS_UNIX
// Lowers the largest file this process may write for as long as it lives: writing past it
// fails as a full disk does (the signal that would end the process is ignored meanwhile). Root
// is bound by it too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_valid = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_valid = m_valid && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isValid() const { return m_valid; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_valid = false;
};
#endif

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void systemFoldersRefuse_data();
    void systemFoldersRefuse();
    void successfulSaveLeavesNothingElse_data();
    void successfulSaveLeavesNothingElse();
    void clientFileBackupHoldsThePreviousSave();

private:
    void addWriters();
};

void TestSaveFailures::addWriters()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("fileName");
    // Only the client file keeps the file it replaces, as NAME.bak.
    QTest::addColumn<bool>("keepsBackup");
    QTest::newRow("client file") << Save(saveClientFile) << u"case.tl5"_s << true;
    QTest::newRow("settings file") << Save(saveSettings) << u"tolvane5.ini"_s << false;
    QTest::newRow("work file") << Save(saveWorkFile) << u"send_temp.rtf"_s << false;
}

void TestSaveFailures::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("way");
    const QStringList ways = {u"parent is a file"_s, u"path is a folder"_s, u"name too long"_s,
        u"file is read-only"_s, u"folder not writable"_s};
    const std::pair<const char *, Save> writers[] = {{"client file", saveClientFile},
        {"settings file", saveSettings}, {"work file", saveWorkFile}};
    const QString names[] = {u"case.tl5"_s, u"tolvane5.ini"_s, u"send_temp.rtf"_s};
    for (int i = 0; i < 3; ++i) {
        for (const QString &way : ways)
            QTest::addRow("%s, %s", writers[i].first, qPrintable(way))
                << writers[i].second << names[i] << way;
    }
}

void TestSaveFailures::failedSaveKeepsTheOldFile()
{
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QFETCH(QString, way);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // `old` is what was there before the save and must be there, unchanged, after it.
    QString target;
    QString old;
    if (way == u"parent is a file") {
        old = folder.filePath(u"Files"_s);
        QVERIFY(WriteBytes(old, kOldContents));
        target = old + u'/' + fileName;
    } else if (way == u"path is a folder") {
        old = folder.filePath(fileName);
        QVERIFY(QDir().mkpath(old));
        QVERIFY(WriteBytes(old + u"/inside.txt"_s, kOldContents));
        target = old;
    } else if (way == u"name too long") {
        old = folder.filePath(fileName);
        QVERIFY(WriteBytes(old, kOldContents));
        // The file systems in use take names of at most 255 bytes.
        const QString longFolder = folder.filePath(QString(300, u'x'));
        target = longFolder + u'/' + fileName;
        if (fileName != u"tolvane5.ini")
            target = folder.filePath(QString(300, u'x') + u'.' + fileName);
    } else if (way == u"file is read-only") {
        // Marked read-only by its owner: kept as it is, also when the program runs as root.
        old = folder.filePath(fileName);
        QVERIFY(WriteBytes(old, kOldContents));
        QVERIFY(QFile::setPermissions(
            old, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
        target = old;
    } else {
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("root writes into folders without write permission");
#endif
        const QString readOnly = folder.filePath(u"read-only"_s);
        QVERIFY(QDir().mkpath(readOnly));
        old = readOnly + u'/' + fileName;
        QVERIFY(WriteBytes(old, kOldContents));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
        target = old;
    }
    const QStringList before = entriesOf(folder.path());

    const QString error = save(target);
    QVERIFY2(!error.isEmpty(), "the save claimed success");
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));

    if (QFileInfo(old).isDir())
        QVERIFY(ReadBytes(old + u"/inside.txt"_s) == kOldContents);
    else
        QVERIFY(ReadBytes(old) == kOldContents);
    QCOMPARE(entriesOf(folder.path()), before);
    if (QFileInfo(old).isDir())
        QCOMPARE(entriesOf(old), QStringList {u"inside.txt"_s});
    if (way == u"folder not writable") {
        QCOMPARE(entriesOf(QFileInfo(old).path()), QStringList {fileName});
        QFile::setPermissions(
            QFileInfo(old).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestSaveFailures::fullDiskKeepsTheOldFile_data()
{
    addWriters();
}

void TestSaveFailures::fullDiskKeepsTheOldFile()
{
#ifndef Q_OS_UNIX
    QSKIP("a file size limit needs setrlimit");
#else
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QFETCH(bool, keepsBackup);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteBytes(path, kOldContents));
    const QStringList before = entriesOf(folder.path());

    QString error;
    {
        // The new file would be larger than 16 bytes; the old one stays as it is.
        FileSizeLimit limit(16);
        QVERIFY(limit.isValid());
        error = save(path);
    }
    QVERIFY2(!error.isEmpty(), "the save claimed success");
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // The reason is the file system's own ("File too large"), not a guess.
    QVERIFY2(!error.contains(u"Unknown error"_s), qPrintable(error));
    QVERIFY(ReadBytes(path) == kOldContents);
    QCOMPARE(entriesOf(folder.path()), before);

    // Once there is room again the save goes through.
    QCOMPARE(save(path), QString());
    QVERIFY(ReadBytes(path) != kOldContents);
    QCOMPARE(entriesOf(folder.path()).size(), before.size() + (keepsBackup ? 1 : 0));
#endif
}

void TestSaveFailures::systemFoldersRefuse_data()
{
    addWriters();
}

void TestSaveFailures::systemFoldersRefuse()
{
    // /proc and /sys take no new files, not even from root.
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    for (const QString &folder : {u"/proc"_s, u"/sys"_s}) {
        if (!QFileInfo(folder).isDir())
            continue;
        const QStringList before = entriesOf(folder);
        const QString path = folder + u'/' + fileName;
        const QString error = save(path);
        QVERIFY2(!error.isEmpty(), qPrintable(path));
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path));
        if (folder == u"/sys")
            QCOMPARE(entriesOf(folder), before);
    }
    // A file of /proc itself is not replaced either (the settings file has a name of its own).
    const QByteArray version = ReadBytes(u"/proc/version"_s);
    if (!version.isEmpty() && fileName != u"tolvane5.ini") {
        QVERIFY(!save(u"/proc/version"_s).isEmpty());
        QVERIFY(ReadBytes(u"/proc/version"_s) == version);
    }
}

void TestSaveFailures::successfulSaveLeavesNothingElse_data()
{
    addWriters();
}

void TestSaveFailures::successfulSaveLeavesNothingElse()
{
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QFETCH(bool, keepsBackup);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteBytes(path, kOldContents));
    QCOMPARE(save(path), QString());
    QVERIFY(ReadBytes(path) != kOldContents);
    if (keepsBackup) {
        QCOMPARE(entriesOf(folder.path()), (QStringList {fileName, fileName + u".bak"_s}));
        QVERIFY(ReadBytes(path + u".bak"_s) == kOldContents);
    } else {
        QCOMPARE(entriesOf(folder.path()), QStringList {fileName});
    }
}

void TestSaveFailures::clientFileBackupHoldsThePreviousSave()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"case.tl5"_s);
    const QString backup = path + u".bak"_s;
    CaseData theCase;
    BuildRichCase(theCase.store());

    // The first save of a case has nothing to keep.
    QCOMPARE(SaveClientFile(path, theCase.store()), QString());
    QVERIFY(!QFileInfo::exists(backup));
    const QByteArray first = ReadBytes(path);

    // Each later save keeps the version it replaces, and only that one.
    theCase.store().Page(0, 0).setText(6, u"Estate of A. Second"_s);
    QCOMPARE(SaveClientFile(path, theCase.store()), QString());
    QVERIFY(ReadBytes(backup) == first);
    const QByteArray second = ReadBytes(path);
    QVERIFY(second != first);
    theCase.store().Page(0, 0).setText(6, u"Estate of A. Third"_s);
    QCOMPARE(SaveClientFile(path, theCase.store()), QString());
    QVERIFY(ReadBytes(backup) == second);
    QCOMPARE(entriesOf(folder.path()), (QStringList {u"case.tl5"_s, u"case.tl5.bak"_s}));
}

QTEST_GUILESS_MAIN(TestSaveFailures)
#include "test_savefailures.moc"
