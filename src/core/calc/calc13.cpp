// Form 22.4, report of distribution of a minor's claim.

#include "checkamountpairs.h"
#include "convert/conversions.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace {

// clang-format off
const CheckAmountPair kDistributions[] = {
    {17, {{{18, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {19, {{{20, AnswerOf<8, 10>}, {21, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {22, {{{23, AnswerOf<9, 13>}, {24, AnswerOf<9, 14>}, {25, AnswerOf<9, 15>},
           {26, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {27, {{{28, AnswerOf<9, 17>}, {29, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {30, {{{31, AmountOf<&TAnswer::NetMCProceeds>}}}},
};
// clang-format on

} // namespace

void CalcForm22_4(CalcContext &context)
{
    const PageWriter page(context.store, 13);
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.writeAmount(5, s.TtlMCSettlement);
    page.writeAmount(6, s.TtlMedical);
    page.writeGuarded(7, g.text(14));
    page.writeAmount(8, s.TtlMCSuitExpenses);
    page.writeGuarded(9, g.text(14));
    page.writeAmount(10, s.TtlMCAttorneyFees);
    page.writeAmount(12, s.TtlLossOfService);
    page.writeAmount(14, s.TtlOther);
    page.writeAmount(15,
        s.TtlMedical + s.TtlMCSuitExpenses + s.TtlMCAttorneyFees + s.TtlLossOfService + s.TtlOther);
    page.write(16, AmountLessAmount(page, 5, 15));
    ApplyPairs(context, page, kDistributions, PairTest::IsX, PairWrites::Guarded);
    // What remains after the distributions as they stand, overridden amounts included.
    double remaining = s.NetMCProceeds;
    for (const int distribution : {18, 21, 26, 29, 31})
        remaining -= Str2Float_2(page.text(distribution));
    page.writeAmount(32, remaining);
    page.write(33, g.text(14));
    page.write(34, g.text(18));
    page.write(35, ClientNames(g));
    page.writeGuarded(37, g.text(2));
}
