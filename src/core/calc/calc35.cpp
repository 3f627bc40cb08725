// Form 22.6, entry approving the settlement of an adult ward's claim.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace {

// clang-format off
const CheckAmountPair kPairs[] = {
    {4,  {{{5,  AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {6,  {{{7,  AmountOf<&TAnswer::TtlMedical>}}}},
    {10, {{{11, AmountOf<&TAnswer::TtlMCSuitExpenses>}, {12, AmountOf<&TAnswer::TtlMCAttorneyFees>}}}},
};
// The depository repeats the back of the minors' application (form 22.0).
const CheckAmountPair kHeldPairs[] = {
    {22, {{{23, AnswerOf<9, 13>}, {24, AnswerOf<9, 14>}, {25, AnswerOf<9, 15>}}}},
};
// clang-format on

} // namespace

void CalcForm22_6(CalcContext &context)
{
    const PageWriter page(context.store, 35);
    page.writeCaption(context.G);
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Always);
    if (page.isChecked(18)) {
        page.writeAmount(19, context.store.NetMCProceeds);
        ApplyPairs(context, page, kHeldPairs, PairTest::IsX, PairWrites::Always);
    } else {
        // As on the minors' entry: a distribution that was not chosen is not printed.
        for (const int answer : {19, 23, 24, 25})
            page.write(answer, QString());
    }
    page.writeGuarded(34, context.G.text(2));
}
