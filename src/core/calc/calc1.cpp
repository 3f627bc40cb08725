// Form 14.0 front: the settlement amounts and the allocation of the net proceeds.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace {

// clang-format off
const CheckAmountPair kPairs[] = {
    {4,  {{{5,  AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {6,  {{{7,  AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {10, {{{11, AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {13, {{{14, AmountOf<&TAnswer::TtlFuneralBurial>}}}},
    {15, {{{16, AmountOf<&TAnswer::TtlFiduciaryFees>}}}},
    {29, {{{30, AmountOf<&TAnswer::TtlHospMedExps>}}}},
    {31, {{{32, AmountOf<&TAnswer::TtlSubrogation>}}}},
    {17, {{{18, AmountOf<&TAnswer::TtlWDAttorneyFees>}, {19, AmountOf<&TAnswer::TtlWDSuitExpenses>}}}},
    {21, {{{22, AmountOf<&TAnswer::NetWDProceeds>}, {23, AmountOf<&TAnswer::WDAllocation>},
           {24, AmountOf<&TAnswer::SCAllocation>}}}},
};
// clang-format on

} // namespace

void CalcForm14_0F(CalcContext &context)
{
    const PageWriter page(context.store, 1);
    page.writeCaption(context.G);
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
}
