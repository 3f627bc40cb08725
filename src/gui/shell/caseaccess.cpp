/*
 * Settles who may edit a case file before it is read or written. claimToOpen and claimToSave both
 * try the file's lock through claim; a lock held elsewhere becomes a read-only choice on opening
 * and a refusal on saving. The caller passes the claim it gets to take, which makes it the open
 * case's lock, keeps it renewed on a timer and tells the window.
 */
#include "caseaccess.h"

#include "commandwindow.h"
#include "common/userdialogs.h"

#include <QDir>
#include <QFileInfo>

namespace Tolvane5 {

namespace {

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString ownerText(const EditorLock &lock)
{
    return lock.owner() ? LockOwnerText(*lock.owner())
                        : QStringLiteral("a program whose lock does not say who it is");
}

} // namespace

QString LockedFilePath(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file not yet on disk, as with a new name under Save As, so
    // the absolute path is used then.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

CaseAccess::CaseAccess(CommandWindow &window)
    : m_window(window)
{
    m_renewal.setInterval(kEditorLockRenewal);
    // Fires repeatedly at the renewal interval; take starts it while a lock is held and stops it
    // otherwise.
    m_renewal.callOnTimeout([this] {
        if (m_lock)
            m_lock->renew();
    });
}

CaseAccess::~CaseAccess() = default;

bool CaseAccess::isHeldHere(const QString &path) const
{
    return m_lock && m_lock->caseFile() == LockedFilePath(path);
}

std::optional<CaseClaim> CaseAccess::claim(const QString &path, std::unique_ptr<EditorLock> &lock)
{
    // The open case already holds this file's lock, so current tells take to keep m_lock rather
    // than replace it.
    if (isHeldHere(path))
        return CaseClaim {nullptr, false, true};
    // Made even when the result is none, so the caller can name the other program from it.
    lock = std::make_unique<EditorLock>(LockedFilePath(path));
    switch (lock->tryLock()) {
    case EditorLock::Outcome::Held:
        return CaseClaim {std::move(lock)};
    case EditorLock::Outcome::TakenOver:
        m_window.dialogs().showInformation(m_window.dialogParent(),
            QStringLiteral("%1 was still marked as open by %2, but %3. Tolvane5 has taken the "
                           "case over: it is now open here only.")
                .arg(fileName(path), LockOwnerText(*lock->owner()),
                    StaleLockReason(*lock->owner())));
        return CaseClaim {std::move(lock)};
    case EditorLock::Outcome::NotPossible:
        // Nobody can lock the case there, so nobody edits it beside this program unnoticed
        // through Tolvane5; a save there fails with its own message.
        return CaseClaim {};
    case EditorLock::Outcome::HeldByOther:
        break;
    }
    return std::nullopt;
}

std::optional<CaseClaim> CaseAccess::claimToOpen(const QString &path)
{
    std::unique_ptr<EditorLock> lock;
    if (std::optional<CaseClaim> claimed = claim(path, lock))
        return claimed;
    const int choice = m_window.dialogs().askChoice(m_window.dialogParent(),
        QStringLiteral("%1 is open in another program: %2.\n\nYou can open it read-only, to read "
                       "and print it; saving it then asks for another name.")
            .arg(fileName(path), ownerText(*lock)),
        {QStringLiteral("Open Read-Only"), QStringLiteral("Cancel")});
    // Only the first button, Open Read-Only, goes on; any other answer keeps the case on screen as
    // it was.
    if (choice != 0)
        return std::nullopt;
    CaseClaim readOnly;
    readOnly.readOnly = true;
    return readOnly;
}

std::optional<CaseClaim> CaseAccess::claimToSave(const QString &path)
{
    std::unique_ptr<EditorLock> lock;
    if (std::optional<CaseClaim> claimed = claim(path, lock))
        return claimed;
    m_window.dialogs().showFailure(m_window.dialogParent(),
        QStringLiteral("The case was not saved. %1 is open in another program: %2. Save the case "
                       "under another name.")
            .arg(QDir::toNativeSeparators(path), ownerText(*lock)));
    return std::nullopt;
}

void CaseAccess::take(CaseClaim &&claim)
{
    // Moving in a new lock destroys the one held before; a claim without a lock leaves none.
    if (!claim.current)
        m_lock = std::move(claim.lock);
    m_readOnly = claim.readOnly;
    if (m_lock)
        m_renewal.start();
    else
        m_renewal.stop();
    m_window.caseAccessChanged();
}

void CaseAccess::release()
{
    // An empty claim is not current, so the lock goes, read-only ends and renewal stops.
    take(CaseClaim {});
}

} // namespace Tolvane5
