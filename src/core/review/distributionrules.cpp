// What the papers of a minor's or an adult ward's claim do with the net proceeds, to the cent: the
// reports of distribution distribute all of them, the verifications of deposit add up to what
// was deposited, and the applications and entries say how they are to be held.

#include "amountlines.h"
#include "answers/answernames.h"
#include "documents/printplan.h"
#include "reviewcontext.h"
#include "reviewrules.h"

#include <cmath>

namespace Tolvane5 {

namespace {

// A report of distribution of a minor's or ward's claim: what remains of the net proceeds after
// the distributions it shows.
struct Report
{
    const char16_t *paper;
    int page;
    int net;
    int balance;
};
const Report kReports[] = {
    {u"cbx22_4", 13, Page13::NetProceeds, Page13::Balance},
    {u"cbx22_7", 36, Page36::NetProceeds, Page36::Balance},
};

// The ways a paper offers to hold a minor's or ward's net proceeds; one of them is ticked while
// its gate (a box that orders the net proceeds held, or none) is.
struct Destinations
{
    const char16_t *paper;
    int page;
    int gate; // -1: none
    std::array<int, 4> ways; // unused: -1
};
const Destinations kDestinations[] = {
    {u"cbx22_0", 9, -1,
        {Page09::PaidToGuardian, Page09::DeliveredToParents, Page09::Deposited,
            Page09::HeldOtherwise}},
    {u"cbx22_2", 11, Page11::NetProceedsHeld,
        {Page11::PaidToGuardian, Page11::DeliveredToParents, Page11::Deposited,
            Page11::HeldOtherwise}},
    {u"cbx22_5", 34, -1, {Page34::PaidToGuardian, Page34::Deposited, Page34::HeldOtherwise, -1}},
    {u"cbx22_6", 35, Page35::NetProceedsHeld,
        {Page35::PaidToGuardian, Page35::DepositedInParentsNames, Page35::Deposited,
            Page35::HeldOtherwise}},
};

} // namespace

void NetProceedsAreDistributed(ReviewContext &context, const PrintBox &paper)
{
    for (const Report *report : EntriesOf<Report>(kReports, paper)) {
        const std::optional<Cents> net = ReadCents(context.text(report->page, report->net));
        const std::optional<Cents> balance = ReadCents(context.text(report->page, report->balance));
        if (!net || !balance || *balance == 0)
            continue;
        const QString sentence = *balance > 0
            ? QStringLiteral("%1 leaves %2 of the net proceeds of %3 undistributed.")
            : QStringLiteral("%1 distributes %2 more than the net proceeds of %3.");
        context.add(Severity::Must, paper, FindingPlace::answer(report->page, 0, report->balance),
            sentence.arg(
                PaperTitle(paper, Capital::Yes), Dollars(std::abs(*balance)), Dollars(*net)));
    }
}

void NetProceedsHaveOneDestination(ReviewContext &context, const PrintBox &paper)
{
    for (const Destinations *destinations : EntriesOf<Destinations>(kDestinations, paper)) {
        if (destinations->gate >= 0 && !context.ticked(destinations->page, destinations->gate))
            continue;
        int ticked = 0;
        for (int way : destinations->ways)
            ticked += way >= 0 && context.ticked(destinations->page, way) ? 1 : 0;
        if (ticked == 1)
            continue;
        const FindingPlace place
            = FindingPlace::answer(destinations->page, 0, destinations->ways.front());
        if (ticked == 0)
            context.add(Severity::Must, paper, place,
                QStringLiteral("%1 does not say how the net proceeds are to be held: tick one "
                               "way.")
                    .arg(PaperTitle(paper, Capital::Yes)));
        else
            context.add(Severity::Check, paper, place,
                QStringLiteral("%1 ticks %2 ways to hold the net proceeds; make sure the paper "
                               "says how they are divided.")
                    .arg(PaperTitle(paper, Capital::Yes))
                    .arg(ticked));
    }
}

void DepositsMakeTheDistribution(ReviewContext &context, const PrintBox &paper)
{
    // The verifications of receipt and deposit add up to what the report of distribution says
    // was deposited, or to the net proceeds when no report ticks a deposit.
    Cents deposited = 0;
    for (const PaperCopy &copy : context.copiesOf(paper)) {
        const std::optional<Cents> amount
            = ReadCents(context.text(copy.page, Page12::AmountDeposited, copy.copy));
        if (!amount)
            return;
        deposited += *amount;
    }
    if (context.copiesOf(paper).isEmpty())
        return;
    QString against = QStringLiteral("the net proceeds are");
    std::optional<Cents> expected = ToCents(context.store.NetMCProceeds);
    if (context.ticked(13, Page13::Deposited)) {
        against = QStringLiteral("form 22.4 reports");
        expected = ReadCents(context.text(13, Page13::DepositDistribution));
    } else if (context.ticked(36, Page36::Deposited)) {
        against = QStringLiteral("form 22.7 reports");
        expected = ReadCents(context.text(36, Page36::DepositDistribution));
    }
    if (!expected || *expected == deposited)
        return;
    context.add(Severity::Must, paper, FindingPlace::answer(12, 0, Page12::AmountDeposited),
        QStringLiteral("The deposits that form 22.3 verifies add up to %1, but %2 %3 deposited.")
            .arg(Dollars(deposited), against, Dollars(*expected)));
}

} // namespace Tolvane5
