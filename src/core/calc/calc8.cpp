// Form 22.0 front, application to settle a minor's claim.

#include "pageroutines.h"
#include "settlementapplication.h"

void CalcForm22_0F(CalcContext &context)
{
    WriteSettlementApplicationFront(context, PageWriter(context.store, 8));
}
