// Form 14.0, next of kin continuation: the kin after the first two, 18 to a sheet.

#include "pageroutines.h"
#include "personlists.h"

void CalcForm14_0KinCont(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 18, copy);
    page.writeCaption(context.G);
    WriteListSheet(context, page, copy + 1, context.store.NoOfForm14_0a,
        {KinColumn::Form14_0Kin, 18 * copy + 2, 18, 6, kPersonWithAmount});
}
