// Form 22.1, waiver and consent in a minor's settlement: 34 names to a copy.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

void CalcForm22_1(CalcContext &context, int copy)
{
    WriteWaiverNames(context, PageWriter(context.store, 10, copy), KinColumn::Form22_1);
}

} // namespace Tolvane5
