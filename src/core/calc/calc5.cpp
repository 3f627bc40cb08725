// Form 14.2 back: the signers, and the texts that go with the three optional findings.

#include "calccontext.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

namespace {

// Each finding's box and its text.
constexpr std::pair<int, int> kFindings[] = {
    {Page05::MinorSharesOrdered, Page05::MinorSharesHeld},
    {Page05::ReportTimeSet, Page05::ReportTime},
    {Page05::FurtherOrdersMade, Page05::FurtherOrders},
};

} // namespace

void CalcForm14_2B(CalcContext &context)
{
    const PageWriter page(context.store, 5);
    const AnswerList &g = context.G;
    page.write(Page05::MatterHeading, g.text(Page00::CaptionMatter));
    // Each finding's text is the user's while its box is ticked and goes when it is not.
    for (const auto &[box, text] : kFindings) {
        if (!page.isChecked(box))
            page.write(text, QString());
    }
    page.write(Page05::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page05::AttorneyRegistration, g.text(Page00::AttorneyRegistration));
    page.writeGuarded(Page05::ProbateJudge, g.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
