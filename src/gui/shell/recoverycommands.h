#pragma once

#include "recovery/recoverycopies.h"

#include <QString>

namespace Tolvane5 {

class Autosave;
class CommandWindow;
class FileCommands;

// The command-line option that starts a window for one recovery copy: --recover COPY.
QString RecoverOption();

// Offers the recovery copies that programs which died left behind, and recovers them.
class RecoveryCommands
{
public:
    RecoveryCommands(FileCommands &files, Autosave &autosave, CommandWindow &window,
        const QString &recoveryFolder);

    // At start-up, before a case is opened: each copy left is offered in turn, newest first, with
    // Recover, Discard and Later. The first copy recovered opens in this window, each further one
    // in a window of its own. True when this window holds a recovered case.
    bool OfferLeftCopies();
    // In a window started for one copy: recovers it without asking again.
    void RecoverCopy(const QString &copyPath);

private:
    // Recovers the copy into this window: true when it holds the recovered case.
    bool recoverHere(LeftRecoveryCopy &&copy);
    void startWindowFor(LeftRecoveryCopy &&copy);

    FileCommands &m_files;
    Autosave &m_autosave;
    CommandWindow &m_window;
    QString m_folder;
};

} // namespace Tolvane5
