#pragma once

namespace Tolvane5 {

class TAnswer;

// Which names the rich case carries: only characters Windows-1252 holds (the file stays 8-bit),
// or also names beyond it (the file is written as UTF-8 behind a byte-order mark).
enum class RichCaseNames { Windows1252Only, BeyondWindows1252 };

// Fills a freshly created store and its worksheets with a case that uses every part of the
// client file: the three copy counts, page counts of several copies and two negative ones (pages
// 31 and 37, whose answers are then not saved), answers with overrides, with blanks at both ends,
// in the one-line form of a multi-line text and in the last answer of a list, non-ASCII names, and
// rows in all three worksheets.
void BuildRichCase(TAnswer &store, RichCaseNames names = RichCaseNames::BeyondWindows1252);

} // namespace Tolvane5
