/*
 * Fills a store with a fixed case by writing straight into it: copy and page counts, answers with
 * and without the override flag, and rows of the three worksheet grids. setAnswer writes each
 * answer and fillGrid each grid. The names option only swaps the two names that recur in answers
 * and grids between a set inside Windows-1252 and one outside it.
 */
#include "richcase.h"

#include "answers/answerstore.h"
#include "worksheets/worksheets.h"

#include <QStringList>

namespace Tolvane5 {

namespace {

// Writes the flag on every call, so an answer given without one ends up not overridden even if it
// was before.
void setAnswer(
    TAnswer &store, int page, int copy, int index, const QString &text, bool overridden = false)
{
    const AnswerList answers = store.Page(page, copy);
    answers.setText(index, text);
    answers.setOvRide(index, overridden);
}

void fillGrid(WorksheetGrid &grid, const QList<QStringList> &rows)
{
    // Sizes the grid to the list first so every row written exists; cells past a row's list are
    // not written.
    grid.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column)
            grid.setCell(column, row, rows.at(row).at(column));
    }
}

} // namespace

void BuildRichCase(TAnswer &store, RichCaseNames names)
{
    const bool beyond = names == RichCaseNames::BeyondWindows1252;
    const QString survivor = beyond ? QStringLiteral("Łukasz Żółć") : QStringLiteral("Ærø Ñuñez");
    const QString cousin = beyond ? QStringLiteral("王小明") : QStringLiteral("Åsa Østergård");

    store.NoOfForm15_7() = 2;
    store.NoOfForm22_3() = 1;
    store.NoOfCPID() = 3;
    store.NoOfForm14_2() = 3;
    // Several pages get an answer below in the highest copy their count covers, e.g. PgCt(18) = 4
    // with copy 4, the last copy CaseDifference compares for page 18.
    store.PgCt(27) = 2;
    store.PgCt(12) = 1;
    store.PgCt(32) = 3;
    store.PgCt(4) = 2;
    store.PgCt(6) = 1;
    store.PgCt(18) = 4;
    store.PgCt(31) = -1;
    store.PgCt(37) = -1;

    // Page 0 gathers the awkward texts: non-ASCII, padded or blank-only values, an override with
    // no text, a number-like text and pipe-separated lines.
    setAnswer(store, 0, 0, 0, QStringLiteral("Estate of Zoë Müller"));
    setAnswer(store, 0, 0, 1, QStringLiteral("  blanks at both ends  "));
    setAnswer(store, 0, 0, 2, QStringLiteral("€ 1,234.56"), true);
    setAnswer(store, 0, 0, 3, QStringLiteral("First line | Second line | "));
    setAnswer(store, 0, 0, 4, survivor);
    setAnswer(store, 0, 0, 5, cousin, true);
    setAnswer(store, 0, 0, 6, QStringLiteral("   "));
    setAnswer(store, 0, 0, 7, QString(), true); // an override without a text
    setAnswer(store, 0, 0, 8, QStringLiteral("12")); // a text that looks like a number
    setAnswer(store, 0, 0, 9, QStringLiteral("***** Page 1; Cont 0"));
    setAnswer(store, 0, 0, 50, QStringLiteral("last answer of page 0"), true);
    setAnswer(store, 4, 0, 19, QStringLiteral("Front copy 0"));
    setAnswer(store, 4, 2, 125, QStringLiteral("last answer of page 4 copy 2"), true);
    setAnswer(store, 12, 1, 5, QStringLiteral("Deposit at First Ohio Bank"));
    setAnswer(store, 18, 4, 6, survivor + QStringLiteral(", son"));
    setAnswer(store, 27, 1, 6,
        QStringLiteral("Authority to expend funds for the headstone of the decedent"));
    setAnswer(store, 32, 3, 4, cousin + QStringLiteral(" (minor)"), true);
    setAnswer(store, 39, 0, 200, QStringLiteral("last answer of the last page"));
    // Pages with a negative count are not saved; these answers stay behind.
    setAnswer(store, 31, 0, 0, QStringLiteral("page 31 is not saved"), true);
    setAnswer(store, 37, 5, 3, QStringLiteral("page 37 is not saved"));

    Worksheets &grids = store.worksheets();
    fillGrid(grids.ASchedList,
        {{QStringLiteral("Settlement from insurer"), QStringLiteral("WD"), QString(),
             QStringLiteral("250,000.00")},
            {QStringLiteral("Funeral | and burial"), QStringLiteral("FB"), QString(),
                QStringLiteral("8,500.00")},
            {QStringLiteral(" Paid to ") + survivor + QLatin1Char(' '), QString(),
                QStringLiteral("MC"), QStringLiteral("(1,000.00)")}});
    // Both kin rows have 13 cells; the second leaves columns 0, 3, 6, 9 and 12 empty and then
    // takes the cousin in column 1, so blank cells inside a row are covered too.
    QStringList kinRow1;
    QStringList kinRow2;
    for (int column = 0; column < 13; ++column) {
        kinRow1.append(QStringLiteral("k1c%1").arg(column));
        kinRow2.append(column % 3 == 0 ? QString() : QStringLiteral("k2c%1").arg(column));
    }
    kinRow1[0] = QStringLiteral("Zoë Müller");
    kinRow2[1] = cousin;
    fillGrid(grids.KSchedList, {kinRow1, kinRow2});
    fillGrid(grids.TSchedList,
        {{QStringLiteral("Conference with client"), QStringLiteral("01/15/2024"),
             QStringLiteral("1.5"), QStringLiteral("150.00")},
            {QStringLiteral("Drafting | review with ") + survivor, QStringLiteral("02/01/2024"),
                QStringLiteral("2.25"), QStringLiteral("175.00")}});
}

} // namespace Tolvane5
