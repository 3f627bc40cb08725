/*
 * Runs the whole review of a case over the chosen papers, collecting every finding in one
 * ReviewContext. The checks for blank answers and unreadable entries run first. Each paper's own
 * rules then run, in the order the context lists the papers, and the override notes come last.
 * Each paper's rules come from a table keyed by box name, which is turned once into a hash keyed
 * by box pointer; a paper without an entry runs no rules of its own.
 */
#include "review.h"

#include "documents/printplan.h"
#include "reviewcontext.h"
#include "reviewrules.h"

#include <QHash>

#include <span>

namespace Tolvane5 {

namespace {

// The rules of each paper, besides those the answer maps drive for every paper.
const PaperRule kGeneralInformationRules[] = {PastEventsAreNotInTheFuture};
// Papers that take only the future-date rule still need an entry here, or that rule never runs for
// them.
const PaperRule kKinWorksheetRules[] = {PastEventsAreNotInTheFuture};
// Within an array, the rules run in the order written, so their findings are added in that order.
// Rules that appear on several papers, such as NoOneBornAfterTheDeath, report the kin persons only
// at the first of their papers under review.
const PaperRule kForm14_0Rules[] = {SettlementAgreesWithAccounting, NetProceedsAddUp,
    AllocationsMakeTheNet, SharesMakeTheAllocation, FeeFollowsPercentage,
    WaiversCoverEveryNextOfKin, DeathFollowsInjury, DatesAgreeAcrossPapers, NoOneBornAfterTheDeath,
    PastEventsAreNotInTheFuture};
const PaperRule kForm14_1Rules[] = {WaiverSignersAreNextOfKin, PastEventsAreNotInTheFuture};
const PaperRule kForm14_2Rules[]
    = {SettlementAgreesWithAccounting, NetProceedsAddUp, AllocationsMakeTheNet,
        SharesMakeTheAllocation, NoOneBornAfterTheDeath, PastEventsAreNotInTheFuture};
const PaperRule kForm14_3Rules[] = {SettlementAgreesWithAccounting, SharesMakeTheAllocation,
    ReportBalanceIsDistributed, NoOneBornAfterTheDeath, PastEventsAreNotInTheFuture};
const PaperRule kForm15_7Rules[] = {PastEventsAreNotInTheFuture};
const PaperRule kForm22_0Rules[] = {SettlementAgreesWithAccounting, NetProceedsAddUp,
    NetProceedsHaveOneDestination, MinorsNetNeedsGuardian, MinorIsUnderEighteen,
    DatesAgreeAcrossPapers, PastEventsAreNotInTheFuture};
const PaperRule kForm22_1Rules[] = {PastEventsAreNotInTheFuture};
const PaperRule kForm22_2Rules[] = {NetProceedsAddUp, NetProceedsHaveOneDestination};
const PaperRule kForm22_3Rules[] = {DepositsMakeTheDistribution};
const PaperRule kReportRules[] = {NetProceedsAreDistributed};
const PaperRule kForm22_5Rules[] = {SettlementAgreesWithAccounting, NetProceedsAddUp,
    NetProceedsHaveOneDestination, DatesAgreeAcrossPapers, PastEventsAreNotInTheFuture};
const PaperRule kForm22_6Rules[] = {NetProceedsAddUp, NetProceedsHaveOneDestination};
const PaperRule kFeeApplicationRules[] = {FeeApplicationFollowsTime};
const PaperRule kRetainerRules[]
    = {FeeFollowsRetainer, DatesAgreeAcrossPapers, PastEventsAreNotInTheFuture};
const PaperRule kFeeEntryRules[] = {FeeEntryFollowsApplication};
const PaperRule kConfidentialRules[] = {PastEventsAreNotInTheFuture};

// The span refers to one of the static arrays above, so it stays valid for the life of the
// program.
struct PaperRules
{
    const char16_t *paper;
    std::span<const PaperRule> rules;
};
// cbx22_4 and cbx22_7 share kReportRules.
const PaperRules kPaperRules[] = {
    {u"cbxGeneralInformation", kGeneralInformationRules},
    {u"cbxKinWk", kKinWorksheetRules},
    {u"cbx14_0", kForm14_0Rules},
    {u"cbx14_1", kForm14_1Rules},
    {u"cbx14_2", kForm14_2Rules},
    {u"cbx14_3", kForm14_3Rules},
    {u"cbx15_7", kForm15_7Rules},
    {u"cbx22_0", kForm22_0Rules},
    {u"cbx22_1", kForm22_1Rules},
    {u"cbx22_2", kForm22_2Rules},
    {u"cbx22_3", kForm22_3Rules},
    {u"cbx22_4", kReportRules},
    {u"cbx22_5", kForm22_5Rules},
    {u"cbx22_6", kForm22_6Rules},
    {u"cbx22_7", kReportRules},
    {u"cbxApplAttyFees", kFeeApplicationRules},
    {u"cbxRetainer", kRetainerRules},
    {u"cbxJEAttyFees", kFeeEntryRules},
    {u"cbxCPID", kConfidentialRules},
};

// The rules of a paper, found by the box itself: the names are compared once.
std::span<const PaperRule> rulesOf(const PrintBox *paper)
{
    // Built on the first call only, so each box name is looked up once; if two names gave the same
    // box, the later insert would replace the earlier one.
    static const QHash<const PrintBox *, std::span<const PaperRule>> rules = [] {
        QHash<const PrintBox *, std::span<const PaperRule>> byPaper;
        for (const PaperRules &entry : kPaperRules)
            byPaper.insert(FindPrintBox(QString::fromUtf16(entry.paper)), entry.rules);
        return byPaper;
    }();
    // value() returns an empty span for a paper missing from the table, so the loop in Review runs
    // nothing for it.
    return rules.value(paper);
}

} // namespace

QList<Finding> Review(
    const TAnswer &store, const QList<const PrintBox *> &papers, const QDate &today)
{
    ReviewContext context(store, papers, today);
    // These two run across every paper before any paper's own rules, so their findings come first.
    ReviewBlanks(context);
    ReviewUnreadableEntries(context);
    for (const PrintBox *paper : context.papers()) {
        for (PaperRule rule : rulesOf(paper))
            rule(context, *paper);
    }
    // Override notes come from the answer maps of every printed page copy, not from the paper
    // tables, and run last.
    ReviewOverrides(context);
    return context.findings();
}

} // namespace Tolvane5
