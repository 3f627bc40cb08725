#pragma once

#include <QString>

namespace Tolvane5 {

// The page data file PAGEn.DAT of a printed page: one line per answer index of the page, each of
// seven numbers (three integers, three reals, an integer). The merge only needs the file to be
// sound; the layout values it carries are printed nowhere.

inline constexpr int kPageDataLineLimit = 400;

// Empty when the file is sound, else what is wrong with it: a line that is not seven numbers,
// fewer lines than the page has answers (a file cut short), or more than 400 lines. Blank lines
// at the very end do not count.
QString PageDataFileFault(const QString &text, int answerCount);

} // namespace Tolvane5
