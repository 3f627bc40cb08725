#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every file the program writes goes through SaveFileContents: the file is written beside its
// destination and put in place whole, so a failure never leaves half a file. The result is empty
// on success, or a sentence that says what went wrong.
QString SaveFileContents(const QString &path, const QByteArray &contents);

// Reads a whole file; the result is empty on success, or a sentence that says what went wrong.
QString ReadFileContents(const QString &path, QByteArray &contents);

// Joins lines with CR LF after each, as the program's text files are written.
QString JoinLinesCrLf(const QStringList &lines);
