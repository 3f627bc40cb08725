// Form 22.3, verification of receipt and deposit: one copy per verification.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcForm22_3(CalcContext &context, int copy)
{
    PageWriter(context.store, 12, copy).writeCaption(context.G);
}

} // namespace Tolvane5
