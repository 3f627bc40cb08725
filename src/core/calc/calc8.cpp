// Form 22.0 front, application to settle a minor's claim.

#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

void CalcForm22_0F(CalcContext &context)
{
    WriteSettlementApplicationFront(context, PageWriter(context.store, 8));
}

} // namespace Tolvane5
