// Form 22.6, entry approving the settlement of an adult ward's claim.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace Tolvane5 {

namespace {

const CheckAmountPair kPairs[] = {
    {Page35::SettlementApproved, {{{Page35::Settlement, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {Page35::MedicalExpensesApproved,
        {{{Page35::MedicalExpenses, AmountOf<&TAnswer::TtlMedical>}}}},
    {Page35::FeesAndExpensesApproved,
        {{{Page35::LitigationExpenses, AmountOf<&TAnswer::TtlMCSuitExpenses>},
            {Page35::AttorneyFees, AmountOf<&TAnswer::TtlMCAttorneyFees>}}}},
};
// The names repeat the back of the minors' application (form 22.0).
const CheckAmountPair kHeldPairs[] = {
    {Page35::DepositedInParentsNames,
        {{{Page35::DeliveryMother, AnswerOf<9, Page09::DeliveryMother>},
            {Page35::DeliveryFather, AnswerOf<9, Page09::DeliveryFather>},
            {Page35::DeliveryAddress, AnswerOf<9, Page09::DeliveryAddress>}}}},
};

} // namespace

void CalcForm22_6(CalcContext &context)
{
    const PageWriter page(context.store, 35);
    page.writeCaption(context.G);
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Always);
    if (page.isChecked(Page35::NetProceedsHeld)) {
        page.writeAmount(Page35::NetProceeds, context.store.NetMCProceeds);
        ApplyPairs(context, page, kHeldPairs, PairTest::IsX, PairWrites::Always);
    } else {
        // As on the minors' entry: a distribution that was not chosen is not printed.
        for (const int answer : {Page35::NetProceeds, Page35::DeliveryMother,
                 Page35::DeliveryFather, Page35::DeliveryAddress})
            page.write(answer, QString());
    }
    page.writeGuarded(Page35::ProbateJudge, context.G.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
