#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Tolvane5 {

class TAnswer;

// While a case has unsaved changes, the program keeps a recovery copy of it in the recovery
// folder, never over the user's file, so that a program that dies loses nothing. One stretch of
// unsaved changes of one case is one slot of files that share a name:
// - NAME.tl5, the copy: the case as its client file would hold it;
// - NAME.case, written before the first copy: the path of the case's client file on one line (an
//   empty line for an untitled case), and on a second the version of that file the changes began
//   from (its size and time, "-" for none);
// - NAME.lock, the lock the program holds while it keeps the copy. A copy whose lock nobody holds
//   was left by a program that died.

// The recovery folder under the settings folder.
QString RecoveryFolderPath(const QString &settingsFolder);

struct RecoverySlot
{
    QString folder;
    QString name;

    QString copyPath() const;
    QString casePathFile() const;
    QString lockPath() const;
};

// A new slot for the case of `caseFile` (empty for an untitled case), named after its file, the
// moment and a random part, so that a person who looks into the folder sees whose it is.
RecoverySlot NewRecoverySlot(const QString &folder, const QString &caseFile, const QDateTime &now);

// A recovery copy that no running program keeps, claimed by this program (it holds the slot's
// lock), so that a second program started at the same time does not offer it too.
struct LeftRecoveryCopy
{
    RecoverySlot slot;
    QString caseFile; // empty for an untitled case
    QDateTime savedAt;
    std::unique_ptr<QLockFile> claim;
};

struct RecoverySearch
{
    std::vector<LeftRecoveryCopy> offers; // newest first
    // A sentence for each damaged copy, which is kept aside and never offered.
    QStringList damaged;
};

// Looks through the recovery folder for copies that no running program keeps. A copy newer than
// its case's client file, of an untitled case, or of a case whose file is gone, is offered. A
// copy older than its case's file goes, as does a slot without a copy, unless that file is still
// the version the copy's changes began from (the clocks of this computer and of a file server
// differ). A copy whose case the slot does not record is damaged: it is kept aside.
RecoverySearch FindLeftRecoveryCopies(const QString &folder);

// "Recover the unsaved changes of Smith.tl5 from today at 10:42 AM?", with the case's path.
QString RecoveryQuestion(
    const LeftRecoveryCopy &copy, const QDateTime &now = QDateTime::currentDateTime());

// The case a copy belongs to, in words: its file name, or "an untitled case".
QString RecoveredCaseName(const QString &caseFile);

// What reading a recovery copy gave: the whole case, or what is wrong with the copy.
struct RecoveryCopyRead
{
    bool whole = false;
    QString damage; // in words, when not whole
};

// Reads a recovery copy into a freshly created store. The reader's own messages are not shown:
// a copy that is not whole is reported once, as damaged, with what they said.
RecoveryCopyRead ReadRecoveryCopy(const QString &copyPath, TAnswer &store);

// Removes the files of a slot (a lock held for it stays with its holder).
void RemoveRecoverySlot(const RecoverySlot &slot);

// Moves the files of a damaged slot into the folder Damaged of the recovery folder, where they
// are kept for a person to look at and never offered again. The path the copy now has, or empty
// with `failure` saying why it could not be moved (it then stays where it was).
QString SetRecoveryCopyAside(const RecoverySlot &slot, QString *failure = nullptr);

// Keeps the recovery copy of the open case: writes it through the save helper into a slot of its
// own, whose lock it holds, and removes it. When the object goes, the copy stays and its lock is
// released, so that a copy still kept then is offered at the next start.
class RecoveryCopyKeeper
{
public:
    explicit RecoveryCopyKeeper(const QString &folder);
    ~RecoveryCopyKeeper();

    const QString &folder() const { return m_folder; }
    bool hasCopy() const { return m_slot.has_value(); }
    // The slot of the copy kept; only while there is one.
    const RecoverySlot &slot() const { return *m_slot; }

    // Writes `contents` as the copy of the case of `caseFile`; a first copy opens a new slot.
    // Empty on success, else the sentence of the failure.
    QString write(const QString &caseFile, const QByteArray &contents);
    // Removes the copy and its slot: the changes were saved or given up.
    void discard();
    // Keeps a copy left by a program that died from now on, in its own slot.
    void adopt(LeftRecoveryCopy &&copy);

private:
    QString openSlot(const QString &caseFile);

    QString m_folder;
    std::optional<RecoverySlot> m_slot;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace Tolvane5
