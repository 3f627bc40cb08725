#pragma once

#include <QString>

// The page data file PAGEn.DAT of a printed page: one line per answer index, each of seven
// numbers (three integers, three reals, an integer). The merge only needs the file to be sound;
// the layout values it carries are printed nowhere.

inline constexpr int kPageDataLineLimit = 400;

// True when every line reads as seven numbers (blank lines at the very end are allowed) and
// the file has at most 400 lines.
bool PageDataFileIsSound(const QString &text);
