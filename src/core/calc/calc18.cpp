// Form 14.0, next of kin continuation: the kin after the first two, 18 to a sheet.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

namespace {

constexpr int kPersonsOnBack = 2; // on the back of the form, page 2
constexpr int kPersonsPerSheet = 18;
static_assert(LastAnswerOfSlots(Page18::Person1Name, kPersonsPerSheet, kPersonWithAmount)
    == Page18::Person18Amount);

} // namespace

void CalcForm14_0KinCont(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 18, copy);
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy + 1, context.store.NoOfForm14_0a(),
        {KinColumn::Form14_0Kin, kPersonsPerSheet * copy + kPersonsOnBack, kPersonsPerSheet,
            Page18::Person1Name, kPersonWithAmount});
}

} // namespace Tolvane5
