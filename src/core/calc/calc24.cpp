// Form 22.01, entry setting hearing in a minor's settlement.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcForm22_01(CalcContext &context)
{
    const PageWriter page(context.store, 24);
    page.writeCaption(context.G);
    page.writeGuarded(Page24::ProbateJudge, UpperAscii(context.G.text(Page00::ProbateJudge)));
}

} // namespace Tolvane5
