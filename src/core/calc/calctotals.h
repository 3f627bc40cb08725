#pragma once

namespace Tolvane5 {

class CalcContext;

// The first step of every calculation: the totals of the accounting by category, the net
// proceeds, the allocations, the eight page counters (which create continuation copies as lists
// grow) and the value of the attorney's time.
void CalcTotals(CalcContext &context);

void CalcAccountingTotals(CalcContext &context);
void CalcTimeTotals(CalcContext &context);

// The page counters, each returning its page count.
int TotalForm14_0aPages(CalcContext &context);
int TotalForm14_0bPages(CalcContext &context);
int TotalForm14_1Pages(CalcContext &context);
int TotalForm14_2Pages(CalcContext &context);
int TotalForm14_3Pages(CalcContext &context);
int TotalForm22_1Pages(CalcContext &context);
int TotalMedPages(CalcContext &context);
int TotalSuitPages(CalcContext &context);

} // namespace Tolvane5
