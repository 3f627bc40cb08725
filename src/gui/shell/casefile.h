#pragma once

#include <QString>

namespace Tolvane5 {

class TAnswer;

// What reading a case file gave: whether a case was read, and whether it is the file's whole
// case (a file cut off, or holding texts longer than any paper prints, is read in part).
struct CaseFileRead
{
    bool read = false;
    bool whole = false;
};

// Reads a client file into a freshly created store. A file that is missing or cannot be opened
// reads as an empty file, which the reader refuses with code 33010; a file read in part has
// been reported by the reader, with its name and what is missing or was cut.
CaseFileRead ReadCaseFile(const QString &path, TAnswer &store);

} // namespace Tolvane5
