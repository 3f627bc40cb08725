#pragma once

#include <QString>

namespace Tolvane5 {

class TAnswer;

// Whether a page copy prints as a court paper, as the print plan adds it; and if not, why not.
enum class PagePaper {
    Prints,
    NoPaper, // the page belongs to no paper of the print selection
    FirstCopyOnly, // the paper prints copy 0 of the page only
    CopyNotInUse, // the copy lies beyond the copies its counter says are in use
};

PagePaper PaperOfPageCopy(const TAnswer &store, int page, int copy);

// The court paper of one page copy alone, merged as the print merges it (overridden answers in
// their colour, later copies of pages 4 and 6 from their own templates). Where `markedAnswer` is
// an answer index, what it prints is highlighted in yellow, as a marker pen would (the paper
// itself never is). A missing or damaged template or page data file throws InstalledFileError
// naming it.
QString PagePaperRtf(const TAnswer &store, int page, int copy, const QString &templateFolder,
    const QString &pageDataFolder, int markedAnswer = -1);

} // namespace Tolvane5
