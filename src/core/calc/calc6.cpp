// Form 14.3 front, the report of distribution: the amounts paid and the first seven persons on
// copy 0; 39 further persons on each continuation copy, laid out as page 21.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

namespace {

constexpr int kFrontPersons = 7;
constexpr int kPersonsPerSheet = 39;
static_assert(LastAnswerOfSlots(Page06::Beneficiary1Name, kFrontPersons, kNameAndAmount)
    == Page06::Beneficiary7Amount);
static_assert(LastAnswerOfSlots(Page21::Person1Name, kPersonsPerSheet, kNameAndAmount)
    == Page21::Person39Amount);

void writeFront(CalcContext &context, const PageWriter &page)
{
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.clear(Page06::Beneficiary1Name, Page06::Beneficiary7Amount);
    page.writeAmount(Page06::AmountReceived, s.TtlWDSettlement);
    page.writeAmount(Page06::FuneralExpenses, s.TtlFuneralBurial);
    page.write(Page06::FiduciaryFeesPayee, g.text(Page00::ClientName));
    page.writeAmount(Page06::FiduciaryFees, s.TtlFiduciaryFees);
    page.writeGuarded(Page06::LitigationExpensesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page06::LitigationExpenses, s.TtlWDSuitExpenses);
    page.writeGuarded(Page06::AttorneyFeesPayee, g.text(Page00::AttorneyName));
    page.writeAmount(Page06::AttorneyFees, s.TtlWDAttorneyFees);
    page.writeAmount(Page06::SurvivalTransfer, s.SCAllocation);
    const double paidOut = s.TtlFuneralBurial + s.TtlFiduciaryFees + s.TtlWDSuitExpenses
        + s.TtlWDAttorneyFees + s.SCAllocation;
    page.writeAmount(Page06::TotalPayments, paidOut);
    page.writeAmount(Page06::Balance, s.TtlWDSettlement - paidOut);
    // The entry's persons run onto continuation pages when form 14.2 has them.
    page.write(Page06::ContinuationNote,
        s.NoOfForm14_2() >= 2 ? QStringLiteral("(including continuation page(s))") : QString());
    page.writeAmount(Page06::WrongfulDeathDistributed, s.WDAllocation);
    page.write(Page06::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page06::AttorneyRegistration, g.text(Page00::AttorneyRegistration));
    page.write(Page06::Fiduciaries, ClientNames(g));
    WritePersons(context, page,
        {KinColumn::Form14_3, 0, kFrontPersons, Page06::Beneficiary1Name, kNameAndAmount});
}

} // namespace

void CalcForm14_3F(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 6, copy);
    page.writeCaption(context.G);
    if (copy == 0) {
        writeFront(context, page);
        return;
    }
    // Continuation copy c lists the persons from 39c - 32 on: the seven of the front come first.
    WriteListSheet(context, page, copy, context.store.NoOfForm14_3() - 1,
        {KinColumn::Form14_3, kPersonsPerSheet * copy - (kPersonsPerSheet - kFrontPersons),
            kPersonsPerSheet, Page21::Person1Name, kNameAndAmount});
}

} // namespace Tolvane5
