// The arithmetic of the settlement papers, to the cent: each paper's figures against the
// accounting, its net proceeds against its settlement and the payments it ticks, and the
// allocations and the shares of the persons against the net. The figures are read as the papers
// print them, so an override or an unticked payment that breaks a sum is caught. A figure that
// does not read as an amount is left to the rule of unreadable entries.

#include "amountlines.h"
#include "answers/answernames.h"
#include "documents/printplan.h"
#include "reviewcontext.h"
#include "reviewrules.h"

#include <QStringList>

#include <cmath>

namespace Tolvane5 {

namespace {

// A payment out of the settlement, as a paper prints it, and the accounting totals it carries.
// A payment the paper has no line for has no page: the accounting may still deduct it.
struct PaymentLine
{
    // Where the paper prints the payment: its page, the box that ticks it and the answer with its
    // amount, as the initializers below give them. kNoLine is used for a payment the paper cannot
    // show.
    AmountLine line;
    // The line is compared with TotalOf over both slots; a second total appears only where the
    // paper prints two accounting figures as one amount.
    std::array<Total, 2> totals; // unused: nullptr
    // What the finding calls the payment.
    const char16_t *what;
};

// A paper's settlement, the payments it ticks and the net proceeds it gives.
struct NetProceedsLines
{
    const char16_t *paper;
    // The settlement as the paper prints it, and the TAnswer member holding the accounting total
    // it must equal.
    AmountLine gross;
    Total grossTotal;
    // The payments in the order a finding lists the unticked and lineless ones.
    std::span<const PaymentLine> payments;
    // On forms 22.0 and 22.5 the net proceeds are on the page after the settlement.
    AmountLine net;
};

using T = TAnswer;

// Attorney fees and litigation expenses share the AttorneyFeesPaid box, so one tick prints both
// amounts.
const PaymentLine kForm14_0Payments[] = {
    {{1, Page01::FuneralExpensesPaid, Page01::FuneralExpenses}, {&T::TtlFuneralBurial},
        u"funeral and burial expenses"},
    {{1, Page01::FiduciaryFeesPaid, Page01::FiduciaryFees}, {&T::TtlFiduciaryFees},
        u"fiduciary fees"},
    {{1, Page01::AttorneyFeesPaid, Page01::AttorneyFees}, {&T::TtlWDAttorneyFees},
        u"attorney fees"},
    {{1, Page01::AttorneyFeesPaid, Page01::LitigationExpenses}, {&T::TtlWDSuitExpenses},
        u"expenses of litigation"},
    {{1, Page01::MedicalExpensesPaid, Page01::MedicalExpenses}, {&T::TtlHospMedExps},
        u"hospital and medical expenses"},
    {{1, Page01::SubrogationPaid, Page01::Subrogation}, {&T::TtlSubrogation},
        u"subrogation and liens"},
};
// The approved payments of form 14.2; fees and litigation expenses share one approval box.
const PaymentLine kForm14_2Payments[] = {
    {{4, Page04::FuneralExpensesApproved, Page04::FuneralExpenses}, {&T::TtlFuneralBurial},
        u"funeral and burial expenses"},
    {{4, Page04::FiduciaryFeesApproved, Page04::FiduciaryFees}, {&T::TtlFiduciaryFees},
        u"fiduciary fees"},
    {{4, Page04::FeesAndExpensesApproved, Page04::AttorneyFees}, {&T::TtlWDAttorneyFees},
        u"attorney fees"},
    {{4, Page04::FeesAndExpensesApproved, Page04::LitigationExpenses}, {&T::TtlWDSuitExpenses},
        u"expenses of litigation"},
    {{4, Page04::MedicalExpensesApproved, Page04::MedicalExpenses}, {&T::TtlHospMedExps},
        u"hospital and medical expenses"},
    {{4, Page04::SubrogationApproved, Page04::Subrogation}, {&T::TtlSubrogation},
        u"subrogation and liens"},
};
// Medical and other expenses print as one amount here, so the line is checked against both
// accounting totals; loss of services is on page 9.
const PaymentLine kForm22_0Payments[] = {
    {{8, Page08::MedicalExpensesPaid, Page08::MedicalAndOtherExpenses},
        {&T::TtlMedical, &T::TtlOther}, u"medical and other expenses"},
    {{8, Page08::AttorneyFeesPaid, Page08::AttorneyFees}, {&T::TtlMCAttorneyFees},
        u"attorney fees"},
    {{8, Page08::AttorneyFeesPaid, Page08::LitigationExpenses}, {&T::TtlMCSuitExpenses},
        u"expenses of litigation"},
    {{9, Page09::LossOfServiceSettled, Page09::LossOfService}, {&T::TtlLossOfService},
        u"loss of services"},
};
// Other expenses have no line on form 22.2. NetProceedsAddUp names them as deducted without a
// line, when their accounting total is not zero.
const PaymentLine kForm22_2Payments[] = {
    {{11, Page11::MedicalExpensesApproved, Page11::MedicalExpenses}, {&T::TtlMedical},
        u"medical expenses"},
    {{11, Page11::FeesAndExpensesApproved, Page11::LitigationExpenses}, {&T::TtlMCSuitExpenses},
        u"expenses of litigation"},
    {{11, Page11::FeesAndExpensesApproved, Page11::AttorneyFees}, {&T::TtlMCAttorneyFees},
        u"attorney fees"},
    {{11, Page11::LossOfServiceApproved, Page11::LossOfService}, {&T::TtlLossOfService},
        u"loss of services"},
    {kNoLine, {&T::TtlOther}, u"other expenses"},
};
// Loss of services has no line on form 22.5.
const PaymentLine kForm22_5Payments[] = {
    {{33, Page33::MedicalExpensesPaid, Page33::MedicalAndOtherExpenses},
        {&T::TtlMedical, &T::TtlOther}, u"medical and other expenses"},
    {{33, Page33::AttorneyFeesPaid, Page33::AttorneyFees}, {&T::TtlMCAttorneyFees},
        u"attorney fees"},
    {{33, Page33::AttorneyFeesPaid, Page33::LitigationExpenses}, {&T::TtlMCSuitExpenses},
        u"expenses of litigation"},
    {kNoLine, {&T::TtlLossOfService}, u"loss of services"},
};
// Two payments without a line; each is named only when its accounting total is not zero.
const PaymentLine kForm22_6Payments[] = {
    {{35, Page35::MedicalExpensesApproved, Page35::MedicalExpenses}, {&T::TtlMedical},
        u"medical expenses"},
    {{35, Page35::FeesAndExpensesApproved, Page35::LitigationExpenses}, {&T::TtlMCSuitExpenses},
        u"expenses of litigation"},
    {{35, Page35::FeesAndExpensesApproved, Page35::AttorneyFees}, {&T::TtlMCAttorneyFees},
        u"attorney fees"},
    {kNoLine, {&T::TtlOther}, u"other expenses"},
    {kNoLine, {&T::TtlLossOfService}, u"loss of services"},
};

// One entry per settlement paper; the rules take the entries of the paper under review from this
// table.
const NetProceedsLines kNetProceeds[] = {
    {u"cbx14_0", {1, Page01::SettledForTotal, Page01::TotalSettlement}, &T::TtlWDSettlement,
        kForm14_0Payments, {1, Page01::ProceedsAllocated, Page01::NetProceeds}},
    {u"cbx14_2", {4, Page04::SettlementApproved, Page04::Settlement}, &T::TtlWDSettlement,
        kForm14_2Payments, {4, Page04::ProceedsAllocated, Page04::NetProceeds}},
    {u"cbx22_0", {8, Page08::ApprovalAsked, Page08::SettlementToApprove}, &T::TtlMCSettlement,
        kForm22_0Payments, {9, Page09::NetProceedsStated, Page09::NetProceeds}},
    {u"cbx22_2", {11, Page11::SettlementApproved, Page11::Settlement}, &T::TtlMCSettlement,
        kForm22_2Payments, {11, Page11::NetProceedsHeld, Page11::NetProceeds}},
    {u"cbx22_5", {33, Page33::ApprovalAsked, Page33::SettlementToApprove}, &T::TtlMCSettlement,
        kForm22_5Payments, {34, Page34::NetProceedsStated, Page34::NetProceeds}},
    {u"cbx22_6", {35, Page35::SettlementApproved, Page35::Settlement}, &T::TtlMCSettlement,
        kForm22_6Payments, {35, Page35::NetProceedsHeld, Page35::NetProceeds}},
};

// Amounts beside the settlement and the payments that repeat a figure of the accounting.
struct AccountingLine
{
    const char16_t *paper;
    AmountLine line;
    Total total;
    const char16_t *what;
};
// Lines that repeat an accounting figure but do not enter the net arithmetic: the fair and
// accepted amounts of 14.0, the expenses of 14.3, and the offers of 22.0 and 22.5.
const AccountingLine kAccountingLines[] = {
    {u"cbx14_0", {1, Page01::SettlementFair, Page01::FairAmount}, &T::TtlWDSettlement,
        u"the settlement found fair"},
    {u"cbx14_0", {1, Page01::AuthorityAsked, Page01::AcceptedAmount}, &T::TtlWDSettlement,
        u"the settlement to be accepted"},
    {u"cbx14_3", {6, Page06::MedicalExpensesPaid, Page06::MedicalExpenses}, &T::TtlHospMedExps,
        u"hospital and medical expenses"},
    {u"cbx14_3", {6, Page06::SubrogationPaid, Page06::Subrogation}, &T::TtlSubrogation,
        u"subrogation and liens"},
    {u"cbx22_0", {8, Page08::OfferMade, Page08::OfferAmount}, &T::TtlMCSettlement, u"the offer"},
    {u"cbx22_5", {33, Page33::OfferMade, Page33::OfferAmount}, &T::TtlMCSettlement, u"the offer"},
};

// A paper's net proceeds and their allocation between the two claims.
struct Allocation
{
    const char16_t *paper;
    // The page holds all four answers. tick is the box that must be ticked for the rule to run,
    // and the rest are answer indexes on that page.
    int page;
    int tick;
    int net;
    int wrongfulDeath;
    int survival;
};
// Only forms 14.0 and 14.2 split their net between the two claims.
const Allocation kAllocations[] = {
    {u"cbx14_0", 1, Page01::ProceedsAllocated, Page01::NetProceeds, Page01::WrongfulDeathAllocation,
        Page01::SurvivalAllocation},
    {u"cbx14_2", 4, Page04::ProceedsAllocated, Page04::NetProceeds, Page04::WrongfulDeathAllocation,
        Page04::SurvivalAllocation},
};

// The persons a paper lists with their shares, and the figure their shares must make.
struct Shares
{
    const char16_t *paper;
    // The kin-worksheet column whose X puts a person on this list.
    int markColumn;
    AmountLine total;
    const char16_t *persons;
    const char16_t *totalWhat;
};
// Form 14.0 has two lists, each checked against its own allocation.
const Shares kShares[] = {
    {u"cbx14_0", KinColumn::Form14_0Kin,
        {1, Page01::ProceedsAllocated, Page01::WrongfulDeathAllocation}, u"next of kin",
        u"the allocation to the wrongful death claim"},
    {u"cbx14_0", KinColumn::Form14_0Survivor,
        {1, Page01::ProceedsAllocated, Page01::SurvivalAllocation}, u"survival claimants",
        u"the allocation to the survival claim"},
    {u"cbx14_2", KinColumn::Form14_2,
        {4, Page04::ProceedsAllocated, Page04::WrongfulDeathAllocation}, u"beneficiaries",
        u"the allocation to the wrongful death claim"},
    {u"cbx14_3", KinColumn::Form14_3, {6, -1, Page06::WrongfulDeathDistributed}, u"beneficiaries",
        u"the total distributed to the wrongful death beneficiaries"},
};

// Skips a line that does not print and an amount that does not read. Otherwise any difference,
// even one cent, is a Must finding placed at the paper's amount.
void checkAccountingLine(ReviewContext &context, const PrintBox &paper, const AmountLine &line,
    const std::array<Total, 2> &totals, const QString &what)
{
    if (!IsPrinted(context, line))
        return;
    const std::optional<Cents> amount = AmountOf(context, line);
    const Cents accounting = TotalOf(context, totals);
    if (!amount || *amount == accounting)
        return;
    context.add(Severity::Must, paper, AnswerPlace(line),
        QStringLiteral("%1 gives %2 as %3; the accounting worksheet makes it %4.")
            .arg(PaperTitle(paper, Capital::Yes), what, Dollars(*amount), Dollars(accounting)));
}

} // namespace

// Checks the settlement and every payment of the paper's net-proceeds entries, then its extra
// accounting lines. Each printed line is checked on its own, so one paper can give several
// findings.
void SettlementAgreesWithAccounting(ReviewContext &context, const PrintBox &paper)
{
    for (const NetProceedsLines *lines : EntriesOf<NetProceedsLines>(kNetProceeds, paper)) {
        checkAccountingLine(
            context, paper, lines->gross, {lines->grossTotal}, QStringLiteral("the settlement"));
        for (const PaymentLine &payment : lines->payments)
            checkAccountingLine(
                context, paper, payment.line, payment.totals, QString::fromUtf16(payment.what));
    }
    for (const AccountingLine *line : EntriesOf<AccountingLine>(kAccountingLines, paper))
        checkAccountingLine(
            context, paper, line->line, {line->total}, QString::fromUtf16(line->what));
}

void NetProceedsAddUp(ReviewContext &context, const PrintBox &paper)
{
    for (const NetProceedsLines *lines : EntriesOf<NetProceedsLines>(kNetProceeds, paper)) {
        // Without a printed net line there is nothing to check.
        if (!IsPrinted(context, lines->net))
            continue;
        // Without its settlement line the paper's net proceeds rest on the accounting's.
        const std::optional<Cents> gross = IsPrinted(context, lines->gross)
            ? AmountOf(context, lines->gross)
            : std::optional<Cents>(ToCents(context.store.*lines->grossTotal));
        const std::optional<Cents> net = AmountOf(context, lines->net);
        // An unreadable settlement or net ends the check for this entry.
        if (!gross || !net)
            continue;
        Cents paid = 0;
        QStringList unticked;
        QStringList noLineFor;
        const PaymentLine *firstUnticked = nullptr;
        bool readable = true;
        // Printed payments are summed as printed, overrides included, and one unreadable amount
        // skips the entry after the loop. A payment that does not print is only gathered for the
        // sentence, and only when the accounting has a non-zero total for it.
        for (const PaymentLine &payment : lines->payments) {
            if (IsPrinted(context, payment.line)) {
                const std::optional<Cents> amount = AmountOf(context, payment.line);
                readable = readable && amount;
                paid += amount.value_or(0);
                continue;
            }
            const Cents accounting = TotalOf(context, payment.totals);
            if (accounting == 0)
                continue;
            const QString item = QStringLiteral("%1 of %2")
                                     .arg(QString::fromUtf16(payment.what), Dollars(accounting));
            // A negative page marks kNoLine, a payment the paper has no line for; a payment with a
            // line that does not print was left unticked.
            if (payment.line.page < 0) {
                noLineFor.append(item);
            } else {
                unticked.append(item);
                if (!firstUnticked)
                    firstUnticked = &payment;
            }
        }
        // Example: a settlement of 100,000.00 with ticked payments of 30,000.00 and 5,000.00 makes
        // paid 35,000.00, so the net must be 65,000.00. A net of 60,000.00 gives a finding, with
        // any unticked or lineless payments appended to it.
        if (!readable || *gross - paid == *net)
            continue;
        QString sentence = QStringLiteral("%1 gives net proceeds of %2, but its settlement of %3 "
                                          "less the payments it ticks (%4) leaves %5")
                               .arg(PaperTitle(paper, Capital::Yes), Dollars(*net), Dollars(*gross),
                                   Dollars(paid), Dollars(*gross - paid));
        if (!unticked.isEmpty())
            sentence += QStringLiteral("; the accounting also pays %1, which it does not tick")
                            .arg(unticked.join(QStringLiteral(" and ")));
        if (!noLineFor.isEmpty())
            sentence += QStringLiteral("; the accounting also deducts %1, for which it has no line")
                            .arg(noLineFor.join(QStringLiteral(" and ")));
        // The finding points at the box of the first unticked payment when there is one, and
        // otherwise at the net.
        context.add(Severity::Must, paper,
            firstUnticked ? BoxPlace(firstUnticked->line) : AnswerPlace(lines->net),
            sentence + u'.');
    }
}

void AllocationsMakeTheNet(ReviewContext &context, const PrintBox &paper)
{
    for (const Allocation *allocation : EntriesOf<Allocation>(kAllocations, paper)) {
        // The allocation is checked only when its box is ticked, and copy 0 of the page is read.
        if (!context.ticked(allocation->page, allocation->tick))
            continue;
        const std::optional<Cents> net = ReadCents(context.text(allocation->page, allocation->net));
        const std::optional<Cents> wrongfulDeath
            = ReadCents(context.text(allocation->page, allocation->wrongfulDeath));
        const std::optional<Cents> survival
            = ReadCents(context.text(allocation->page, allocation->survival));
        // If any of the three figures does not read, the check is skipped; equal sums pass.
        if (!net || !wrongfulDeath || !survival || *wrongfulDeath + *survival == *net)
            continue;
        // Positive when the net exceeds the two allocations. With a net of 90,000.00, 60,000.00
        // and 20,000.00 leave 10,000.00, reported as left unallocated. With 75,000.00 and
        // 20,000.00 the difference is -5,000.00, reported as 5,000.00 more than there is.
        const Cents difference = *net - *wrongfulDeath - *survival;
        context.add(Severity::Must, paper,
            FindingPlace::answer(allocation->page, 0, allocation->wrongfulDeath),
            QStringLiteral("%1 allocates %2 to the wrongful death claim and %3 to the survival "
                           "claim, together %4, but its net proceeds are %5: %6 %7.")
                .arg(PaperTitle(paper, Capital::Yes), Dollars(*wrongfulDeath), Dollars(*survival),
                    Dollars(*wrongfulDeath + *survival), Dollars(*net),
                    Dollars(std::abs(difference)),
                    difference > 0 ? QStringLiteral("is left unallocated")
                                   : QStringLiteral("more is allocated than there is")));
    }
}

void SharesMakeTheAllocation(ReviewContext &context, const PrintBox &paper)
{
    const WorksheetGrid &kin = context.grids.KSchedList;
    for (const Shares *shares : EntriesOf<Shares>(kShares, paper)) {
        // Only a printed total whose amount reads can be compared.
        if (!IsPrinted(context, shares->total))
            continue;
        const std::optional<Cents> total = AmountOf(context, shares->total);
        if (!total)
            continue;
        Cents sum = 0;
        bool readable = true;
        int differentlyMarked = -1; // a next of kin this list leaves out, or a person it adds
        // Rows are scanned in order, so the first differing row is the one named.
        for (int row = 0; row < kin.rowCount(); ++row) {
            const bool listed = kin.cell(shares->markColumn, row) == u"X";
            const bool nextOfKin = kin.cell(KinColumn::Form14_0Kin, row) == u"X";
            // Every list except the survival claimants is expected to hold exactly the next of kin
            // of form 14.0. For the 14.0 kin list itself, listed always equals nextOfKin, so that
            // list never sets a row.
            if (shares->markColumn != KinColumn::Form14_0Survivor && listed != nextOfKin
                && differentlyMarked < 0)
                differentlyMarked = row;
            if (!listed)
                continue;
            // Only listed rows add shares. A blank share adds 0 and still counts as readable,
            // while one unreadable share skips the rule for this list.
            const CellValue &share = context.cell(WorksheetKind::Kin, KinColumn::Amount, row);
            readable = readable && share.readable;
            sum += share.cents;
        }
        if (!readable || sum == *total)
            continue;
        QString sentence
            = QStringLiteral("The shares of the %1 that %2 lists add up to %3, but "
                             "%4 is %5")
                  .arg(QString::fromUtf16(shares->persons), PaperTitle(paper), Dollars(sum),
                      QString::fromUtf16(shares->totalWhat), Dollars(*total));
        FindingPlace place = AnswerPlace(shares->total);
        // When someone is listed differently from form 14.0, the sentence names them and the
        // finding moves to their mark cell on the kin worksheet.
        if (differentlyMarked >= 0) {
            const bool listed = kin.cell(shares->markColumn, differentlyMarked) == u"X";
            sentence += QStringLiteral("; %1 is %2 on it but %3 a next of kin on form 14.0")
                            .arg(PersonName(kin, differentlyMarked),
                                listed ? QStringLiteral("listed") : QStringLiteral("not listed"),
                                listed ? QStringLiteral("not") : QStringLiteral("is"));
            place = FindingPlace::cell(WorksheetKind::Kin, differentlyMarked, shares->markColumn);
        }
        context.add(Severity::Must, paper, place, sentence + u'.');
    }
}

void ReportBalanceIsDistributed(ReviewContext &context, const PrintBox &paper)
{
    // Form 14.3: what remains of the amount received after its payments, less the hospital and
    // medical expenses and the liens paid out of that balance, is what the beneficiaries get.
    if (!IsPaper(paper, u"cbx14_3"))
        return;
    // Balance and distribution are read from page 6, copy 0. If either fails, readable is false,
    // and the test below returns before dereferencing them.
    const std::optional<Cents> balance = ReadCents(context.text(6, Page06::Balance));
    const std::optional<Cents> distributed
        = ReadCents(context.text(6, Page06::WrongfulDeathDistributed));
    Cents paidFromBalance = 0;
    bool readable = balance && distributed;
    // Only the ticked medical and lien payments come out of the balance. A balance of 50,000.00
    // with 8,000.00 of medical ticked and the liens unticked leaves 42,000.00, which must equal
    // the distributed figure.
    for (const AmountLine &line :
        {AmountLine {6, Page06::MedicalExpensesPaid, Page06::MedicalExpenses},
            AmountLine {6, Page06::SubrogationPaid, Page06::Subrogation}}) {
        if (!IsPrinted(context, line))
            continue;
        const std::optional<Cents> amount = AmountOf(context, line);
        readable = readable && amount;
        paidFromBalance += amount.value_or(0);
    }
    if (!readable || *balance - paidFromBalance == *distributed)
        return;
    // The middle clause appears only when something was paid from the balance, so the sentence
    // never restates the balance as a remainder.
    const QString left = paidFromBalance == 0
        ? QString()
        : QStringLiteral(", and %1 of it after the hospital, medical and lien payments it ticks")
              .arg(Dollars(*balance - paidFromBalance));
    context.add(Severity::Must, paper, FindingPlace::answer(6, 0, Page06::WrongfulDeathDistributed),
        QStringLiteral("Form 14.3 leaves a balance of %1%2, but it distributes %3 to the wrongful "
                       "death beneficiaries.")
            .arg(Dollars(*balance), left, Dollars(*distributed)));
}

} // namespace Tolvane5
