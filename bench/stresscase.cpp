/*
 * Fills a case with benchmark data: kin, accounting and time worksheets of chosen row counts plus
 * the general information page, then calculates it once. Each filler sizes its grid first, then
 * writes every row with the same texts apart from a row number or a cycling value, so the cost
 * depends on the counts alone. BuildStressCase is the full size of this shape, and BuildScaledCase
 * the same shape at other sizes.
 */
#include "stresscase.h"

#include "answers/answernames.h"
#include "answers/casedata.h"
#include "calc/calculate.h"

namespace Tolvane5 {

namespace {

const QString kX = QStringLiteral("X");

// Each kin row gets a numbered name and address and an X in each of the six form columns listed,
// so each of those forms counts every beneficiary.
void fillKin(WorksheetGrid &kin, int count)
{
    // The row count is set before any cell is written, so each setCell below addresses an existing
    // row; a count of 0 leaves the grid without rows.
    kin.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const QString n = QString::number(row + 1);
        kin.setCell(KinColumn::Name, row, QStringLiteral("Beneficiary Number ") + n);
        kin.setCell(KinColumn::Address, row, n + QStringLiteral(" Maple Avenue"));
        kin.setCell(KinColumn::City, row, QStringLiteral("Columbus, OH 43215"));
        kin.setCell(KinColumn::Relationship, row, QStringLiteral("Cousin"));
        kin.setCell(KinColumn::BirthDate, row, QStringLiteral("04/12/1971"));
        for (int mark : {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor, KinColumn::Form14_1,
                 KinColumn::Form14_2, KinColumn::Form14_3, KinColumn::Form22_1})
            kin.setCell(mark, row, kX);
        kin.setCell(KinColumn::FormsSummary, row, QStringLiteral("14.0K 14.0S 14.1 14.2 14.3"));
        kin.setCell(KinColumn::Amount, row, QStringLiteral("$1,250.00"));
    }
}

void fillAccounting(WorksheetGrid &accounting, int count)
{
    // Every category of each side in turn.
    const auto categoryOf = [](std::span<const AccountingCategory> categories, int row) {
        // The category cycles through its list by row modulo the list's size: with a list of
        // three, row 4 takes the second entry. The two sides cycle independently of each other.
        return QString::fromUtf16(categories[std::size_t(row) % categories.size()].text);
    };
    accounting.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        accounting.setCell(AccountingColumn::Description, row,
            QStringLiteral("Riverside Methodist Hospital, emergency care | "
                           "Account %1, dates of service 03/02/2024 to "
                           "03/19/2024 | Balance after insurance adjustments")
                .arg(row + 1));
        accounting.setCell(AccountingColumn::WrongfulDeathCategory, row,
            categoryOf(kWrongfulDeathCategories, row));
        accounting.setCell(
            AccountingColumn::MinorsCategory, row, categoryOf(kMinorsCategories, row));
        // Amounts differ per row: row 0 is $1000.25 and row 7 is $1007.25.
        accounting.setCell(AccountingColumn::Amount, row, QStringLiteral("$%1.25").arg(1000 + row));
    }
}

void fillTime(WorksheetGrid &time, int count)
{
    time.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        time.setCell(TimeColumn::Description, row,
            QStringLiteral("Telephone conference with the insurer's adjuster "
                           "about the settlement offer"));
        // The day runs from 1 to 28 and then repeats, so row 27 is 05/28/2024 and row 28 is
        // 05/01/2024; every date stays valid in May.
        time.setCell(TimeColumn::Date, row, QStringLiteral("05/%1/2024").arg(row % 28 + 1));
        time.setCell(TimeColumn::Hours, row, QStringLiteral("1.50"));
        time.setCell(TimeColumn::HourlyRate, row, QStringLiteral("$250.00"));
    }
}

void fillGeneralInformation(TAnswer &store)
{
    const AnswerList g = store.Page(0, 0);
    g.setText(Page00::CaptionName, QStringLiteral("Harold J. Whitcombe"));
    g.setText(Page00::CaseNumber, QStringLiteral("2024 ES 00417"));
    g.setText(Page00::ProbateJudge, QStringLiteral("Laurel M. Ostrander"));
    g.setText(Page00::CourtCounty, QStringLiteral("Franklin"));
    g.setText(Page00::CaptionMatter, QStringLiteral("Estate of Harold J. Whitcombe, Deceased"));
    g.setText(Page00::AttorneyName, QStringLiteral("Nathaniel R. Pryce"));
    g.setText(Page00::AttorneyStreet, QStringLiteral("250 East Broad Street, Suite 1400"));
    g.setText(Page00::AttorneyCity, QStringLiteral("Columbus, Ohio 43215"));
    g.setText(Page00::AttorneyPhone, QStringLiteral("(614) 555-0142"));
    g.setText(Page00::AttorneyRegistration, QStringLiteral("0071234"));
    g.setText(Page00::ClientName, QStringLiteral("Margaret A. Whitcombe"));
    g.setText(Page00::ClientStreet, QStringLiteral("1187 Tamarack Lane"));
    g.setText(Page00::ClientCity, QStringLiteral("Westerville, Ohio 43081"));
    g.setText(Page00::ClientPhone, QStringLiteral("(614) 555-0199"));
    g.setText(Page00::SecondClientName, QStringLiteral("Daniel H. Whitcombe"));
}

} // namespace

void BuildScaledCase(CaseData &theCase, int kin, int accountingRows, int timeRows)
{
    // The case is renewed before any filling; the fillers then set each grid's row count outright
    // rather than appending.
    theCase.renew();
    Worksheets &grids = theCase.worksheets();
    fillKin(grids.KSchedList, kin);
    fillAccounting(grids.ASchedList, accountingRows);
    fillTime(grids.TSchedList, timeRows);
    TAnswer &store = theCase.store();
    fillGeneralInformation(store);
    // The calculation creates and fills the continuation copies the lists need, as it does for
    // a user's case.
    Calculate(store);
}

void BuildStressCase(CaseData &theCase)
{
    // 1,700 kin, 1,000 accounting rows and 1,000 time rows. The benchmarks scale these three
    // numbers by a percentage, so 50 gives 850, 500 and 500.
    BuildScaledCase(theCase, 1700, 1000, 1000);
}

} // namespace Tolvane5
