// Form 14.0, survival claimant continuation: the claimants after the first two, 18 to a sheet.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

namespace {

constexpr int kPersonsOnBack = 2; // on the back of the form, page 2
constexpr int kPersonsPerSheet = 18;
static_assert(LastAnswerOfSlots(Page19::Person1Name, kPersonsPerSheet, kPersonWithoutAmount)
    == Page19::Person18BirthDate);

} // namespace

void CalcForm14_0SurvCont(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 19, copy);
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy + 1, context.store.NoOfForm14_0b(),
        {KinColumn::Form14_0Survivor, kPersonsPerSheet * copy + kPersonsOnBack, kPersonsPerSheet,
            Page19::Person1Name, kPersonWithoutAmount});
}

} // namespace Tolvane5
