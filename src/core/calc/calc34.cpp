// Form 22.5 back.

#include "pageroutines.h"
#include "settlementapplication.h"

void CalcForm22_5B(CalcContext &context)
{
    const PageWriter page(context.store, 34);
    page.write(0, UpperAscii(context.G.text(4)));
    WriteSettlementApplicationBack(context, page);
}
