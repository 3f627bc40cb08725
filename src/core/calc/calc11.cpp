// Form 22.2, entry approving the settlement of a minor's claim.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace {

// clang-format off
const CheckAmountPair kPairs[] = {
    {4,  {{{5,  AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {6,  {{{7,  AmountOf<&TAnswer::TtlMedical>}}}},
    {10, {{{11, AmountOf<&TAnswer::TtlMCSuitExpenses>}, {12, AmountOf<&TAnswer::TtlMCAttorneyFees>}}}},
    {13, {{{14, AmountOf<&TAnswer::TtlLossOfService>}}}},
};
// How the net proceeds are held; these apply only while the net proceeds are approved (18).
const CheckAmountPair kHeldPairs[] = {
    {22, {{{23, AnswerOf<9, 13>}, {24, AnswerOf<9, 14>}, {25, AnswerOf<9, 15>}}}},
    {26, {{{27, AnswerOf<9, 17>}}}},
};
// clang-format on

} // namespace

void CalcForm22_2(CalcContext &context)
{
    const PageWriter page(context.store, 11);
    page.writeCaption(context.G);
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Always);
    if (page.isChecked(18)) {
        page.writeAmount(19, context.store.NetMCProceeds);
        ApplyPairs(context, page, kHeldPairs, PairTest::IsX, PairWrites::Always);
    } else {
        for (const int answer : {19, 23, 24, 25, 27})
            page.write(answer, QString());
    }
    page.writeGuarded(34, context.G.text(2));
}
