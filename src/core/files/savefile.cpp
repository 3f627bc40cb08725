#include "savefile.h"

#include "filesystemcalls.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>

namespace Tolvane5 {

namespace {

// The file's own permission bits; "User" would ask whether this process may write, which root
// always may.
constexpr QFileDevice::Permissions kAnyWrite
    = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// A save of NAME writes NAME.saving-XXXXXX (six letters or digits) while it holds NAME.saving.
const QString kLockSuffix = QStringLiteral(".saving");
const QString kTemporaryInfix = QStringLiteral(".saving-");
constexpr int kTemporaryRandomLength = 6;

// A lock this old is taken over even when its program still runs. No save takes that long, and
// the lock of a program that died on another machine of a shared folder cannot be checked
// otherwise. (A lock of a program that died on this machine is taken over at once.)
constexpr std::chrono::minutes kLockOutlivesItsSave {5};

// Symbolic links lead on to another link at most this often (the limit of Linux).
constexpr int kMostLinksInARow = 40;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Writes all `size` bytes; false when the device fails, its error then says why. A write may
// take part of the bytes; the next one then says why it took no more.
bool writeAll(QIODevice &out, const char *data, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const qint64 taken = out.write(data + written, size - written);
        if (taken <= 0)
            return false;
        written += taken;
    }
    return true;
}

// The file that `path` leads to through its symbolic links, absolute; empty when they go round
// in a loop. A link to a file not there yet leads to that file.
QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int links = 0; links <= kMostLinksInARow; ++links) {
        if (!info.isSymLink())
            return info.absoluteFilePath();
        info.setFile(info.symLinkTarget());
    }
    return {};
}

// Why a save may not replace what is at `target`, or empty when it may.
QString whyNotReplaceable(const QFileInfo &target)
{
    if (!target.exists())
        return {};
    if (target.isDir())
        return QStringLiteral("it is a folder");
    if (!target.isFile())
        return QStringLiteral("it is not a plain file");
    if (!(target.permissions() & kAnyWrite))
        return QStringLiteral("the file is read-only");
    if (!target.isWritable())
        return QStringLiteral("you have no permission to change it");
    return {};
}

// Why no lock file could be made at `lockPath`, in the file system's own words: QLockFile does
// not say. A probe made and written like the lock meets what the lock met.
QString whyNoLock(const QString &lockPath)
{
    QFile probe(lockPath);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return probe.errorString();
    const QByteArray likeALock(256, ' ');
    const bool written = writeAll(probe, likeALock.constData(), likeALock.size());
    const QString reason = probe.errorString();
    probe.close();
    probe.remove();
    return written ? QStringLiteral("its lock %1 cannot be made").arg(native(lockPath)) : reason;
}

// Waits up to `waitMs` for the lock of the save; empty once it is held, else why not.
QString takeLock(QLockFile &lock, const QString &lockPath, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (lock.tryLock(0))
            return {};
        if (lock.error() != QLockFile::LockFailedError)
            return whyNoLock(lockPath);
        if (deadline.hasExpired())
            return QStringLiteral("another program is saving it at this moment; try again in "
                                  "a moment");
        // Short steps: a save takes a few milliseconds.
        QThread::msleep(10);
    }
}

bool isTemporaryName(const QString &name, const QString &prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + kTemporaryRandomLength)
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letterOrDigit
            = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

// Removes the temporary files that killed saves of `target` left behind. Only the holder of the
// lock calls it, so none of them belongs to a save that still runs.
void removeLeftTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + kTemporaryInfix;
    QDirIterator entries(info.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (entries.hasNext()) {
        entries.next();
        if (isTemporaryName(entries.fileName(), prefix))
            QFile::remove(entries.filePath());
    }
}

QString randomLettersAndDigits()
{
    static constexpr char16_t kAlphabet[]
        = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString letters;
    for (int i = 0; i < kTemporaryRandomLength; ++i)
        letters += QChar(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

// Creates a new, empty temporary file beside `target`. While it replaces a file, only its owner
// may read it until it has the permissions of that file.
bool openTemporary(QFile &file, const QString &target, bool replacesAFile)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(target + kTemporaryInfix + randomLettersAndDigits());
        // Unbuffered, so a full disk shows on the write that meets it, with its reason; a
        // buffered write would meet it in a flush that only says "Unknown error".
        const QIODevice::OpenMode mode
            = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
        const bool opened = replacesAFile
            ? file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            : file.open(mode);
        if (opened)
            return true;
        if (!QFileInfo::exists(file.fileName()))
            return false; // not a name taken by chance
    }
    return false;
}

// Puts the file at `path` in place as `backup`, replacing an older backup; empty on success,
// else the reason. A second name for the same file costs nothing and cannot fail half-way; a
// file system without second names gets a copy.
QString keepAsBackup(const QString &path, const QString &backup)
{
    if (QFileInfo(backup).isDir())
        return QStringLiteral("%1 is a folder").arg(native(backup));
    QFile older(backup);
    if ((older.exists() || QFileInfo(backup).isSymLink()) && !older.remove())
        return QStringLiteral("cannot replace the backup %1: %2")
            .arg(native(backup), older.errorString());
    if (AddSecondName(path, backup))
        return {};
    QFile current(path);
    if (!current.copy(backup))
        return QStringLiteral("cannot keep the previous version as %1: %2")
            .arg(native(backup), current.errorString());
    return {};
}

// Writes, flushes and closes the temporary file; empty on success, else the sentence of the
// failure.
QString writeTemporary(QFile &file, const WriteContents &write, const QString &replaced,
    const std::function<QString(const QString &)> &cannotWrite)
{
    const QString writerFailure = write(file);
    if (file.error() != QFileDevice::NoError)
        return cannotWrite(file.errorString());
    if (!writerFailure.isEmpty())
        return writerFailure;
    if (!file.flush())
        return cannotWrite(file.errorString());
    if (!replaced.isEmpty())
        CopyOwnershipAndPermissions(replaced, file);
    if (const QString reason = SyncToDisk(file); !reason.isEmpty())
        return cannotWrite(reason);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return cannotWrite(file.errorString());
    return {};
}

} // namespace

QString BackupFilePath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

QString SavingLockPath(const QString &path)
{
    return path + kLockSuffix;
}

bool SaveMayReplace(const QString &path)
{
    const QString target = followLinks(path);
    return !target.isEmpty() && whyNotReplaceable(QFileInfo(target)).isEmpty();
}

void RemoveLeftoversOfKilledSaves(const QString &path)
{
    const QString target = followLinks(path);
    if (target.isEmpty())
        return;
    QLockFile lock(SavingLockPath(target));
    lock.setStaleLockTime(kLockOutlivesItsSave);
    if (lock.tryLock(0))
        removeLeftTemporaries(target);
}

QString SaveFile(const QString &path, const WriteContents &write, const SaveOptions &options)
{
    const auto cannotWrite = [&path](const QString &reason) {
        return QStringLiteral("Cannot write %1: %2").arg(native(path), reason);
    };
    const QString target = followLinks(path);
    if (target.isEmpty())
        return cannotWrite(QStringLiteral("its symbolic links lead round in a circle"));
    const QFileInfo existing(target);
    if (const QString reason = whyNotReplaceable(existing); !reason.isEmpty())
        return cannotWrite(reason);
    if (!existing.dir().exists())
        return cannotWrite(QStringLiteral("there is no folder %1").arg(native(existing.path())));

    const QString lockPath = SavingLockPath(target);
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kLockOutlivesItsSave);
    if (const QString reason = takeLock(lock, lockPath, options.lockWaitMs); !reason.isEmpty())
        return cannotWrite(reason);
    removeLeftTemporaries(target);

    const bool replacesAFile = existing.isFile();
    QFile file;
    if (!openTemporary(file, target, replacesAFile))
        return cannotWrite(file.errorString());
    QString failure = writeTemporary(file, write, replacesAFile ? target : QString(), cannotWrite);
    // The old file becomes the backup only now that its successor is complete.
    if (failure.isEmpty() && options.backup == KeepBackup::Yes && replacesAFile) {
        if (const QString reason = keepAsBackup(target, BackupFilePath(target)); !reason.isEmpty())
            failure = cannotWrite(reason);
    }
    if (failure.isEmpty()) {
        if (const QString reason = ReplaceFile(file.fileName(), target); !reason.isEmpty())
            failure = cannotWrite(reason);
    }
    if (!failure.isEmpty()) {
        file.close();
        QFile::remove(file.fileName());
        return failure;
    }
    SyncFolder(existing.path());
    return {};
}

QString SaveFileContents(const QString &path, const QByteArray &contents, KeepBackup backup)
{
    return SaveFile(path,
        [&contents](QIODevice &out) {
            writeAll(out, contents.constData(), contents.size());
            return QString(); // a failed write leaves its reason in `out`
        },
        {backup});
}

QString SaveFileCopy(const QString &path, const QString &source)
{
    return SaveFile(path, [&source](QIODevice &out) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("Cannot read %1: %2").arg(native(source), in.errorString());
        char piece[1 << 16];
        qint64 taken = 0;
        while ((taken = in.read(piece, sizeof piece)) > 0) {
            if (!writeAll(out, piece, taken))
                return QString(); // the reason is in `out`
        }
        if (taken < 0)
            return QStringLiteral("Cannot read %1: %2").arg(native(source), in.errorString());
        return QString();
    });
}

} // namespace Tolvane5
