#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether a save keeps the file it replaces as PATH.bak.
enum class KeepBackup { No, Yes };

// Every file the program writes goes through SaveFileContents: the file is written beside its
// destination and put in place whole, so a failure never leaves half a file. A file marked
// read-only (no write permission for anybody) is never replaced, not even by root. With a backup,
// the file that was there is kept as PATH.bak once the new one is complete, replacing an older
// backup. The result is empty on success, or a sentence that says what went wrong.
QString SaveFileContents(
    const QString &path, const QByteArray &contents, KeepBackup backup = KeepBackup::No);

// The name of the backup that a save keeps of PATH.
QString BackupFilePath(const QString &path);

// The largest file the program reads. Its own files are a few megabytes at most (the stress case
// of 1,700 kin is 1.5 MB; every answer of every copy filled would be about 15 MB); anything
// beyond this is not one of them. A damaged client file made of empty lines takes some 25 times
// its size in memory while it is read, so the limit stays well below what a desktop can spare.
inline constexpr qint64 kLargestReadableFile = 32 * 1024 * 1024;

// Reads a whole file; the result is empty on success, or a sentence that says what went wrong
// (also for a file larger than kLargestReadableFile, or a device that never ends).
QString ReadFileContents(const QString &path, QByteArray &contents);

// Joins lines with CR LF after each, as the program's text files are written.
QString JoinLinesCrLf(const QStringList &lines);
