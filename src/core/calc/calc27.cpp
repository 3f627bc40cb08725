// Form 15.7, application for authority to expend funds: one copy per application.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcForm15_7(CalcContext &context, int copy)
{
    const PageWriter page(context.store, 27, copy);
    page.writeCaption(context.G);
    page.write(Page27::Applicants, ClientNames(context.G));
    page.writeGuarded(Page27::ProbateJudge, context.G.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
