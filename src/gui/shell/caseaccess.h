#pragma once

#include "recovery/editorlock.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace Tolvane5 {

class CommandWindow;

// What a case may do with its client file, settled before the case is read or written, so that a
// user who cancels keeps the case on screen as it was.
struct CaseClaim
{
    std::unique_ptr<EditorLock> lock; // none when no lock is held or could be made
    bool readOnly = false; // another program has the case open: Save asks for another name
    bool current = false; // the lock is the one the open case holds already
};

// The editor lock of the open case: one program edits a case at a time. A case open in another
// program is opened read-only when the user agrees; a stale lock is taken over with a word.
class CaseAccess
{
public:
    explicit CaseAccess(CommandWindow &window);
    ~CaseAccess();

    // The claim for opening the client file `path`; none when another program has it open and
    // the user cancelled.
    std::optional<CaseClaim> claimToOpen(const QString &path);
    // The claim for saving the case as `path`; none when another program has that file open, which
    // the user is told.
    std::optional<CaseClaim> claimToSave(const QString &path);
    // The case of the claimed file is now the open case: its lock is held until the next case.
    void take(CaseClaim &&claim);
    // The open case belongs to no file any more (untitled), or the program ends.
    void release();

    bool isReadOnly() const { return m_readOnly; }
    bool holdsLock() const { return m_lock != nullptr; }

private:
    // The lock of `path` tried; none when another program holds it (`lock` then says who).
    std::optional<CaseClaim> claim(const QString &path, std::unique_ptr<EditorLock> &lock);
    bool isHeldHere(const QString &path) const;

    CommandWindow &m_window;
    std::unique_ptr<EditorLock> m_lock;
    bool m_readOnly = false;
    QTimer m_renewal;
};

// The file a lock is kept beside: the file itself, not a symbolic link to it, so that every way
// to reach a case meets the same lock.
QString LockedFilePath(const QString &path);

} // namespace Tolvane5
