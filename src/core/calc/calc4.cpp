// Form 14.2 front, the entry approving the settlement: the amounts approved and the first five
// persons on copy 0; 18 further persons on each continuation copy, laid out as page 20.

#include "checkamountpairs.h"
#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

namespace {

const CheckAmountPair kPairs[] = {
    {Page04::SettlementApproved, {{{Page04::Settlement, AmountOf<&TAnswer::TtlWDSettlement>}}}},
    {Page04::FuneralExpensesApproved,
        {{{Page04::FuneralExpenses, AmountOf<&TAnswer::TtlFuneralBurial>}}}},
    {Page04::FiduciaryFeesApproved,
        {{{Page04::FiduciaryFees, AmountOf<&TAnswer::TtlFiduciaryFees>}}}},
    {Page04::FeesAndExpensesApproved,
        {{{Page04::LitigationExpenses, AmountOf<&TAnswer::TtlWDSuitExpenses>},
            {Page04::AttorneyFees, AmountOf<&TAnswer::TtlWDAttorneyFees>}}}},
    {Page04::ProceedsAllocated,
        {{{Page04::NetProceeds, AmountOf<&TAnswer::NetWDProceeds>},
            {Page04::WrongfulDeathAllocation, AmountOf<&TAnswer::WDAllocation>},
            {Page04::SurvivalAllocation, AmountOf<&TAnswer::SCAllocation>}}}},
};

constexpr int kFrontPersons = 5;
constexpr int kPersonsPerSheet = 18;
static_assert(LastAnswerOfSlots(Page04::Beneficiary1Name, kFrontPersons, kPersonWithAmount)
    == Page04::Beneficiary5Amount);
static_assert(LastAnswerOfSlots(Page20::Person1Name, kPersonsPerSheet, kPersonWithAmount)
    == Page20::Person18Amount);

} // namespace

void CalcForm14_2F(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 4, copy);
    if (copy == 0) {
        page.clear(Page04::Beneficiary1Name, Page04::Beneficiary5Amount);
        page.writeCaption(context.G);
        ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
        WritePersons(context, page,
            {KinColumn::Form14_2, 0, kFrontPersons, Page04::Beneficiary1Name, kPersonWithAmount});
        return;
    }
    // Continuation copy c lists the persons from 18c - 13 on: the five of the front come first.
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy, context.store.NoOfForm14_2() - 1,
        {KinColumn::Form14_2, kPersonsPerSheet * copy - (kPersonsPerSheet - kFrontPersons),
            kPersonsPerSheet, Page20::Person1Name, kPersonWithAmount});
}

} // namespace Tolvane5
