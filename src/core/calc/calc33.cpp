// Form 22.5 front, application to settle the claim of an adult ward.

#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

void CalcForm22_5F(CalcContext &context)
{
    WriteSettlementApplicationFront(context, PageWriter(context.store, 33));
}

} // namespace Tolvane5
