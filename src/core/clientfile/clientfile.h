#pragma once

#include <QByteArray>
#include <QString>

namespace Tolvane5 {

class TAnswer;

// The client file (*.tl5): the whole case as plain text, one item per line, meaning given by
// position. The writer walks the store and the worksheets in a fixed order; the reader walks the
// same order into a freshly created store.

// The file's bytes for the case: Windows-1252 (UTF-8 behind a byte-order mark when a text needs
// it), CR LF line ends. Open worksheet windows first copy their rows into the grids.
QByteArray WriteClientFile(TAnswer &store);

// What reading a client file gave.
struct ClientFileOpenResult
{
    bool read = false; // the case was read, whole or in part
    QString ioError; // the file could not be read at all; the store is untouched
    // The file ends before the end its own counts announce (a file cut off): what is missing,
    // in words. Reported as 33030; the case holds what the file held up to its end.
    QString missing;
    // Texts or rows beyond the limits of textlimits.h, cut to them: what was cut, in words.
    // Reported as 33040.
    QString shortened;

    // The case is the file's whole case. A case read in part must not be saved over its file.
    bool whole() const { return read && missing.isEmpty() && shortened.isEmpty(); }
};

// Reads the text of a client file into a freshly created store and its worksheets; `fileName`
// names the file in the reports. Not read when the head or version check refused the file
// (33010, 33020; nothing stored), when a count is malformed or out of range (33010), or when a
// worksheet claims more rows than the file or any worksheet can hold (33010; the answers read so
// far stay). A file cut off, or holding texts longer than a court paper prints, is read as far as
// it goes and reported (33030, 33040, with the file name and what is missing or was cut); the
// copies after its end are empty.
ClientFileOpenResult ReadClientFileText(
    const QString &text, TAnswer &store, const QString &fileName = {});

// The same, for callers that only ask whether the case was read.
bool ReadClientFile(const QString &text, TAnswer &store);

// Writes the case to a file; empty on success, else a sentence saying what went wrong. Nothing is
// half-written: the old file stays as it was when the write fails. The file replaced by a
// successful save is kept as PATH.bak, so a wrong save can be undone by hand.
QString SaveClientFile(const QString &path, TAnswer &store);

// Reads a client file from disk into a freshly created store. Reading takes memory in proportion
// to the file: at most about four times its size beyond the empty store (its bytes, its text,
// and the answers and cells taken from it). A file larger than LargestClientFileSize(), which no
// save writes, is refused unread, as is anything that is not a regular file.
ClientFileOpenResult OpenClientFile(const QString &path, TAnswer &store);

} // namespace Tolvane5
