// Form 14.01, entry setting hearing.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcForm14_01(CalcContext &context)
{
    const PageWriter page(context.store, 25);
    page.writeCaption(context.G);
    page.writeGuarded(7, UpperAscii(context.G.text(2)));
}
