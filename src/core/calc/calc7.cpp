// Form 14.3 back.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

// Writes only copy 0. The heading is always rewritten, while a user override on the registration
// or the judge is left in place.
void CalcForm14_3B(CalcContext &context)
{
    const PageWriter page(context.store, 7);
    page.write(Page07::MatterHeading, context.G.text(Page00::CaptionMatter));
    page.writeGuarded(Page07::AttorneyRegistration, context.G.text(Page00::AttorneyRegistration));
    page.writeGuarded(Page07::ProbateJudge, context.G.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
