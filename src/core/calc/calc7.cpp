// Form 14.3 back.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcForm14_3B(CalcContext &context)
{
    const PageWriter page(context.store, 7);
    page.write(0, context.G.text(4));
    page.writeGuarded(3, context.G.text(18));
    page.writeGuarded(4, context.G.text(2));
}
