// Itemization of suit expenses: the suit expenses of either claim, kScheduleLinesPerSheet printed
// lines to a sheet.

#include "pageroutines.h"
#include "schedulesheets.h"

namespace Tolvane5 {

void CalcSuit(CalcContext &context, int copy)
{
    WriteScheduleSheet(context, Schedule::Suit, 17, copy, context.store.NoOfSuitExps());
}

} // namespace Tolvane5
