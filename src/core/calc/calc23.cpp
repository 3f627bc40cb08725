// Judgment entry for attorney fees.

#include "calccontext.h"
#include "convert/conversions.h"
#include "documents/words.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

void CalcEntryAttyFees(CalcContext &context)
{
    const PageWriter page(context.store, 23);
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.write(Page23::AttorneyName, g.text(Page00::AttorneyName));
    // The fee in words and figures comes from the same TimeServiceTotal as page 22, and here it is
    // written guarded.
    page.writeGuarded(Page23::FeeWords, DollarsInWords(context.store.TimeServiceTotal));
    page.writeGuarded(Page23::Fee, TrimBlanks(Float2Dollar(context.store.TimeServiceTotal)));
    // The judge's name is written in upper case.
    page.writeGuarded(Page23::ProbateJudge, UpperAscii(g.text(Page00::ProbateJudge)));
}

} // namespace Tolvane5
