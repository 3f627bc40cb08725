/*
 * Offers the recovery copies found in the recovery folder and recovers them. OfferLeftCopies warns
 * about each damaged entry the search reports, then asks Recover, Discard or Later for each offer.
 * The first copy recovered goes into this window through recoverHere, which hands a recovered copy
 * to Autosave and sets a damaged one aside. Each later Recover goes to startWindowFor, which
 * starts another program window with RecoverOption and the copy's path. In that window RecoverCopy
 * searches the folder again and recovers the copy whose path matches.
 */
#include "recoverycommands.h"

#include "autosave.h"
#include "commandwindow.h"
#include "common/userdialogs.h"
#include "filecommands.h"
#include "recovery/momenttext.h"

#include <QDir>

namespace Tolvane5 {

namespace {

// The values follow the order of the buttons given to askChoice: 0 Recover, 1 Discard, 2 Later.
// Any other answer takes no branch below, so the copy stays as it would for Later.
enum RecoveryChoice { Recover, Discard, Later };

} // namespace

QString RecoverOption()
{
    return QStringLiteral("--recover");
}

RecoveryCommands::RecoveryCommands(
    FileCommands &files, Autosave &autosave, CommandWindow &window, const QString &recoveryFolder)
    : m_files(files)
    , m_autosave(autosave)
    , m_window(window)
    , m_folder(recoveryFolder)
{ }

bool RecoveryCommands::OfferLeftCopies()
{
    UserDialogs &dialogs = m_window.dialogs();
    RecoverySearch search = FindLeftRecoveryCopies(m_folder);
    for (const QString &damaged : std::as_const(search.damaged))
        dialogs.showWarning(m_window.dialogParent(), damaged);
    // Becomes true only when recoverHere succeeds. If the first Recover is cancelled or finds the
    // copy damaged, the next Recover again tries this window.
    bool recoveredHere = false;
    for (LeftRecoveryCopy &copy : search.offers) {
        QString question = RecoveryQuestion(copy);
        if (recoveredHere)
            question += QStringLiteral("\n\nIt opens in a window of its own.");
        const int choice = dialogs.askChoice(m_window.dialogParent(), question,
            {QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later")});
        if (choice == Recover && !recoveredHere)
            recoveredHere = recoverHere(std::move(copy));
        else if (choice == Recover)
            startWindowFor(std::move(copy));
        else if (choice == Discard)
            RemoveRecoverySlot(copy.slot);
        // Later: the copy stays, offered again at the next start.
    }
    return recoveredHere;
}

void RecoveryCommands::RecoverCopy(const QString &copyPath)
{
    RecoverySearch search = FindLeftRecoveryCopies(m_folder);
    for (LeftRecoveryCopy &copy : search.offers) {
        // The path is compared exactly. A copy already recovered or discarded by another window is
        // not in the search, so the loop ends without a match.
        if (copy.slot.copyPath() == copyPath) {
            recoverHere(std::move(copy));
            return;
        }
    }
    m_window.dialogs().showFailure(m_window.dialogParent(),
        QStringLiteral("The recovery copy %1 is no longer there to recover: it was recovered or "
                       "discarded in another window.")
            .arg(QDir::toNativeSeparators(copyPath)));
}

bool RecoveryCommands::recoverHere(LeftRecoveryCopy &&copy)
{
    QString damage;
    // On Damaged, Recover fills `damage` with the reason, which goes into the message below.
    switch (m_files.Recover(copy.slot.copyPath(), copy.caseFile, &damage)) {
    case FileCommands::Recovery::Recovered:
        // The copy, with its claim, is moved into the autosave of this window.
        m_autosave.adopt(std::move(copy));
        return true;
    case FileCommands::Recovery::Cancelled:
        return false; // offered again at the next start
    case FileCommands::Recovery::Damaged:
        break;
    }
    QString failure;
    // SetRecoveryCopyAside gives the new path, or an empty string with `failure` set when the copy
    // could not be moved.
    const QString aside = SetRecoveryCopyAside(copy.slot, &failure);
    m_window.dialogs().showFailure(m_window.dialogParent(),
        QStringLiteral("The recovery copy of %1 from %2 is damaged and was not opened: %3\n\n%4")
            .arg(RecoveredCaseName(copy.caseFile), MomentText(copy.savedAt), damage,
                aside.isEmpty()
                    ? QStringLiteral("It was left where it is: %1.").arg(failure)
                    : QStringLiteral("It was kept as %1.").arg(QDir::toNativeSeparators(aside))));
    return false;
}

void RecoveryCommands::startWindowFor(LeftRecoveryCopy &&copy)
{
    const QString copyPath = copy.slot.copyPath();
    // The new window claims the copy for itself.
    copy.claim.reset();
    // The new window gets the arguments "--recover" and the copy's path, and RecoverCopy handles
    // them.
    if (!m_window.dialogs().startProgramWindow({RecoverOption(), copyPath}))
        m_window.dialogs().showFailure(m_window.dialogParent(),
            QStringLiteral("Tolvane5 could not start another window for the unsaved changes of "
                           "%1. They are offered again at the next start.")
                .arg(RecoveredCaseName(copy.caseFile)));
}

} // namespace Tolvane5
