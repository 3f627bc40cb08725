#include "casefigures.h"

#include "answers/answerstore.h"
#include "worksheets/worksheetschema.h"

#include <span>

namespace Tolvane5 {

namespace {

// The first category of each column is the settlement; the others are deducted from it.
ClaimFigures claimOf(
    const TAnswer &store, std::span<const AccountingCategory> categories, double net)
{
    ClaimFigures claim;
    claim.gross = ToCents(store.*categories.front().total);
    for (const AccountingCategory &category : categories.subspan(1))
        claim.deductions.append(
            {QString::fromUtf16(category.text), ToCents(store.*category.total)});
    claim.net = ToCents(net);
    return claim;
}

} // namespace

CaseFigures FiguresOf(const TAnswer &store)
{
    CaseFigures figures;
    figures.wrongfulDeath = claimOf(store, kWrongfulDeathCategories, store.NetWDProceeds);
    figures.wrongfulDeathAllocation = ToCents(store.WDAllocation);
    figures.survivalAllocation = ToCents(store.SCAllocation);
    figures.allocated = figures.wrongfulDeathAllocation + figures.survivalAllocation;
    figures.unallocated = figures.wrongfulDeath.net - figures.allocated;
    figures.minorsAndWards = claimOf(store, kMinorsCategories, store.NetMCProceeds);
    figures.hours = store.TotalHours;
    figures.timeValue = ToCents(store.TimeServiceTotal);
    return figures;
}

} // namespace Tolvane5
