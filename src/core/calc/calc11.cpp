// Form 22.2, entry approving the settlement of a minor's claim.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace Tolvane5 {

namespace {

// These are the approvals of page 11. Each box governs answers filled from the store's minor-claim
// totals, and the fees box covers both litigation expenses and attorney fees.
const CheckAmountPair kPairs[] = {
    {Page11::SettlementApproved, {{{Page11::Settlement, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {Page11::MedicalExpensesApproved,
        {{{Page11::MedicalExpenses, AmountOf<&TAnswer::TtlMedical>}}}},
    {Page11::FeesAndExpensesApproved,
        {{{Page11::LitigationExpenses, AmountOf<&TAnswer::TtlMCSuitExpenses>},
            {Page11::AttorneyFees, AmountOf<&TAnswer::TtlMCAttorneyFees>}}}},
    {Page11::LossOfServiceApproved,
        {{{Page11::LossOfService, AmountOf<&TAnswer::TtlLossOfService>}}}},
};
// How the net proceeds are held; these apply only while the net proceeds are approved.
const CheckAmountPair kHeldPairs[] = {
    {Page11::DeliveredToParents,
        {{{Page11::DeliveryMother, AnswerOf<9, Page09::DeliveryMother>},
            {Page11::DeliveryFather, AnswerOf<9, Page09::DeliveryFather>},
            {Page11::DeliveryAddress, AnswerOf<9, Page09::DeliveryAddress>}}}},
    {Page11::Deposited, {{{Page11::Depository, AnswerOf<9, Page09::Depository>}}}},
};

} // namespace

void CalcForm22_2(CalcContext &context)
{
    const PageWriter page(context.store, 11);
    page.writeCaption(context.G);
    // Here the answers are written with PairWrites::Always, not in the Guarded way of page 1.
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Always);
    // When the net proceeds box is checked, the net amount and the delivery and depository answers
    // from page 9 are written. Otherwise the same five answers are set empty, so a value written
    // on an earlier pass does not stay printed.
    if (page.isChecked(Page11::NetProceedsHeld)) {
        page.writeAmount(Page11::NetProceeds, context.store.NetMCProceeds);
        ApplyPairs(context, page, kHeldPairs, PairTest::IsX, PairWrites::Always);
    } else {
        for (const int answer : {Page11::NetProceeds, Page11::DeliveryMother,
                 Page11::DeliveryFather, Page11::DeliveryAddress, Page11::Depository})
            page.write(answer, QString());
    }
    // The judge's name comes from the general answers and is written guarded.
    page.writeGuarded(Page11::ProbateJudge, context.G.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
