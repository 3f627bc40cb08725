// Retainer agreement, page 2: the wording for one client or two, and the signers.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"
#include "retainerwording.h"

void CalcRetainer_2(CalcContext &context)
{
    const PageWriter page(context.store, 16);
    const AnswerList &g = context.G;
    const RetainerWording wording {!g.text(24).isEmpty()};
    page.write(1, g.text(14));
    page.write(0, wording.pick(u"We", u"I"));
    page.write(10, wording.pick(u"our", u"my"));
    page.write(2, wording.pick(u"ourselves", u"myself"));
    page.write(3, wording.pick(u"we", u"I"));
    page.write(4, wording.pick(u"us", u"me"));
    page.write(5, wording.pick(u"we are", u"I am"));
    page.writeGuarded(11, g.text(19));
    page.writeGuarded(12, g.text(24));
}
