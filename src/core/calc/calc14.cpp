// Itemization of medical expenses and proposed payees: the medical and other expenses of the
// minors' accounting, kScheduleLinesPerSheet printed lines to a sheet.

#include "pageroutines.h"
#include "schedulesheets.h"

namespace Tolvane5 {

void CalcMedical(CalcContext &context, int copy)
{
    WriteScheduleSheet(context, Schedule::Medical, 14, copy, context.store.NoOfMedExps());
}

} // namespace Tolvane5
