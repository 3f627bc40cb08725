// Judgment entry for attorney fees.

#include "calccontext.h"
#include "convert/conversions.h"
#include "documents/words.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcEntryAttyFees(CalcContext &context)
{
    const PageWriter page(context.store, 23);
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.write(7, g.text(14));
    page.writeGuarded(9, DollarsInWords(context.store.TimeServiceTotal));
    page.writeGuarded(10, TrimBlanks(Float2Dollar(context.store.TimeServiceTotal)));
    page.writeGuarded(11, UpperAscii(g.text(2)));
}
