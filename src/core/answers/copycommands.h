#pragma once

#include "pagecatalogue.h"

#include <optional>

namespace Tolvane5 {

class TAnswer;

// What the copy commands do to the store. The three multi-copy forms (form 22.3, form 15.7 and
// the confidential information sheet) keep their copies in use, 0 to counter - 1, followed by
// one blank spare copy whose number PgCt holds.

struct MultiCopyForm
{
    int page;
    CopyCounter counter;
};

// The form that New, View and Delete with page tag 1200, 2700 or 3200 work on; nothing for any
// other tag.
std::optional<MultiCopyForm> MultiCopyFormOfTag(int tag);

// New: the spare copy becomes the new last copy and the copy after it a fresh spare. Returns the
// number of the new copy. A form that already has 98 copies in use is refused: 18012 is
// reported and CommandAborted ends the command with nothing added.
int AddFormCopy(TAnswer &store, const MultiCopyForm &form);

// Delete: the copies after `copy` move down one place with their texts and override flags, the
// vacated last copy becomes blank, and the counter and PgCt go down by one. Returns the number
// of the spare copy afterwards.
int DeleteFormCopy(TAnswer &store, const MultiCopyForm &form, int copy);

// The highest copy number the copy picker lists for a page: its counter less one, 0 for a page
// without a counter.
int PickerMaxCopy(const TAnswer &store, int page);

} // namespace Tolvane5
