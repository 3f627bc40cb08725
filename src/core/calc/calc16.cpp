// Retainer agreement, page 2: the wording for one client or two, and the signers.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"
#include "retainerwording.h"

namespace Tolvane5 {

void CalcRetainer_2(CalcContext &context)
{
    const PageWriter page(context.store, 16);
    const AnswerList &g = context.G;
    // The rule is the same as on retainer page 1: a non-empty second client name means the plural
    // wording, given first to each pick.
    const RetainerWording wording {!g.text(Page00::SecondClientName).isEmpty()};
    page.write(Page16::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page16::IOrWeCapital, wording.pick(u"We", u"I"));
    page.write(Page16::MyOrOur, wording.pick(u"our", u"my"));
    page.write(Page16::MyselfOrOurselves, wording.pick(u"ourselves", u"myself"));
    page.write(Page16::IOrWe, wording.pick(u"we", u"I"));
    page.write(Page16::MeOrUs, wording.pick(u"us", u"me"));
    page.write(Page16::IAmOrWeAre, wording.pick(u"we are", u"I am"));
    // Both signing lines are written guarded. With one client, the second line gets the empty
    // second name.
    page.writeGuarded(Page16::SigningClient, g.text(Page00::ClientName));
    page.writeGuarded(Page16::SecondSigningClient, g.text(Page00::SecondClientName));
}

} // namespace Tolvane5
