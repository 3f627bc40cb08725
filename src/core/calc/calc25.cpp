// Form 14.01, entry setting hearing.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcForm14_01(CalcContext &context)
{
    const PageWriter page(context.store, 25);
    page.writeCaption(context.G);
    // The judge's name goes through UpperAscii before the guarded write.
    page.writeGuarded(Page25::ProbateJudge, UpperAscii(context.G.text(Page00::ProbateJudge)));
}

} // namespace Tolvane5
