#include "filesystemcalls.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <system_error>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace Tolvane5 {

#ifdef Q_OS_UNIX

QString SyncToDisk(QFile &file)
{
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
    return {};
}

void SyncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void CopyOwnershipAndPermissions(const QString &model, QFile &file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(model).constData(), &status) != 0)
        return;
    // Root may keep the owner too; anybody else keeps the group where they belong to it. Where
    // they do not, the file keeps their own group: nothing else can be done.
    const int fd = file.handle();
    const bool kept = ::fchown(fd, status.st_uid, status.st_gid) == 0
        || ::fchown(fd, uid_t(-1), status.st_gid) == 0;
    Q_UNUSED(kept);
    // Read, write and execute for owner, group and others, never a set-id bit: the file may now
    // belong to somebody else.
    ::fchmod(fd, status.st_mode & 0777);
}

QString ReplaceFile(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return qt_error_string(errno);
    return {};
}

bool AddSecondName(const QString &path, const QString &second)
{
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) == 0;
}

#else

QString SyncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    if (::_commit(file.handle()) != 0)
        return qt_error_string(errno);
#else
    Q_UNUSED(file);
#endif
    return {};
}

void SyncFolder(const QString &) { }

void CopyOwnershipAndPermissions(const QString &model, QFile &file)
{
    // Only the owner, group and other bits: the "user" bits say what this user may do.
    constexpr QFileDevice::Permissions kStoredBits = QFileDevice::ReadOwner
        | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    file.setPermissions(QFileInfo(model).permissions() & kStoredBits);
}

QString ReplaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdWString(), to.toStdWString(), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

bool AddSecondName(const QString &, const QString &)
{
    return false;
}

#endif

} // namespace Tolvane5
