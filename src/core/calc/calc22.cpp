// Application for attorney fees: the value of the attorney's time in words and figures.

#include "calccontext.h"
#include "convert/conversions.h"
#include "documents/words.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcApplicationAttyFee(CalcContext &context)
{
    const PageWriter page(context.store, 22);
    const AnswerList &g = context.G;
    const TAnswer &s = context.store;
    page.writeCaption(g);
    page.write(4, g.text(14));
    const QString words = TrimBlanks(DollarsInWords(s.TimeServiceTotal));
    const QString figures = TrimBlanks(Float2Dollar(s.TimeServiceTotal));
    page.write(7, words);
    page.write(8, figures);
    page.write(13, words);
    page.write(14, figures);
    page.write(10, TrimBlanks(Float2Str_8(s.TotalHours)));
    for (int i = 0; i < 5; ++i)
        page.write(15 + i, g.text(14 + i));
}
