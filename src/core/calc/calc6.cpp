// Form 14.3 front, the report of distribution: the amounts paid and the first seven persons on
// copy 0; 39 further persons on each continuation copy.

#include "pageroutines.h"
#include "personlists.h"

namespace {

constexpr int kFrontPersons = 7;
constexpr int kPersonsPerSheet = 39;

void writeFront(CalcContext &context, const PageWriter &page)
{
    const TAnswer &s = context.store;
    const AnswerList &g = context.G;
    page.clear(16, 29);
    page.writeAmount(5, s.TtlWDSettlement);
    page.writeAmount(6, s.TtlFuneralBurial);
    page.write(7, g.text(19));
    page.writeAmount(8, s.TtlFiduciaryFees);
    page.writeGuarded(9, g.text(14));
    page.writeAmount(10, s.TtlWDSuitExpenses);
    page.writeGuarded(11, g.text(14));
    page.writeAmount(12, s.TtlWDAttorneyFees);
    page.writeAmount(13, s.SCAllocation);
    const double paidOut = s.TtlFuneralBurial + s.TtlFiduciaryFees + s.TtlWDSuitExpenses
        + s.TtlWDAttorneyFees + s.SCAllocation;
    page.writeAmount(14, paidOut);
    page.writeAmount(15, s.TtlWDSettlement - paidOut);
    // The entry's persons run onto continuation pages when form 14.2 has them.
    page.write(
        30, s.NoOfForm14_2 >= 2 ? QStringLiteral("(including continuation page(s))") : QString());
    page.writeAmount(31, s.WDAllocation);
    page.write(34, g.text(14));
    page.write(35, g.text(18));
    page.write(36, ClientNames(g));
    WritePersons(context, page, {KinColumn::Form14_3, 0, kFrontPersons, 16, kNameAndAmount});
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
    WriteListSheet(context, page, copy, context.store.NoOfForm14_3 - 1,
        {KinColumn::Form14_3, kPersonsPerSheet * copy - 32, kPersonsPerSheet, 6, kNameAndAmount});
}
