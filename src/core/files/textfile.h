#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Tolvane5 {

// Every file the program writes goes through the save helper of savefile.h.

// The largest settings file or installed file (template, page data) the program reads. Its own
// are a few hundred kilobytes at most; anything beyond this is not one of them. Client files
// have a limit of their own, the largest file a save can write (LargestClientFileSize).
inline constexpr qint64 kLargestReadableFile = 32 * 1024 * 1024;

// Reads a whole file; the result is empty on success, or a sentence that says what went wrong,
// also for a file larger than `largest`. Anything that is not a regular file (a folder, a device,
// a named pipe, a socket) is refused before it is read: a pipe would wait for a writer for ever,
// a device may never end.
QString ReadFileContents(
    const QString &path, QByteArray &contents, qint64 largest = kLargestReadableFile);

// Joins lines with CR LF after each, as the program's text files are written.
QString JoinLinesCrLf(const QStringList &lines);

} // namespace Tolvane5
