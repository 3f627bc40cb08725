// Form 22.7, report of distribution of an adult ward's claim.

#include "checkamountpairs.h"
#include "convert/conversions.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace {

// clang-format off
const CheckAmountPair kDistributions[] = {
    {17, {{{18, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {19, {{{21, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {30, {{{31, AmountOf<&TAnswer::NetMCProceeds>}}}},
};
// clang-format on

} // namespace

void CalcForm22_7(CalcContext &context)
{
    const PageWriter page(context.store, 36);
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.writeAmount(5, s.TtlMCSettlement);
    page.writeAmount(6, s.TtlMedical);
    page.writeGuarded(7, g.text(14));
    page.writeAmount(8, s.TtlMCSuitExpenses);
    page.writeGuarded(9, g.text(14));
    page.writeAmount(10, s.TtlMCAttorneyFees);
    page.writeAmount(14, s.TtlOther);
    // The form has no loss-of-service line, but the expenses include it.
    page.writeAmount(15,
        s.TtlMedical + s.TtlMCSuitExpenses + s.TtlMCAttorneyFees + s.TtlLossOfService + s.TtlOther);
    page.write(16, AmountLessAmount(page, 5, 15));
    ApplyPairs(context, page, kDistributions, PairTest::IsX, PairWrites::Guarded);
    double remaining = s.NetMCProceeds;
    for (const int distribution : {18, 21, 31, 42})
        remaining -= Str2Float_2(page.text(distribution));
    page.writeAmount(32, remaining);
    page.write(33, g.text(14));
    page.write(34, g.text(18));
    page.write(35, ClientNames(g));
    page.writeGuarded(37, g.text(2));
}
