// Form 14.2 back: the signers, and the texts that go with the three optional findings.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

void CalcForm14_2B(CalcContext &context)
{
    const PageWriter page(context.store, 5);
    const AnswerList &g = context.G;
    page.write(0, g.text(4));
    // Each finding's text is the user's while its box is ticked and goes when it is not.
    for (const int check : {1, 3, 5}) {
        if (!page.isChecked(check))
            page.write(check + 1, QString());
    }
    page.write(11, g.text(14));
    page.write(12, g.text(18));
    page.writeGuarded(13, g.text(2));
}
