#pragma once

#include <QString>

class TAnswer;

// Reads a client file into a freshly created store. A file that is missing or cannot be opened
// reads as an empty file, which the reader refuses with code 33010. True when the case was read.
bool ReadCaseFile(const QString &path, TAnswer &store);
