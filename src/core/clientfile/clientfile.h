#pragma once

#include <QByteArray>
#include <QString>

class TAnswer;

// The client file (*.tl5): the whole case as plain text, one item per line, meaning given by
// position. The writer walks the store and the worksheets in a fixed order; the reader walks the
// same order into a freshly created store.

// The file's bytes for the case: Windows-1252 (UTF-8 behind a byte-order mark when a text needs
// it), CR LF line ends. Open worksheet windows first copy their rows into the grids.
QByteArray WriteClientFile(TAnswer &store);

// Reads the text of a client file into a freshly created store and its worksheets. False when
// the head or version check refused the file (33010, 33020; nothing stored), when a count is
// malformed or out of range (33010), or when a worksheet claims more rows than the file holds
// (33010; the answers read so far stay).
bool ReadClientFile(const QString &text, TAnswer &store);

// Writes the case to a file; empty on success, else a sentence saying what went wrong. Nothing is
// half-written: the old file stays as it was when the write fails. The file replaced by a
// successful save is kept as PATH.bak, so a wrong save can be undone by hand.
QString SaveClientFile(const QString &path, TAnswer &store);

struct ClientFileOpenResult
{
    bool read = false; // the case was read
    QString ioError; // the file could not be read at all; the store is untouched
};

// Reads a client file from disk into a freshly created store.
ClientFileOpenResult OpenClientFile(const QString &path, TAnswer &store);
