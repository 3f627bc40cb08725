// Form 22.7, report of distribution of an adult ward's claim.

#include "checkamountpairs.h"
#include "convert/conversions.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

namespace {

// There are three distributions, each governing a line filled with the full NetMCProceeds. Unlike
// page 13, no names are copied from other pages.
const CheckAmountPair kDistributions[] = {
    {Page36::PaidToGuardian, {{{Page36::GuardianDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page36::Deposited, {{{Page36::DepositDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
    {Page36::AnnuityBought, {{{Page36::AnnuityDistribution, AmountOf<&TAnswer::NetMCProceeds>}}}},
};

} // namespace

void CalcForm22_7(CalcContext &context)
{
    const PageWriter page(context.store, 36);
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.writeAmount(Page36::GrossSettlement, s.TtlMCSettlement);
    page.writeAmount(Page36::MedicalExpenses, s.TtlMedical);
    page.writeGuarded(Page36::MedicalExpensesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page36::LitigationExpenses, s.TtlMCSuitExpenses);
    page.writeGuarded(Page36::LitigationExpensesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page36::AttorneyFees, s.TtlMCAttorneyFees);
    page.writeAmount(Page36::OtherExpenses, s.TtlOther);
    // The form has no loss-of-service line, but the expenses include it.
    page.writeAmount(Page36::TotalDeductions,
        s.TtlMedical + s.TtlMCSuitExpenses + s.TtlMCAttorneyFees + s.TtlLossOfService + s.TtlOther);
    // The net is worked out from the page's own gross and total-deduction answers.
    page.write(Page36::NetProceeds,
        AmountLessAmount(page, Page36::GrossSettlement, Page36::TotalDeductions));
    ApplyPairs(context, page, kDistributions, PairTest::IsX, PairWrites::Guarded);
    // The balance is the net proceeds less the four distribution lines as read back from the page,
    // OtherDistribution included although no box governs it. With a net of 8000 and a guardian
    // line of 8000, the balance is 0.
    double remaining = s.NetMCProceeds;
    for (const int distribution : {Page36::GuardianDistribution, Page36::DepositDistribution,
             Page36::AnnuityDistribution, Page36::OtherDistribution})
        remaining -= Str2Float_2(page.text(distribution));
    page.writeAmount(Page36::Balance, remaining);
    // The attorney and applicant answers come from the general answers.
    page.write(Page36::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page36::AttorneyRegistration, g.text(Page00::AttorneyRegistration));
    page.write(Page36::Applicants, ClientNames(g));
    page.writeGuarded(Page36::ProbateJudge, g.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
