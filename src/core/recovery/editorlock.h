#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

namespace Tolvane5 {

// A case open in the program holds a lock beside its client file, NAME.tl5.lock, so that no
// second program, on this computer or on another one sharing the folder, edits it at the same
// time. It is Qt's lock file, which names the process, its program and the computer; the user is
// the owner of the lock file, and the time it was made says since when.

// A lock not renewed for this long is stale even when its program seems to be running: the lock
// of a program that died on another computer cannot be checked otherwise. The program that holds
// a lock renews it much more often, so a case left open over a weekend keeps its lock.
constexpr std::chrono::hours kEditorLockStaleAfter {24};
constexpr std::chrono::hours kEditorLockRenewal {1};

// The editor lock of the client file `caseFile`.
QString EditorLockPath(const QString &caseFile);

// Who holds a lock, as its file tells.
struct LockOwner
{
    qint64 process = 0;
    QString program;
    QString host;
    QString user; // empty when the file system does not say
    QDateTime since; // when the lock was made (its last renewal where that is not recorded)
    QDateTime renewed;

    bool onThisHost() const;
};

// The owner of the lock at `lockPath`; none when there is no lock or it says nothing readable.
std::optional<LockOwner> ReadLockOwner(const QString &lockPath);

// The holder in words: "mary on this computer (tolvane5, process 4242) since today at 9:15 AM".
QString LockOwnerText(const LockOwner &owner, const QDateTime &now = QDateTime::currentDateTime());

// Why a lock that was taken over was stale, as the end of a sentence: its program no longer runs
// on this computer, or it was not renewed for more than a day.
QString StaleLockReason(
    const LockOwner &owner, const QDateTime &now = QDateTime::currentDateTime());

// The editor lock of one client file. Released when the object goes.
class EditorLock
{
public:
    enum class Outcome {
        Held, // this program holds the lock
        TakenOver, // held, after the stale lock of `owner()` was removed
        HeldByOther, // another program holds it: `owner()`, when its lock says who
        NotPossible, // no lock can be made beside the file (`reason()`): nobody else can either
    };

    explicit EditorLock(const QString &caseFile);

    const QString &caseFile() const { return m_caseFile; }
    Outcome tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    const std::optional<LockOwner> &owner() const { return m_owner; }
    const QString &reason() const { return m_reason; }

    // Marks the lock as still in use, so that it never looks stale while it is held.
    void renew();

private:
    QString m_caseFile;
    QLockFile m_lock;
    std::optional<LockOwner> m_owner;
    QString m_reason;
};

} // namespace Tolvane5
