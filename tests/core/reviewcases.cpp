/*
 * Builds sample cases for the review tests and reviews them. Each builder fills the general
 * information, adds accounting, kin and time rows, fills every answer the user must give on its
 * pages through FillNeededAnswers, and then sets particular answers and checks boxes. Those later
 * sets come after the fill, so they overwrite whatever the fill wrote for the same answer.
 * ReviewOf calculates the case and reviews its store against the named papers on kReviewDay.
 * Described turns findings into text, one finding per line.
 */
#include "reviewcases.h"

#include "answers/answernames.h"
#include "documents/printplan.h"
#include "errorrecorder.h"
#include "review/mappedanswers.h"
#include "review/review.h"
#include "review/reviewpapers.h"

namespace Tolvane5 {

namespace {

// Page 0 answers that all three builders share; the client's street and city are the same ones
// addNextOfKin gives each kin row.
void fillGeneralInformation(CalcCase &c)
{
    c.setG(Page00::CaseNumber, QStringLiteral("2025 ES 00101"));
    c.setG(Page00::ProbateJudge, QStringLiteral("Ruth A. Bell"));
    c.setG(Page00::CourtCounty, QStringLiteral("Summit"));
    c.setG(Page00::AttorneyName, QStringLiteral("Paul T. Lane"));
    c.setG(Page00::AttorneyStreet, QStringLiteral("1 Main Street"));
    c.setG(Page00::AttorneyCity, QStringLiteral("Akron, Ohio 44308"));
    c.setG(Page00::AttorneyPhone, QStringLiteral("(330) 555-0100"));
    c.setG(Page00::AttorneyRegistration, QStringLiteral("0012345"));
    c.setG(Page00::ClientStreet, QStringLiteral("9 Oak Street"));
    c.setG(Page00::ClientCity, QStringLiteral("Akron, Ohio 44303"));
}

// Adds a kin row through addKin with the four Form14 columns, then fills that row of KSchedList by
// the index addKin returned. The row at index 0 gets Spouse and a 1960 birth date, and any other
// row gets Son and a 1990 one.
void addNextOfKin(CalcCase &c, const QString &name, const QString &amount)
{
    const int row = c.addKin(name,
        {KinColumn::Form14_0Kin, KinColumn::Form14_1, KinColumn::Form14_2, KinColumn::Form14_3},
        amount);
    WorksheetGrid &kin = c.grids().KSchedList;
    kin.setCell(KinColumn::Address, row, QStringLiteral("9 Oak Street"));
    kin.setCell(KinColumn::City, row, QStringLiteral("Akron, Ohio 44303"));
    kin.setCell(
        KinColumn::Relationship, row, row == 0 ? QStringLiteral("Spouse") : QStringLiteral("Son"));
    kin.setCell(KinColumn::BirthDate, row,
        row == 0 ? QStringLiteral("02/03/1960") : QStringLiteral("04/05/1990"));
}

} // namespace

// Fills only the answers the user gives (FilledBy::User or FilledBy::UserCleared) whose need is
// not Need::No, with one fixed value per kind. Any kind not listed, text among them, gets a
// sentence.
void FillNeededAnswers(CalcCase &c, int page, int copy)
{
    for (const MappedAnswer &answer : MappedAnswerTable(page)) {
        const bool lawyers
            = answer.filledBy == FilledBy::User || answer.filledBy == FilledBy::UserCleared;
        // An answer filled by the program or one not needed keeps what the case holds.
        if (!lawyers || answer.need == Need::No)
            continue;
        switch (answer.kind) {
        case AnswerKind::Date:
            c.set(page, answer.index, QStringLiteral("05/01/2025"), copy);
            break;
        case AnswerKind::Amount:
            c.set(page, answer.index, QStringLiteral("1.00"), copy);
            break;
        case AnswerKind::Percent:
            c.set(page, answer.index, QStringLiteral("0.25"), copy);
            break;
        // Whole and Number answers share the same figure, 14.
        case AnswerKind::Whole:
        case AnswerKind::Number:
            c.set(page, answer.index, QStringLiteral("14"), copy);
            break;
        default:
            c.set(page, answer.index, QStringLiteral("As the court knows"), copy);
        }
    }
}

void BuildWrongfulDeathCase(CalcCase &c)
{
    fillGeneralInformation(c);
    c.setG(Page00::CaptionName, QStringLiteral("Ann Doe"));
    c.setG(Page00::CaptionMatter, QStringLiteral("Estate of Ann Doe, Deceased"));
    c.setG(Page00::DeathDate, QStringLiteral("03/10/2025"));
    c.setG(Page00::InjuryDate, QStringLiteral("03/01/2025"));
    c.setG(Page00::ClientName, QStringLiteral("Bea Doe"));

    // The accounting rows put 100,000.00 - 25,000.00 fee - 5,000.00 funeral = 70,000.00. That
    // equals the two kin amounts, 60,000.00 + 10,000.00. The wrongful death case fills the second
    // text column and leaves the third empty; the other two cases do the reverse.
    c.addAccounting(QStringLiteral("Settlement"), QStringLiteral("Gross Settlement"), {},
        QStringLiteral("100,000.00"));
    c.addAccounting(QStringLiteral("Contingent fee"), QStringLiteral("Attorney Fees"), {},
        QStringLiteral("25,000.00"));
    c.addAccounting(QStringLiteral("Funeral home"), QStringLiteral("Funeral/Burial Exps"), {},
        QStringLiteral("5,000.00"));
    // Bea Doe is added first, so she takes the Spouse row, and Cal Doe takes the Son row.
    addNextOfKin(c, QStringLiteral("Bea Doe"), QStringLiteral("60,000.00"));
    addNextOfKin(c, QStringLiteral("Cal Doe"), QStringLiteral("10,000.00"));
    c.addTime(QStringLiteral("Hearing"), QStringLiteral("05/20/2025"), QStringLiteral("2.00"),
        QStringLiteral("$200.00"));

    for (int page : {1, 2, 4, 5, 6, 7, 15, 16, 22, 23, 25, 26})
        FillNeededAnswers(c, page);
    // Boxes are checked after the fill, so FillNeededAnswers cannot undo them.
    for (int box : {Page01::SettledForTotal, Page01::FuneralExpensesPaid, Page01::AttorneyFeesPaid,
             Page01::ProceedsAllocated})
        c.check(1, box);
    // Set after the fill: these values overwrite the ones FillNeededAnswers wrote for page 1.
    c.set(1, Page01::FeePercentage, QStringLiteral("0.25"));
    c.set(1, Page01::DeathDate, QStringLiteral("03/10/2025"));
    c.set(1, Page01::AppointmentDate, QStringLiteral("04/01/2025"));
    for (int box : {Page04::SettlementApproved, Page04::FuneralExpensesApproved,
             Page04::FeesAndExpensesApproved, Page04::ProceedsAllocated})
        c.check(4, box);
    c.set(15, Page15::IncidentDate, QStringLiteral("03/01/2025"));
    // All three fee answers of page 15 get 0.25.
    for (int fee : {Page15::FeeBeforeSuit, Page15::FeeAfterSuit, Page15::FeeAfterAppeal})
        c.set(15, fee, QStringLiteral("0.25"));
}

void BuildMinorCase(CalcCase &c)
{
    fillGeneralInformation(c);
    c.setG(Page00::CaptionName, QStringLiteral("Eve Roe"));
    c.setG(Page00::CaptionMatter, QStringLiteral("In re: Eve Roe, a Minor"));
    c.setG(Page00::WardName, QStringLiteral("Eve Roe"));
    c.setG(Page00::WardBirthDate, QStringLiteral("06/01/2015"));
    c.setG(Page00::WardStreet, QStringLiteral("9 Oak Street"));
    c.setG(Page00::WardCity, QStringLiteral("Akron, Ohio 44303"));
    c.setG(Page00::MinorAge, QStringLiteral("9"));
    c.setG(Page00::InjuryDate, QStringLiteral("01/15/2025"));
    c.setG(Page00::ClientName, QStringLiteral("Dan Roe"));

    // 20,000.00 - 2,000.00 medical - 5,000.00 fee = 13,000.00, the amount page 12 states as
    // deposited below.
    c.addAccounting(QStringLiteral("Settlement"), {}, QStringLiteral("Settlement Offer"),
        QStringLiteral("20,000.00"));
    c.addAccounting(QStringLiteral("Hospital"), {}, QStringLiteral("Medical Expenses"),
        QStringLiteral("2,000.00"));
    c.addAccounting(QStringLiteral("Contingent fee"), {}, QStringLiteral("Attorney Fees"),
        QStringLiteral("5,000.00"));

    // Written straight into the store before any page is filled.
    c.store().NoOfForm22_3() = 1;
    for (int page : {8, 9, 11, 12, 13, 24})
        FillNeededAnswers(c, page);
    c.set(8, Page08::InjuryDate, QStringLiteral("01/15/2025"));
    c.set(8, Page08::MedicalExpensesPayee, QStringLiteral("Akron Children's Hospital"));
    c.set(8, Page08::FeeArrangement, QStringLiteral("one quarter"));
    c.set(8, Page08::Depository, QStringLiteral("First Bank, Akron"));
    for (int box : {Page08::ApprovalAsked, Page08::MedicalExpensesPaid, Page08::AttorneyFeesPaid})
        c.check(8, box);
    c.set(8, Page08::ReleaseTerms, QStringLiteral("full release"));
    for (int box : {Page09::NetProceedsStated, Page09::GuardianDispensed, Page09::Deposited})
        c.check(9, box);
    for (int box : {Page11::SettlementApproved, Page11::MedicalExpensesApproved,
             Page11::FeesAndExpensesApproved, Page11::NetProceedsHeld, Page11::Deposited})
        c.check(11, box);
    c.set(11, Page11::MedicalExpensesPayee, QStringLiteral("Akron Children's Hospital"));
    // Matches the net of the accounting rows above, 13,000.00.
    c.set(12, Page12::AmountDeposited, QStringLiteral("13,000.00"));
    c.check(13, Page13::Deposited);
}

void BuildAdultWardCase(CalcCase &c)
{
    fillGeneralInformation(c);
    c.setG(Page00::CaptionName, QStringLiteral("Gus Poe"));
    c.setG(Page00::CaptionMatter, QStringLiteral("Guardianship of Gus Poe"));
    c.setG(Page00::WardName, QStringLiteral("Gus Poe"));
    c.setG(Page00::WardBirthDate, QStringLiteral("06/01/1950"));
    c.setG(Page00::WardStreet, QStringLiteral("9 Oak Street"));
    c.setG(Page00::WardCity, QStringLiteral("Akron, Ohio 44303"));
    c.setG(Page00::InjuryDate, QStringLiteral("01/15/2025"));
    c.setG(Page00::ClientName, QStringLiteral("Ida Poe"));

    // 30,000.00 - 10,000.00 fee leaves 20,000.00.
    c.addAccounting(QStringLiteral("Settlement"), {}, QStringLiteral("Settlement Offer"),
        QStringLiteral("30,000.00"));
    c.addAccounting(QStringLiteral("Contingent fee"), {}, QStringLiteral("Attorney Fees"),
        QStringLiteral("10,000.00"));

    // The adult ward case fills only pages 33 to 36.
    for (int page : {33, 34, 35, 36})
        FillNeededAnswers(c, page);
    c.set(33, Page33::InjuryDate, QStringLiteral("01/15/2025"));
    c.set(33, Page33::AppointmentDate, QStringLiteral("04/01/2020"));
    c.set(33, Page33::FeeArrangement, QStringLiteral("one third"));
    c.set(33, Page33::ReleaseTerms, QStringLiteral("full release"));
    for (int box : {Page33::ApprovalAsked, Page33::AttorneyFeesPaid})
        c.check(33, box);
    for (int box : {Page34::NetProceedsStated, Page34::PaidToGuardian})
        c.check(34, box);
    for (int box : {Page35::SettlementApproved, Page35::FeesAndExpensesApproved,
             Page35::NetProceedsHeld, Page35::PaidToGuardian})
        c.check(35, box);
    c.check(36, Page36::PaidToGuardian);
}

QList<const PrintBox *> Papers(const QStringList &names)
{
    // Keeps only the papers from the result of PapersNamed.
    return PapersNamed(names).papers;
}

QList<Finding> ReviewOf(CalcCase &c, const QStringList &papers)
{
    const ErrorRecorder unreadableFigures; // what the review finds, the calculation reports too
    // The review reads the store as the calculation leaves it, so the case is calculated first,
    // while the recorder is alive.
    c.calculate();
    return Review(c.store(), Papers(papers), kReviewDay);
}

QString Described(const Finding &finding)
{
    return FindingLine(finding);
}

QString Described(const QList<Finding> &findings)
{
    // An empty list of findings gives an empty string.
    QStringList lines;
    for (const Finding &finding : findings)
        lines.append(Described(finding));
    return lines.join(u'\n');
}

} // namespace Tolvane5
