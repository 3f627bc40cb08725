/*
 * Implements the editor lock beside a client file on top of QLockFile, along with helpers that
 * read who holds a lock and put that into words. tryLock reads the owner before it tries, gives
 * Held or TakenOver on success and NotPossible when no file can be made. On a plain refusal it
 * reads the owner again and takes over an unreadable lock older than a minute. renew keeps a held
 * lock's modification time fresh, so its 24-hour stale time counts from the last renewal.
 */
#include "editorlock.h"

#include "momenttext.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

namespace Tolvane5 {

namespace {

// A program writes its lock right after making it: a lock that says nothing readable after this
// long was left by a program that died in between.
constexpr std::chrono::minutes kUnreadableLockIsStaleAfter {1};

bool olderThan(const QDateTime &moment, std::chrono::milliseconds age, const QDateTime &now)
{
    // An invalid moment is never older: with a 24-hour age, a moment 25 hours before now gives
    // true, an invalid one false.
    return moment.isValid() && moment.msecsTo(now) > age.count();
}

} // namespace

QString EditorLockPath(const QString &caseFile)
{
    return caseFile + QStringLiteral(".lock");
}

bool LockOwner::onThisHost() const
{
    // A lock that names no host counts as this computer's.
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

std::optional<LockOwner> ReadLockOwner(const QString &lockPath)
{
    QLockFile lock(lockPath);
    LockOwner owner;
    if (!lock.getLockInfo(&owner.process, &owner.host, &owner.program))
        return std::nullopt;
    const QFileInfo file(lockPath);
    owner.user = file.owner();
    owner.renewed = file.lastModified();
    // Not every file system records a birth time, so the last modification stands in.
    owner.since = file.birthTime().isValid() ? file.birthTime() : owner.renewed;
    return owner;
}

QString LockOwnerText(const LockOwner &owner, const QDateTime &now)
{
    const QString where = owner.onThisHost() ? QStringLiteral("on this computer")
                                             : QStringLiteral("on the computer %1").arg(owner.host);
    const QString who = owner.user.isEmpty() ? where : owner.user + u' ' + where;
    return QStringLiteral("%1 (%2, process %3) since %4")
        .arg(who, owner.program.isEmpty() ? QStringLiteral("a program") : owner.program)
        .arg(owner.process)
        .arg(MomentText(owner.since, now));
}

QString StaleLockReason(const LockOwner &owner, const QDateTime &now)
{
    // Example: a lock on another computer, or one on this computer last renewed 30 hours ago,
    // takes the second sentence.
    if (owner.onThisHost() && !olderThan(owner.renewed, kEditorLockStaleAfter, now))
        return QStringLiteral("the program that held it is no longer running");
    return QStringLiteral("it was not renewed for more than a day, so the program that held it "
                          "is no longer running");
}

EditorLock::EditorLock(const QString &caseFile)
    : m_caseFile(caseFile)
    , m_lock(EditorLockPath(caseFile))
{
    m_lock.setStaleLockTime(kEditorLockStaleAfter);
}

EditorLock::Outcome EditorLock::tryLock()
{
    const QString lockPath = EditorLockPath(m_caseFile);
    // Read first: Qt removes a stale lock without a word, and the user is to be told whose it
    // was.
    m_owner = ReadLockOwner(lockPath);
    m_reason.clear();
    // Checked before tryLock, which may replace a stale file: TakenOver needs both a file that was
    // there and an owner it named, so an unreadable stale lock taken this way reports Held.
    const bool lockWasThere = QFileInfo::exists(lockPath);
    if (m_lock.tryLock(0))
        return lockWasThere && m_owner ? Outcome::TakenOver : Outcome::Held;
    // Any error other than a refusal means the lock file could not be made at all.
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_reason = m_lock.error() == QLockFile::PermissionError
            ? QStringLiteral("you have no permission to make a file in its folder")
            : QStringLiteral("no file can be made in its folder");
        return Outcome::NotPossible;
    }
    m_owner = ReadLockOwner(lockPath);
    // The lock may have changed since the first read. An unreadable lock is removed only when its
    // file is over a minute old, and the second tryLock can still lose to another program, giving
    // HeldByOther.
    if (!m_owner
        && olderThan(QFileInfo(lockPath).lastModified(), kUnreadableLockIsStaleAfter,
            QDateTime::currentDateTime())
        && m_lock.removeStaleLockFile() && m_lock.tryLock(0))
        return Outcome::Held;
    return Outcome::HeldByOther;
}

void EditorLock::renew()
{
    if (!m_lock.isLocked())
        return;
    QFile file(EditorLockPath(m_caseFile));
    // Append opens the file without truncating it, so only its time changes; a failed open leaves
    // the lock as it was.
    if (file.open(QIODevice::ReadWrite | QIODevice::Append))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
}

} // namespace Tolvane5
