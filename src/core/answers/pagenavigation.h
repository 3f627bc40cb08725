#pragma once

#include <QString>

namespace Tolvane5 {

class TAnswer;

// Where Prior and Next lead from a page copy, when they are shown, and how the copy picker
// names a copy.

struct PriorNextVisibility
{
    bool prior = false;
    bool next = false;
};

// Which of Prior and Next the page copy on screen shows, from the counters of the store.
PriorNextVisibility PriorNextShown(const TAnswer &store, int page, int copy);

// The page tag that Prior or Next shows from page `page`, copy `copy`; -1 on pages where the
// command is never shown.
int PriorTag(int page, int copy);
int NextTag(int page, int copy);

// The text that stands for copy `copy` of `page` in the copy picker; empty for pages without a
// picker.
QString PickerLabel(const TAnswer &store, int page, int copy);

} // namespace Tolvane5
