#pragma once

namespace Tolvane5 {

class ReviewContext;
struct PrintBox;

// The rules of the review. Each reads the calculated case and adds what it finds to the context.

// Rules the answer maps drive, over every paper under review: the blanks a paper would print
// (blankrules.cpp), the figures and dates it cannot read (entryrules.cpp), the figures the lawyer
// overrode (overriderules.cpp).
void ReviewBlanks(ReviewContext &context);
void ReviewUnreadableEntries(ReviewContext &context);
void ReviewOverrides(ReviewContext &context);

// A rule of one paper, run when the paper is under review.
using PaperRule = void (*)(ReviewContext &context, const PrintBox &paper);

// Arithmetic across the papers, to the cent: the settlement papers (settlementrules.cpp), the
// distribution of a minor's or ward's net proceeds (distributionrules.cpp), the fee (feerules.cpp).
void SettlementAgreesWithAccounting(ReviewContext &context, const PrintBox &paper);
void NetProceedsAddUp(ReviewContext &context, const PrintBox &paper);
void AllocationsMakeTheNet(ReviewContext &context, const PrintBox &paper);
void SharesMakeTheAllocation(ReviewContext &context, const PrintBox &paper);
void ReportBalanceIsDistributed(ReviewContext &context, const PrintBox &paper);
void NetProceedsAreDistributed(ReviewContext &context, const PrintBox &paper);
void NetProceedsHaveOneDestination(ReviewContext &context, const PrintBox &paper);
void DepositsMakeTheDistribution(ReviewContext &context, const PrintBox &paper);
void FeeFollowsPercentage(ReviewContext &context, const PrintBox &paper);
void FeeFollowsRetainer(ReviewContext &context, const PrintBox &paper);
void FeeApplicationFollowsTime(ReviewContext &context, const PrintBox &paper);
void FeeEntryFollowsApplication(ReviewContext &context, const PrintBox &paper);

// The law and the dates (lawrules.cpp).
void MinorsNetNeedsGuardian(ReviewContext &context, const PrintBox &paper);
void MinorIsUnderEighteen(ReviewContext &context, const PrintBox &paper);
void DeathFollowsInjury(ReviewContext &context, const PrintBox &paper);
void DatesAgreeAcrossPapers(ReviewContext &context, const PrintBox &paper);
void NoOneBornAfterTheDeath(ReviewContext &context, const PrintBox &paper);
void PastEventsAreNotInTheFuture(ReviewContext &context, const PrintBox &paper);
void WaiverSignersAreNextOfKin(ReviewContext &context, const PrintBox &paper);
void WaiversCoverEveryNextOfKin(ReviewContext &context, const PrintBox &paper);

} // namespace Tolvane5
