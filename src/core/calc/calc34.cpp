// Form 22.5 back.

#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

void CalcForm22_5B(CalcContext &context)
{
    const PageWriter page(context.store, 34);
    // The matter heading is written in upper case before the shared routine fills the rest of the
    // back.
    page.write(Page34::MatterHeading, UpperAscii(context.G.text(Page00::CaptionMatter)));
    WriteSettlementApplicationBack(context, page);
}

} // namespace Tolvane5
