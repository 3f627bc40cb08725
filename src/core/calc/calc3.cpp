// Form 14.1, waiver and consent: the names of the persons who sign it, 34 to a copy.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

void CalcForm14_1(CalcContext &context, int copy)
{
    WriteWaiverNames(context, PageWriter(context.store, 3, copy), KinColumn::Form14_1);
}

} // namespace Tolvane5
