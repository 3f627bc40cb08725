// Retainer agreement, page 1: the first-person wording for one client or two.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"
#include "retainerwording.h"

namespace Tolvane5 {

void CalcRetainer_1(CalcContext &context)
{
    const PageWriter page(context.store, 15);
    const AnswerList &g = context.G;
    // The case has two clients when the second client's name is not empty. Each pick below is
    // given the plural wording first and the singular second.
    const RetainerWording wording {!g.text(Page00::SecondClientName).isEmpty()};
    // With two clients the line reads "We, " followed by both names joined by " and ". With one
    // client it reads "I, " followed by the name.
    page.write(Page15::RetainingClients,
        wording.twoClients ? QStringLiteral("We, ") + g.text(Page00::ClientName)
                + QStringLiteral(" and ") + g.text(Page00::SecondClientName)
                           : QStringLiteral("I, ") + g.text(Page00::ClientName));
    page.write(Page15::MeOrUs, wording.pick(u"us", u"me"));
    page.write(Page15::IOrWe, wording.pick(u"we", u"I"));
    page.write(Page15::IOrWeCapital, wording.pick(u"We", u"I"));
    page.write(Page15::MyOrOur, wording.pick(u"our", u"my"));
    page.write(Page15::IAmOrWeAre, wording.pick(u"we are", u"I am"));
    page.write(Page15::AttorneyName, g.text(Page00::AttorneyName));
}

} // namespace Tolvane5
