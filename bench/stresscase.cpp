#include "stresscase.h"

#include "answers/casedata.h"

#include <algorithm>

namespace {

const QString kX = QStringLiteral("X");

void fillKin(WorksheetGrid &kin, int count)
{
    kin.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const QString n = QString::number(row + 1);
        kin.setCell(0, row, QStringLiteral("Beneficiary Number ") + n);
        kin.setCell(1, row, n + QStringLiteral(" Maple Avenue"));
        kin.setCell(2, row, QStringLiteral("Columbus, OH 43215"));
        kin.setCell(3, row, QStringLiteral("Cousin"));
        kin.setCell(4, row, QStringLiteral("04/12/1971"));
        for (int mark : {5, 6, 7, 8, 9, 11})
            kin.setCell(mark, row, kX);
        kin.setCell(10, row, QStringLiteral("14.0K 14.0S 14.1 14.2 14.3"));
        kin.setCell(12, row, QStringLiteral("$1,250.00"));
    }
}

void fillAccounting(WorksheetGrid &accounting, int count)
{
    static const QString wrongfulDeath[] = {
        QStringLiteral("Gross Settlement"),
        QStringLiteral("Suit Expenses"),
        QStringLiteral("Attorney Fees"),
        QStringLiteral("Funeral/Burial Exps"),
        QStringLiteral("Fiduciary Fees"),
        QStringLiteral("Hosp/Med Exps"),
        QStringLiteral("Subrogation"),
    };
    static const QString minors[] = {
        QStringLiteral("Settlement Offer"),
        QStringLiteral("Medical Expenses"),
        QStringLiteral("Suit Expenses"),
        QStringLiteral("Attorney Fees"),
        QStringLiteral("Loss of Service"),
        QStringLiteral("Other Expenses"),
    };
    accounting.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        accounting.setCell(0, row,
            QStringLiteral("Riverside Methodist Hospital, emergency care | "
                           "Account %1, dates of service 03/02/2024 to "
                           "03/19/2024 | Balance after insurance adjustments")
                .arg(row + 1));
        accounting.setCell(1, row, wrongfulDeath[row % 7]);
        accounting.setCell(2, row, minors[row % 6]);
        accounting.setCell(3, row, QStringLiteral("$%1.25").arg(1000 + row));
    }
}

void fillTime(WorksheetGrid &time, int count)
{
    time.setRowCount(count);
    for (int row = 0; row < count; ++row) {
        time.setCell(0, row,
            QStringLiteral("Telephone conference with the insurer's adjuster "
                           "about the settlement offer"));
        time.setCell(1, row, QStringLiteral("05/%1/2024").arg(row % 28 + 1));
        time.setCell(2, row, QStringLiteral("1.50"));
        time.setCell(3, row, QStringLiteral("$250.00"));
    }
}

void fillGeneralInformation(TAnswer &store)
{
    const AnswerList g = store.Page(0, 0);
    g.setText(0, QStringLiteral("Estate of Harold J. Whitcombe, Deceased"));
    g.setText(1, QStringLiteral("2024 ES 00417"));
    g.setText(3, QStringLiteral("Franklin"));
}

// Copies in use of a list form, as its page counter gives them.
int pagesFor(int listed, int firstPage, int perCopy, int whenFirstHoldsAll, int extraFirst)
{
    if (listed <= firstPage)
        return whenFirstHoldsAll;
    return extraFirst + (listed - (extraFirst ? firstPage : 0) + perCopy - 1) / perCopy;
}

// The copies a calculation fills for such a case, each with the persons it lists.
void fillCopies(TAnswer &store, int page, int copies, int keptInFile)
{
    copies = std::min(copies, LastCopy);
    store.PgCt(page) = std::min(keptInFile, LastCopy);
    for (int copy = 0; copy < copies; ++copy) {
        const AnswerList answers = store.Page(page, copy);
        for (int i = 4; i < answers.count(); ++i)
            answers.setText(i, QStringLiteral("Beneficiary Number %1").arg(copy * 20 + i));
    }
}

} // namespace

void BuildScaledCase(CaseData &theCase, int kin, int accountingRows, int timeRows)
{
    theCase.renew();
    Worksheets &grids = theCase.worksheets();
    fillKin(grids.KSchedList, kin);
    fillAccounting(grids.ASchedList, accountingRows);
    fillTime(grids.TSchedList, timeRows);
    TAnswer &store = theCase.store();
    fillGeneralInformation(store);

    const int form14_0a = kin <= 2 ? 0 : (kin - 2 + 17) / 18;
    const int form14_1 = pagesFor(kin, 34, 34, 1, 0);
    const int form14_2 = pagesFor(kin, 5, 18, 1, 1);
    const int form14_3 = pagesFor(kin, 7, 39, 1, 1);
    // Three lines per description, two thirds of the rows on each schedule.
    const int scheduleLines = accountingRows * 2 / 6 * 3;
    const int schedulePages = std::max(1, (scheduleLines + 36) / 37);
    fillCopies(store, 18, form14_0a, form14_0a);
    fillCopies(store, 19, form14_0a, form14_0a);
    fillCopies(store, 3, form14_1, form14_1);
    fillCopies(store, 4, form14_2, form14_2);
    fillCopies(store, 6, form14_3, form14_3 - 1);
    fillCopies(store, 10, form14_1, form14_1 - 1);
    fillCopies(store, 14, schedulePages, schedulePages - 1);
    fillCopies(store, 17, schedulePages, schedulePages - 1);
}

void BuildStressCase(CaseData &theCase)
{
    BuildScaledCase(theCase, 1700, 1000, 1000);
}
