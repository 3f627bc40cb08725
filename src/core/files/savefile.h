#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace Tolvane5 {

// Whether a save keeps the file it replaces as PATH.bak.
enum class KeepBackup { No, Yes };

// Writes the new contents of a file to `out`. The result is empty on success, or a sentence
// that says what went wrong; the save then fails with that sentence as it is, unless `out`
// itself failed, whose reason then goes first.
using WriteContents = std::function<QString(QIODevice &out)>;

struct SaveOptions
{
    KeepBackup backup = KeepBackup::No;
    // How long a save waits while another program saves the same file. A save takes a fraction
    // of a second; one that waits longer says that another program is saving the file.
    int lockWaitMs = 3000;
};

// Every file the program writes goes through SaveFile, by these rules:
// - The file is written beside its destination under a temporary name, flushed to the disk and
//   only then put in place, so a failure (a full disk, an I/O error) never leaves half a file:
//   the old one stays as it was. A file is saved only once its data has reached the disk.
// - A symbolic link is followed: the file it leads to is replaced and the link stays. The
//   backup, the lock and the temporary file lie beside that file.
// - The replaced file keeps its permissions, and its owner and group as far as this user may
//   set them, so a save in a shared folder leaves the file shared.
// - A file marked read-only (no write permission for anybody) is never replaced, not even by
//   root, and neither is one this user may not write.
// - One save of a file at a time: a save holds the lock PATH.saving while it works. When
//   another program holds it for longer than SaveOptions::lockWaitMs, the save fails and says
//   that another program is saving the file.
// - Temporary files of a save that was killed are removed by the next save of the same file.
// - With a backup, the file that was there is kept as PATH.bak once its successor is complete,
//   replacing an older backup.
// The result is empty on success, or a sentence that says what went wrong.
QString SaveFile(const QString &path, const WriteContents &write, const SaveOptions &options = {});

// Saves `contents` as the file at `path`, by the rules of SaveFile.
QString SaveFileContents(
    const QString &path, const QByteArray &contents, KeepBackup backup = KeepBackup::No);

// Saves a copy of the file `source` as the file at `path`, by the rules of SaveFile.
QString SaveFileCopy(const QString &path, const QString &source);

// Whether a save may replace what is at `path`: nothing yet, or a file that is not marked
// read-only and that this user may write.
bool SaveMayReplace(const QString &path);

// The backup that a save keeps of PATH.
QString BackupFilePath(const QString &path);

// The lock that a save of PATH holds while it works.
QString SavingLockPath(const QString &path);

// Removes the temporary files that killed saves of PATH left beside it, as the next save of PATH
// would, for a file that is not saved again (it was removed). Nothing is removed while another
// program saves PATH.
void RemoveLeftoversOfKilledSaves(const QString &path);

} // namespace Tolvane5
