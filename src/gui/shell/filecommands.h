#pragma once

#include "caseaccess.h"
#include "casefile.h"
#include "common/userdialogs.h"

#include <QString>

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;

// New, Open, Save, Save As and Reopen: whole cases between the store and client files, with the
// question that protects unsaved changes.
class FileCommands
{
public:
    FileCommands(CaseDocument &document, CommandWindow &window);

    // A new case from the default case file of the client file folder. The internal form (used
    // by Open) neither calculates nor shows a page.
    void New(bool internal = false);
    void Open();
    // True when the case was written.
    bool Save();
    bool SaveAs();
    // Reads the client file of the recent files list's entry at `position`.
    void Reopen(int position);
    // Opens the client file handed to the program on its command line, as Reopen opens a recent
    // one; a file that cannot be read leaves the default case, untitled.
    void OpenFromCommandLine(const QString &path);

    // The save question of a command that replaces the case: false when the command must not go
    // on (the user cancelled, or the changes could not be saved).
    bool SaveChangesFirst();

    // Reads the open case's client file again, after another program saved it. Whatever the
    // case held that the file does not is gone: the caller asked first.
    void Reload();

    enum class Recovery { Recovered, Cancelled, Damaged };
    // Opens the recovery copy at `copyPath` as the changed case of `caseFile` (empty for an
    // untitled case), so that the next Save writes that file. A copy that is not whole is not
    // opened: `damage` then says what is wrong with it, and the default case is shown.
    Recovery Recover(const QString &copyPath, const QString &caseFile, QString *damage);

    // The lock of the open case and whether it is open read-only.
    CaseAccess &access() { return m_access; }

private:
    void showFreshPage();
    // The shown page is forgotten before the store goes: nothing typed for this case may reach
    // the next one.
    void replaceStore();
    // Reads the client file into a fresh store: true when it was read. The claim is the file's
    // lock, taken when the file's whole case was read.
    bool readIntoFreshStore(const QString &path, CaseClaim claim);
    // The case just read becomes the file's case, holding the claim, or an untitled changed one
    // when read in part.
    void takeReadCase(const QString &path, const CaseFileRead &read, CaseClaim claim);
    // Writes the case to the path; on failure the user is told and the case stays modified.
    bool writeCase(const QString &path);
    FileDialogRequest clientFileDialog(const QString &title, const QString &fileName) const;
    // A recent file that is gone: the user is told and may drop it from the list.
    void offerToForgetMissingFile(const QString &path);

    CaseDocument &m_document;
    CommandWindow &m_window;
    CaseAccess m_access;
    QString m_failedSaveFolder; // where the last save failed: no dialog opens there
};

} // namespace Tolvane5
