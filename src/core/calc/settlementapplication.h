#pragma once

#include "calccontext.h"
#include "checkamountpairs.h"
#include "pagewriter.h"

namespace Tolvane5 {

// What the applications to settle the claim of a minor (form 22.0) and of an adult ward (form
// 22.5) have in common: the same answers on their fronts and backs.

// The front: the ward's particulars from the general information, and the settlement amounts,
// switched on by boxes that count as ticked when they hold any text.
void WriteSettlementApplicationFront(CalcContext &context, const PageWriter &page);

// The back: the net proceeds, the attorney and the applicants.
void WriteSettlementApplicationBack(CalcContext &context, const PageWriter &page);

// Float2Dollar of one amount answer of the page less another, each read with Str2Float_2; the
// reports of distribution (forms 22.4 and 22.7) compute their balances this way.
QString AmountLessAmount(const PageWriter &page, int minuend, int subtrahend);

} // namespace Tolvane5
