#pragma once

#include "answers/layoutfacts.h"
#include "calccontext.h"

namespace Tolvane5 {

// A sheet of an expense schedule: kScheduleLinesPerSheet printed lines of the expense
// descriptions, one expense after another; an expense's amount stands beside its first line.
void WriteScheduleSheet(
    CalcContext &context, Schedule schedule, int page, int copy, int sheetCount);

} // namespace Tolvane5
