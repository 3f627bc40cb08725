#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The file's own permission bits; "User" would ask whether this process may write, which root
// always may.
constexpr QFileDevice::Permissions kAnyWrite
    = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Puts the file at `path` in place as `backup`, replacing an older backup; empty on success,
// else the reason. A second name for the same file costs nothing and cannot fail half-way; a
// file system without such names gets a copy.
QString keepAsBackup(const QString &path, const QString &backup)
{
    if (QFileInfo(backup).isDir())
        return QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(backup));
    QFile older(backup);
    if (older.exists() && !older.remove())
        return QStringLiteral("cannot replace the backup %1: %2")
            .arg(QDir::toNativeSeparators(backup), older.errorString());
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(backup).constData()) == 0)
        return {};
#endif
    QFile current(path);
    if (!current.copy(backup))
        return QStringLiteral("cannot keep the previous version as %1: %2")
            .arg(QDir::toNativeSeparators(backup), current.errorString());
    return {};
}

} // namespace

QString BackupFilePath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

QString SaveFileContents(const QString &path, const QByteArray &contents, KeepBackup backup)
{
    const auto cannotWrite = [&path](const QString &reason) {
        return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    const QFileInfo existing(path);
    if (existing.isFile() && !(existing.permissions() & kAnyWrite))
        return cannotWrite(QStringLiteral("the file is read-only"));
    QSaveFile file(path);
    // Unbuffered, so a full disk shows on the write that meets it, with its reason. A buffered
    // write would fail only when commit() flushes it, and QSaveFile then reports success and
    // puts a cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotWrite(file.errorString());
    // A write may take part of the bytes; the next one then says why it took no more.
    for (qsizetype written = 0; written < contents.size();) {
        const qint64 taken = file.write(contents.constData() + written, contents.size() - written);
        if (taken <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return cannotWrite(reason);
        }
        written += taken;
    }
    // The old file becomes the backup only now that its successor is complete.
    if (backup == KeepBackup::Yes && existing.isFile()) {
        const QString reason = keepAsBackup(path, BackupFilePath(path));
        if (!reason.isEmpty()) {
            file.cancelWriting();
            return cannotWrite(reason);
        }
    }
    if (!file.commit())
        return cannotWrite(file.errorString());
    return {};
}

namespace {

QString tooLargeReason()
{
    return QStringLiteral("it is larger than %1 MB, far beyond any file of this program")
        .arg(kLargestReadableFile / (1024 * 1024));
}

} // namespace

QString ReadFileContents(const QString &path, QByteArray &contents)
{
    const auto cannotRead = [&path](const QString &reason) {
        return QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    if (QFileInfo(path).isDir())
        return cannotRead(QStringLiteral("it is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(file.errorString());
    contents.clear();
    if (!file.isSequential()) {
        if (file.size() > kLargestReadableFile)
            return cannotRead(tooLargeReason());
        contents = file.readAll();
    } else {
        // A device or a pipe has no size and may never end: read it piece by piece, up to the
        // limit.
        char piece[1 << 16];
        qint64 taken = 0;
        while ((taken = file.read(piece, sizeof piece)) > 0) {
            contents.append(piece, taken);
            if (contents.size() > kLargestReadableFile) {
                contents.clear();
                return cannotRead(tooLargeReason());
            }
        }
    }
    if (file.error() != QFileDevice::NoError)
        return cannotRead(file.errorString());
    return {};
}

QString JoinLinesCrLf(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}
