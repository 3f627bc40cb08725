// Form 14.0 front: the settlement amounts and the allocation of the net proceeds.

#include "checkamountpairs.h"
#include "pageroutines.h"

namespace Tolvane5 {

namespace {

// Each entry joins a check box of page 1 to the answers it governs, and each answer is filled from
// a total of the store. The attorney-fees box governs two answers, fees and litigation expenses.
// The allocation box governs three: the net proceeds and its wrongful-death and survival shares.
const CheckAmountPair kPairs[] = {
    {Page01::SettledForTotal, {{{Page01::TotalSettlement, AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {Page01::SettlementFair, {{{Page01::FairAmount, AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {Page01::AuthorityAsked, {{{Page01::AcceptedAmount, AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {Page01::FuneralExpensesPaid,
        {{{Page01::FuneralExpenses, AmountOf<&TAnswer::TtlFuneralBurial>}}}},
    {Page01::FiduciaryFeesPaid, {{{Page01::FiduciaryFees, AmountOf<&TAnswer::TtlFiduciaryFees>}}}},
    {Page01::MedicalExpensesPaid,
        {{{Page01::MedicalExpenses, AmountOf<&TAnswer::TtlHospMedExps>}}}},
    {Page01::SubrogationPaid, {{{Page01::Subrogation, AmountOf<&TAnswer::TtlSubrogation>}}}},
    {Page01::AttorneyFeesPaid,
        {{{Page01::AttorneyFees, AmountOf<&TAnswer::TtlWDAttorneyFees>},
            {Page01::LitigationExpenses, AmountOf<&TAnswer::TtlWDSuitExpenses>}}}},
    {Page01::ProceedsAllocated,
        {{{Page01::NetProceeds, AmountOf<&TAnswer::NetWDProceeds>},
            {Page01::WrongfulDeathAllocation, AmountOf<&TAnswer::WDAllocation>},
            {Page01::SurvivalAllocation, AmountOf<&TAnswer::SCAllocation>}}}},
};

} // namespace

void CalcForm14_0F(CalcContext &context)
{
    const PageWriter page(context.store, 1);
    // The caption comes from the general answers, context.G.
    page.writeCaption(context.G);
    // Each box is tested with PairTest::IsX, and its answers are written in the Guarded way, as on
    // pages 4, 13 and 36; page 11 uses Always.
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
}

} // namespace Tolvane5
