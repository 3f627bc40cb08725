#include "stresscase.h"

#include "answers/casedata.h"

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
    g.setText(0, QStringLiteral("Harold J. Whitcombe"));
    g.setText(1, QStringLiteral("2024 ES 00417"));
    g.setText(2, QStringLiteral("Laurel M. Ostrander"));
    g.setText(3, QStringLiteral("Franklin"));
    g.setText(4, QStringLiteral("Estate of Harold J. Whitcombe, Deceased"));
    g.setText(14, QStringLiteral("Nathaniel R. Pryce"));
    g.setText(15, QStringLiteral("250 East Broad Street, Suite 1400"));
    g.setText(16, QStringLiteral("Columbus, Ohio 43215"));
    g.setText(17, QStringLiteral("(614) 555-0142"));
    g.setText(18, QStringLiteral("0071234"));
    g.setText(19, QStringLiteral("Margaret A. Whitcombe"));
    g.setText(20, QStringLiteral("1187 Tamarack Lane"));
    g.setText(21, QStringLiteral("Westerville, Ohio 43081"));
    g.setText(22, QStringLiteral("(614) 555-0199"));
    g.setText(24, QStringLiteral("Daniel H. Whitcombe"));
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
    // The calculation creates and fills the continuation copies the lists need, as it does for
    // a user's case.
    store.Calculate();
}

void BuildStressCase(CaseData &theCase)
{
    BuildScaledCase(theCase, 1700, 1000, 1000);
}
