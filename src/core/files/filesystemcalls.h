#pragma once

#include <QString>

class QFile;

namespace Tolvane5 {

// The few file system operations a safe save needs that Qt does not offer, one function each, so
// that every platform keeps its own calls here.

// Flushes the data of an open file to the disk. Empty on success, else the reason.
QString SyncToDisk(QFile &file);

// Flushes the entries of a folder to the disk, so that a name just put in place outlasts a power
// cut. The data it names is already on the disk: a folder that cannot be flushed (some file
// systems cannot) changes nothing, so nothing is reported.
void SyncFolder(const QString &folder);

// Gives the open file the permissions of the file at `model`, and its owner and group as far as
// this user may set them.
void CopyOwnershipAndPermissions(const QString &model, QFile &file);

// Puts the file `from` in the place of `to` in one step, replacing the file there. Empty on
// success, else the reason.
QString ReplaceFile(const QString &from, const QString &to);

// Gives the file `path` the second name `second`, which must not exist yet: both then name the
// same file. False where the file system has no second names.
bool AddSecondName(const QString &path, const QString &second);

} // namespace Tolvane5
