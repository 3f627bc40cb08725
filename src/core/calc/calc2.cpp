// Form 14.0 back: the first two next of kin and survival claimants, and the signers.

#include "pageroutines.h"
#include "personlists.h"

namespace Tolvane5 {

namespace {

// Two kin and two survival claimants fit on the back. The asserts check that each block of slots
// ends on the last answer the page has for it.
constexpr int kPersonsOnBack = 2;
static_assert(
    LastAnswerOfSlots(Page02::Kin1Name, kPersonsOnBack, kPersonWithAmount) == Page02::Kin2Amount);
static_assert(LastAnswerOfSlots(Page02::Survivor1Name, kPersonsOnBack, kPersonWithoutAmount)
    == Page02::Survivor2BirthDate);

} // namespace

void CalcForm14_0B(CalcContext &context)
{
    const PageWriter page(context.store, 2);
    const AnswerList &g = context.G;
    // Both blocks are emptied first, so a shorter list leaves none of the names an earlier, longer
    // list wrote.
    page.clear(Page02::Kin1Name, Page02::Kin2Amount);
    page.clear(Page02::Survivor1Name, Page02::Survivor2BirthDate);
    page.write(Page02::MatterHeading, g.text(Page00::CaptionMatter));

    // The count that WritePersons returns decides the box: X when at least one kin is listed,
    // empty otherwise.
    const int kin = WritePersons(context, page,
        {KinColumn::Form14_0Kin, 0, kPersonsOnBack, Page02::Kin1Name, kPersonWithAmount});
    page.writeGuarded(Page02::KinListed, kin > 0 ? QStringLiteral("X") : QString());
    // The claimants come from their own kin column and have no amount slot.
    const int claimants = WritePersons(context, page,
        {KinColumn::Form14_0Survivor, 0, kPersonsOnBack, Page02::Survivor1Name,
            kPersonWithoutAmount});
    page.writeGuarded(Page02::SurvivorsListed, claimants > 0 ? QStringLiteral("X") : QString());

    page.write(Page02::AttorneyName, g.text(Page00::AttorneyName));
    page.write(Page02::AttorneyRegistration, g.text(Page00::AttorneyRegistration));
    page.write(Page02::Applicants, ClientNames(g));
    page.writeGuarded(Page02::ProbateJudge, g.text(Page00::ProbateJudge));
}

} // namespace Tolvane5
