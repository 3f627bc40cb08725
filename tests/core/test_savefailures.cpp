// A save that fails must say so and lose nothing: the file that was there stays byte for byte,
// and no half-written or temporary file is left beside it. Every file the program writes (the
// client file, the settings file, the work file handed to the word processor, the PDF file) is
// checked against file systems that refuse in different ways, against symbolic links, shared
// folders, simultaneous saves, a failed flush to disk and a save killed half-way. The tests run
// as root in CI, where permissions stop nothing, so most ways of failing here fail for root too.

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "documents/pdfconversion.h"
#include "documents/rtfdocument.h"
#include "errorrecorder.h"
#include "files/savefile.h"
#include "richcase.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#endif

using namespace Tolvane5;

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

// The PDF file, converted by the stand-in for LibreOffice that the test case puts on the PATH.
QString savePdf(const QString &path)
{
    QTemporaryDir scratch;
    const QString rtf = scratch.filePath(u"forms.rtf"_s);
    if (!scratch.isValid() || !WriteBytes(rtf, "{\\rtf1\\ansi Estate of A. Example\\par}"))
        return u"test fault: no scratch RTF document"_s;
    return ConvertRtfToPdf(rtf, path);
}

// The stand-in for LibreOffice: it writes a PDF of a few kilobytes, named after its input, into
// the --outdir folder, as LibreOffice does, in a fraction of the time. It lifts a file size
// limit the test sets for itself: the converter is not the disk under test.
const QByteArray kStandInConverter = R"(#!/bin/sh
ulimit -S -f unlimited 2>/dev/null
while [ $# -gt 1 ]; do
    if [ "$1" = --outdir ]; then out=$2; fi
    shift
done
name=${1##*/}
{
    printf '%%PDF-1.4\n'
    i=0
    while [ $i -lt 100 ]; do
        printf '%% stand-in page of %s, line %d\n' "$name" $i
        i=$((i + 1))
    done
} > "$out/${name%.rtf}.pdf"
)";

// What writes which file: every file the program writes.
struct Writer
{
    const char *name;
    Save save;
    QString fileName;
    bool keepsBackup; // only the client file keeps the file it replaces, as NAME.bak
};

const Writer kWriters[] = {
    {"client file", saveClientFile, u"case.tl5"_s, true},
    {"settings file", saveSettings, u"tolvane5.ini"_s, false},
    {"work file", saveWorkFile, u"send_temp.rtf"_s, false},
    {"PDF file", savePdf, u"forms.pdf"_s, false},
};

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

// Acts as another user of this machine for as long as it lives: root takes that user's
// identity for files (user, group and the groups it belongs to) and gets its own back
// afterwards. Numbers that name no account serve as well as real ones.
class ActingAs
{
public:
    ActingAs(uid_t user, gid_t group, std::vector<gid_t> groups)
        : m_oldGroup(getegid())
        , m_oldGroups(std::size_t(std::max(getgroups(0, nullptr), 0)))
    {
        m_valid = getgroups(int(m_oldGroups.size()), m_oldGroups.data()) >= 0
            && setgroups(groups.size(), groups.data()) == 0 && setegid(group) == 0
            && seteuid(user) == 0;
    }
    ~ActingAs()
    {
        if (seteuid(0) != 0 || setegid(m_oldGroup) != 0
            || setgroups(m_oldGroups.size(), m_oldGroups.data()) != 0)
            qFatal("the test could not become root again");
    }
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;
    bool isValid() const { return m_valid; }

private:
    gid_t m_oldGroup;
    std::vector<gid_t> m_oldGroups;
    bool m_valid = false;
};
#endif

#ifdef Q_OS_LINUX
// What the disk does to a save, in the stand-ins for the C library's calls below.
enum class DiskFault {
    None,
    FlushFails, // flushing a file to the disk meets an I/O error
    KilledAtRename, // the program is killed as it puts a complete file in the place of another
};
DiskFault g_diskFault = DiskFault::None;
QString g_faultyFolder; // only files in this folder meet the fault

// Whether the file `path` lies in the faulty folder. The lock a save holds (NAME.saving, and the
// .rmlock beside it while a stale one is removed) is left alone.
bool inFaultyFolder(const QString &path)
{
    const QFileInfo file(path);
    return file.canonicalPath() == g_faultyFolder && !file.fileName().endsWith(u".saving"_s)
        && !file.fileName().endsWith(u".rmlock"_s);
}

int flushOrFail(int fd, long call)
{
    struct stat status = {};
    if (g_diskFault == DiskFault::FlushFails && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && inFaultyFolder(QFile::symLinkTarget(u"/proc/self/fd/%1"_s.arg(fd)))) {
        errno = EIO;
        return -1;
    }
    return int(syscall(call, fd));
}

// Sets a fault of the disk for the files in `folder`, for as long as it lives.
class ScopedDiskFault
{
public:
    ScopedDiskFault(DiskFault fault, const QString &folder)
    {
        g_diskFault = fault;
        g_faultyFolder = QFileInfo(folder).canonicalFilePath();
    }
    ~ScopedDiskFault() { g_diskFault = DiskFault::None; }
    ScopedDiskFault(const ScopedDiskFault &) = delete;
    ScopedDiskFault &operator=(const ScopedDiskFault &) = delete;
};
#endif

} // namespace

#ifdef Q_OS_LINUX
// The C library's flushes to disk and its rename, replaced in this test program: they do the
// real thing unless a fault is set. The program's own code and Qt's reach them through the usual
// calls, so a fault is met exactly where the disk or a kill would strike.
extern "C" int fsync(int fd)
{
    return flushOrFail(fd, SYS_fsync);
}

extern "C" int fdatasync(int fd)
{
    return flushOrFail(fd, SYS_fdatasync);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (g_diskFault == DiskFault::KilledAtRename && inFaultyFolder(QFile::decodeName(from)))
        _exit(0);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}
#endif

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void failedFlushToDiskKeepsTheOldFile_data();
    void failedFlushToDiskKeepsTheOldFile();
    void systemFoldersRefuse_data();
    void systemFoldersRefuse();
    void successfulSaveLeavesNothingElse_data();
    void successfulSaveLeavesNothingElse();
    void clientFileBackupHoldsThePreviousSave();
    void saveThroughSymbolicLinkWritesTheTarget_data();
    void saveThroughSymbolicLinkWritesTheTarget();
    void colleagueSaveKeepsTheFileShared_data();
    void colleagueSaveKeepsTheFileShared();
    void simultaneousSavesEachWriteWholeCases();
    void saveWhileAnotherProgramSavesSaysSo();
    void killedSaveIsClearedAtTheNextSave_data();
    void killedSaveIsClearedAtTheNextSave();

private:
    void addWriters();

    QTemporaryDir m_converterFolder;
    QByteArray m_oldPath;
};

void TestSaveFailures::initTestCase()
{
    // The stand-in converter is the only program on the PATH, for every user.
    QVERIFY(m_converterFolder.isValid());
    const QString converter = m_converterFolder.filePath(u"soffice"_s);
    QVERIFY(WriteBytes(converter, kStandInConverter));
    constexpr QFileDevice::Permissions kEveryoneRuns = QFile::ReadOwner | QFile::WriteOwner
        | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(converter, kEveryoneRuns));
    QVERIFY(QFile::setPermissions(m_converterFolder.path(), kEveryoneRuns));
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_converterFolder.path()));
}

void TestSaveFailures::cleanupTestCase()
{
    qputenv("PATH", m_oldPath);
}

void TestSaveFailures::addWriters()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("keepsBackup");
    for (const Writer &writer : kWriters)
        QTest::newRow(writer.name) << writer.save << writer.fileName << writer.keepsBackup;
}

void TestSaveFailures::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<Save>("save");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("way");
    const QStringList ways = {u"parent is a file"_s, u"path is a folder"_s, u"name too long"_s,
        u"file is read-only"_s, u"folder not writable"_s};
    for (const Writer &writer : kWriters) {
        for (const QString &way : ways)
            QTest::addRow("%s, %s", writer.name, qPrintable(way))
                << writer.save << writer.fileName << way;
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

void TestSaveFailures::failedFlushToDiskKeepsTheOldFile_data()
{
    addWriters();
}

void TestSaveFailures::failedFlushToDiskKeepsTheOldFile()
{
#ifndef Q_OS_LINUX
    QSKIP("the flush to disk is replaced only on Linux");
#else
    // Every write went through; the disk reports its I/O error only when the file is flushed
    // to it. The save has not reached the disk, so it must fail and keep the old file.
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteBytes(path, kOldContents));
    const QStringList before = entriesOf(folder.path());

    QString error;
    {
        ScopedDiskFault fault(DiskFault::FlushFails, folder.path());
        error = save(path);
    }
    QVERIFY2(!error.isEmpty(), "the save claimed success");
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(qt_error_string(EIO)), qPrintable(error));
    QVERIFY(ReadBytes(path) == kOldContents);
    QCOMPARE(entriesOf(folder.path()), before);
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

void TestSaveFailures::saveThroughSymbolicLinkWritesTheTarget_data()
{
    addWriters();
}

void TestSaveFailures::saveThroughSymbolicLinkWritesTheTarget()
{
    // A case kept elsewhere and opened through a link: every output follows the link and
    // replaces its target, and the link stays. The backup is a file of its own beside the
    // target, holding the previous version.
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QFETCH(bool, keepsBackup);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(u"shown"_s));
    QVERIFY(QDir(folder.path()).mkpath(u"kept"_s));
    const QString target = folder.filePath(u"kept/"_s + fileName);
    const QString link = folder.filePath(u"shown/"_s + fileName);
    QVERIFY(WriteBytes(target, kOldContents));
    QVERIFY(QFile::link(u"../kept/"_s + fileName, link));

    QCOMPARE(save(link), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QVERIFY(ReadBytes(target) != kOldContents);
    QCOMPARE(entriesOf(folder.filePath(u"shown"_s)), QStringList {fileName});
    if (keepsBackup) {
        const QString backup = target + u".bak"_s;
        QCOMPARE(
            entriesOf(folder.filePath(u"kept"_s)), (QStringList {fileName, fileName + u".bak"_s}));
        QVERIFY(!QFileInfo(backup).isSymLink());
        QVERIFY(ReadBytes(backup) == kOldContents);
    } else {
        QCOMPARE(entriesOf(folder.filePath(u"kept"_s)), QStringList {fileName});
    }
}

void TestSaveFailures::colleagueSaveKeepsTheFileShared_data()
{
    addWriters();
}

void TestSaveFailures::colleagueSaveKeepsTheFileShared()
{
#ifndef Q_OS_UNIX
    QSKIP("users and groups are those of Unix");
#else
    // Two lawyers of one office share a folder through their group. The file one of them made
    // stays readable to her after the other saved it: its permissions and its group are kept.
    if (geteuid() != 0)
        QSKIP("acting as two users takes root");
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    constexpr uid_t kOwner = 47101;
    constexpr uid_t kColleague = 47102;
    constexpr gid_t kOffice = 47100; // the group both belong to
    QTemporaryDir top;
    QVERIFY(top.isValid());
    QVERIFY(QFile::setPermissions(top.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther));
    const QString shared = top.filePath(u"shared"_s);
    const QString path = shared + u'/' + fileName;
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(WriteBytes(path, kOldContents));
    QCOMPARE(chown(QFile::encodeName(shared).constData(), kOwner, kOffice), 0);
    QCOMPARE(chmod(QFile::encodeName(shared).constData(), 0770), 0);
    QCOMPARE(chown(QFile::encodeName(path).constData(), kOwner, kOffice), 0);
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0660), 0);

    QString error;
    {
        ActingAs colleague(kColleague, kColleague, {kColleague, kOffice});
        QVERIFY(colleague.isValid());
        error = save(path);
    }
    QCOMPARE(error, QString());
    struct stat status = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_gid, kOffice);
    QCOMPARE(status.st_mode & 07777, mode_t(0660));
    QByteArray seenByOwner;
    {
        ActingAs owner(kOwner, kOwner, {kOwner, kOffice});
        QVERIFY(owner.isValid());
        seenByOwner = ReadBytes(path);
    }
    QVERIFY(!seenByOwner.isEmpty());
    QVERIFY(seenByOwner != kOldContents);
#endif
}

void TestSaveFailures::simultaneousSavesEachWriteWholeCases()
{
    // Two programs save the same case at the same moment, over and over. Each save either
    // writes its case whole or says that another program is saving it; the file is always one
    // of the two cases, never a mix, and nothing is left beside it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"case.tl5"_s);
    CaseData cases[2];
    QByteArray bytes[2];
    for (int i = 0; i < 2; ++i) {
        BuildRichCase(cases[i].store());
        cases[i].store().Page(0, 0).setText(6, u"Estate of Saver %1"_s.arg(i));
        QCOMPARE(SaveClientFile(path, cases[i].store()), QString());
        bytes[i] = ReadBytes(path);
    }
    QVERIFY(bytes[0] != bytes[1]);

    constexpr int kSaves = 60;
    QStringList failures[2];
    std::unique_ptr<QThread> savers[2];
    for (int i = 0; i < 2; ++i) {
        savers[i].reset(QThread::create([&, i] {
            for (int save = 0; save < kSaves; ++save) {
                if (const QString error = SaveClientFile(path, cases[i].store()); !error.isEmpty())
                    failures[i].append(error);
            }
        }));
    }
    for (auto &saver : savers)
        saver->start();
    for (auto &saver : savers)
        QVERIFY(saver->wait(120'000));

    for (const QStringList &failed : failures) {
        for (const QString &error : failed)
            QVERIFY2(error.contains(u"another program is saving it"_s), qPrintable(error));
    }
    const QByteArray saved = ReadBytes(path);
    QVERIFY(saved == bytes[0] || saved == bytes[1]);
    const QByteArray backup = ReadBytes(path + u".bak"_s);
    QVERIFY(backup == bytes[0] || backup == bytes[1]);
    QCOMPARE(entriesOf(folder.path()), (QStringList {u"case.tl5"_s, u"case.tl5.bak"_s}));
}

void TestSaveFailures::saveWhileAnotherProgramSavesSaysSo()
{
    // Another program holds the lock of its save of the case for longer than a save waits.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"case.tl5"_s);
    QVERIFY(WriteBytes(path, kOldContents));
    QLockFile otherSave(SavingLockPath(path));
    QVERIFY(otherSave.tryLock(0));
    const auto save = [&path] {
        return SaveFile(path,
            [](QIODevice &out) { return out.write("new case\r\n") == 10 ? QString() : u"?"_s; },
            {KeepBackup::Yes, 100});
    };

    const QString error = save();
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(u"another program is saving it"_s), qPrintable(error));
    QVERIFY(ReadBytes(path) == kOldContents);
    QCOMPARE(entriesOf(folder.path()), (QStringList {u"case.tl5"_s, u"case.tl5.saving"_s}));

    // Once that save is done, this one goes through.
    otherSave.unlock();
    QCOMPARE(save(), QString());
    QCOMPARE(ReadBytes(path), QByteArray("new case\r\n"));
    QCOMPARE(entriesOf(folder.path()), (QStringList {u"case.tl5"_s, u"case.tl5.bak"_s}));
}

void TestSaveFailures::killedSaveIsClearedAtTheNextSave_data()
{
    addWriters();
}

void TestSaveFailures::killedSaveIsClearedAtTheNextSave()
{
#ifndef Q_OS_LINUX
    QSKIP("the rename is replaced only on Linux");
#else
    // A save is killed as it puts its complete new file in the place of the old one: a
    // full-size temporary file stays beside the old file. The next save of that file clears it
    // away.
    QFETCH(Save, save);
    QFETCH(QString, fileName);
    QFETCH(bool, keepsBackup);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(fileName);
    QVERIFY(WriteBytes(path, kOldContents));

    // The killed program cleans up nothing: its scratch folders go where this test removes them.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        ScopedDiskFault fault(DiskFault::KilledAtRename, folder.path());
        save(path);
        _exit(1); // the fault was not met
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(ReadBytes(path) == kOldContents);
    QVERIFY2(entriesOf(folder.path()).size() > 1, "the killed save left nothing behind");

    QCOMPARE(save(path), QString());
    QVERIFY(ReadBytes(path) != kOldContents);
    QStringList expected {fileName};
    if (keepsBackup)
        expected.append(fileName + u".bak"_s);
    QCOMPARE(entriesOf(folder.path()), expected);
#endif
}

QTEST_GUILESS_MAIN(TestSaveFailures)
#include "test_savefailures.moc"
