// Retainer agreement, page 1: the first-person wording for one client or two.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"
#include "retainerwording.h"

void CalcRetainer_1(CalcContext &context)
{
    const PageWriter page(context.store, 15);
    const AnswerList &g = context.G;
    const RetainerWording wording {!g.text(24).isEmpty()};
    page.write(0,
        wording.twoClients
            ? QStringLiteral("We, ") + g.text(19) + QStringLiteral(" and ") + g.text(24)
            : QStringLiteral("I, ") + g.text(19));
    page.write(2, wording.pick(u"us", u"me"));
    page.write(3, wording.pick(u"we", u"I"));
    page.write(5, wording.pick(u"We", u"I"));
    page.write(7, wording.pick(u"our", u"my"));
    page.write(9, wording.pick(u"we are", u"I am"));
    page.write(1, g.text(14));
}
