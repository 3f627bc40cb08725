// Form 14.2 front, the entry approving the settlement: the amounts approved and the first five
// persons on copy 0; 18 further persons on each continuation copy.

#include "checkamountpairs.h"
#include "pageroutines.h"
#include "personlists.h"

namespace {

// clang-format off
const CheckAmountPair kPairs[] = {
    {4,  {{{5,  AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {6,  {{{7,  AmountOf<&TAnswer::TtlFuneralBurial>}}}},
    {8,  {{{9,  AmountOf<&TAnswer::TtlFiduciaryFees>}}}},
    {10, {{{11, AmountOf<&TAnswer::TtlWDSuitExpenses>}, {12, AmountOf<&TAnswer::TtlWDAttorneyFees>}}}},
    {13, {{{14, AmountOf<&TAnswer::NetWDProceeds>}, {15, AmountOf<&TAnswer::WDAllocation>},
           {16, AmountOf<&TAnswer::SCAllocation>}}}},
};
// clang-format on

constexpr int kFrontPersons = 5;
constexpr int kPersonsPerSheet = 18;

} // namespace

void CalcForm14_2F(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 4, copy);
    if (copy == 0) {
        page.clear(19, 48);
        page.writeCaption(context.G);
        ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
        WritePersons(context, page, {KinColumn::Form14_2, 0, kFrontPersons, 19, kPersonWithAmount});
        return;
    }
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy, context.store.NoOfForm14_2 - 1,
        {KinColumn::Form14_2, kPersonsPerSheet * copy - 13, kPersonsPerSheet, 6,
            kPersonWithAmount});
}
