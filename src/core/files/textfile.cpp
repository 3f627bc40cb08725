#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Tolvane5 {

namespace {

QString tooLargeReason(qint64 largest)
{
    return QStringLiteral("it is larger than %1 MB, far beyond any file of this program")
        .arg((largest + 1024 * 1024 - 1) / (1024 * 1024));
}

// Why a path that is not a regular file is refused; empty for a regular file or a path that
// does not exist (opening it then says why).
QString notARegularFile(const QFileInfo &info)
{
    if (!info.exists() || info.isFile())
        return {};
    if (info.isDir())
        return QStringLiteral("it is a folder");
    return QStringLiteral("it is not a regular file but a device, a named pipe or a socket");
}

// Opens the file for reading. On Unix it is opened without waiting and checked once more, so
// that a named pipe put in its place meanwhile cannot block the program.
QString openRegularFile(const QString &path, QFile &file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        const QString reason = notARegularFile(QFileInfo(path));
        return reason.isEmpty() ? QStringLiteral("it is not a regular file") : reason;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
#endif
    return {};
}

} // namespace

QString ReadFileContents(const QString &path, QByteArray &contents, qint64 largest)
{
    const auto cannotRead = [&path](const QString &reason) {
        return QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    contents.clear();
    // Refused before it is opened: opening a named pipe waits for a writer.
    if (const QString reason = notARegularFile(QFileInfo(path)); !reason.isEmpty())
        return cannotRead(reason);
    QFile file;
    if (const QString reason = openRegularFile(path, file); !reason.isEmpty())
        return cannotRead(reason);
    if (file.size() > largest)
        return cannotRead(tooLargeReason(largest));
    // Read piece by piece up to the limit: the file may grow while it is read.
    contents.reserve(file.size());
    char piece[1 << 16];
    qint64 taken = 0;
    while ((taken = file.read(piece, sizeof piece)) > 0) {
        if (contents.size() + taken > largest) {
            contents.clear();
            return cannotRead(tooLargeReason(largest));
        }
        contents.append(piece, taken);
    }
    if (taken < 0) {
        contents.clear();
        return cannotRead(file.errorString());
    }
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

} // namespace Tolvane5
