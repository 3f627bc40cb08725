// Form 14.0 back: the first two next of kin and survival claimants, and the signers.

#include "pageroutines.h"
#include "personlists.h"

void CalcForm14_0B(CalcContext &context)
{
    const PageWriter page(context.store, 2);
    const AnswerList &g = context.G;
    page.clear(2, 13);
    page.clear(33, 42);
    page.write(0, g.text(4));

    const int kin
        = WritePersons(context, page, {KinColumn::Form14_0Kin, 0, 2, 2, kPersonWithAmount});
    page.writeGuarded(1, kin > 0 ? QStringLiteral("X") : QString());
    const int claimants = WritePersons(
        context, page, {KinColumn::Form14_0Survivor, 0, 2, 33, kPersonWithoutAmount});
    page.writeGuarded(32, claimants > 0 ? QStringLiteral("X") : QString());

    page.write(60, g.text(14));
    page.write(61, g.text(18));
    page.write(62, ClientNames(g));
    page.writeGuarded(66, g.text(2));
}
