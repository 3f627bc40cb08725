// Form 14.0, survival claimant continuation: the claimants after the first two, 18 to a sheet.

#include "pageroutines.h"
#include "personlists.h"

void CalcForm14_0SurvCont(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 19, copy);
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy + 1, context.store.NoOfForm14_0b,
        {KinColumn::Form14_0Survivor, 18 * copy + 2, 18, 6, kPersonWithoutAmount});
}
