// Form 14.4, entry approving the report of distribution.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcForm14_4(CalcContext &context)
{
    const PageWriter page(context.store, 26);
    page.writeCaption(context.G);
    page.writeGuarded(Page26::ProbateJudge, UpperAscii(context.G.text(Page00::ProbateJudge)));
}

} // namespace Tolvane5
