// Form 22.4, report of distribution of a minor's claim.

#include "checkamountpairs.h"
#include "convert/conversions.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

namespace {

// These are five ways to distribute the net proceeds, and each governs a line filled with the full
// NetMCProceeds. Guardian, parents and deposit also copy their names from page 8 or page 9.
const CheckAmountPair kDistributions[] = {
    {Page13::AnnuityBought, {{{Page13::AnnuityDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page13::PaidToGuardian,
        {{{Page13::EstateGuardian, AnswerOf<8, Page08::EstateGuardian>},
            {Page13::GuardianDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page13::DeliveredToParents,
        {{{Page13::DeliveryMother, AnswerOf<9, Page09::DeliveryMother>},
            {Page13::DeliveryFather, AnswerOf<9, Page09::DeliveryFather>},
            {Page13::DeliveryAddress, AnswerOf<9, Page09::DeliveryAddress>},
            {Page13::ParentsDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page13::Deposited,
        {{{Page13::Depository, AnswerOf<9, Page09::Depository>},
            {Page13::DepositDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page13::DistributedOtherwise,
        {{{Page13::OtherDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
};

} // namespace

void CalcForm22_4(CalcContext &context)
{
    const PageWriter page(context.store, 13);
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.writeCaption(g);
    // The five deduction lines are filled from the store's minor-claim totals. NetProceeds below
    // is worked out from what these lines hold on the page.
    page.writeAmount(Page13::GrossSettlement, s.TtlMCSettlement);
    page.writeAmount(Page13::MedicalExpenses, s.TtlMedical);
    page.writeGuarded(Page13::MedicalExpensesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page13::LitigationExpenses, s.TtlMCSuitExpenses);
    page.writeGuarded(Page13::LitigationExpensesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page13::AttorneyFees, s.TtlMCAttorneyFees);
    page.writeAmount(Page13::LossOfService, s.TtlLossOfService);
    page.writeAmount(Page13::OtherExpenses, s.TtlOther);
    // The total is the sum of the five expense totals. For example, 1000 medical, 500 litigation,
    // 2000 fees, 0 loss of service and 0 other give 3500.
    page.writeAmount(Page13::TotalDeductions,
        s.TtlMedical + s.TtlMCSuitExpenses + s.TtlMCAttorneyFees + s.TtlLossOfService + s.TtlOther);
    // AmountLessAmount works from the page's own gross and total-deduction answers, not from the
    // store's NetMCProceeds.
    page.write(Page13::NetProceeds,
        AmountLessAmount(page, Page13::GrossSettlement, Page13::TotalDeductions));
    ApplyPairs(context, page, kDistributions, PairTest::IsX, PairWrites::Guarded);
    // What remains after the distributions as they stand, overridden amounts included.
    double remaining = s.NetMCProceeds;
    // Each distribution line is read back as text, so an amount typed over by the user counts.
    // With NetMCProceeds at 10000, an annuity line of 6000 and a deposit line of 4000, the Balance
    // is 0.
    for (const int distribution : {Page13::AnnuityDistribution, Page13::GuardianDistribution,
             Page13::ParentsDistribution, Page13::DepositDistribution, Page13::OtherDistribution})
        remaining -= Str2Float_2(page.text(distribution));
    page.writeAmount(Page13::Balance, remaining);
    page.write(Page13::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page13::AttorneyRegistration, g.text(Page00::AttorneyRegistration));
    // The applicants are the client names taken from the general answers.
    page.write(Page13::Applicants, ClientNames(g));
    page.writeGuarded(Page13::ProbateJudge, g.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
