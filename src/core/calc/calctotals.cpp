#include "calctotals.h"

#include "answers/layoutfacts.h"
#include "calccontext.h"
#include "convert/conversions.h"
#include "messages/reporterror.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

// One page counter: how many pages a list needs, and the copies of its page that the store keeps.
struct PageCounter
{
    int markColumn; // the kin column counted, or -1 for a schedule
    Schedule schedule; // the schedule whose printed lines are counted
    int firstPageHolds; // persons or lines that need no further page
    int resultWhenFirstHolds; // 0 for continuation-only lists, else 1
    int pagesBefore; // pages that come before the continuation sheets
    int heldBefore; // persons on those pages
    int perPage; // persons or lines per continuation sheet
    quint16 tooManyPagesCode;
    int page;
    bool storeKeepsSpareCopy; // PgCt := pages - 1, else pages
};

constexpr int kLines = kScheduleLinesPerSheet;

// clang-format off
constexpr PageCounter kForm14_0a{KinColumn::Form14_0Kin,      Schedule::Medical, 2,  0, 0, 2, 18, 12010, 18, false};
constexpr PageCounter kForm14_0b{KinColumn::Form14_0Survivor, Schedule::Medical, 2,  0, 0, 2, 18, 12020, 19, false};
constexpr PageCounter kForm14_1 {KinColumn::Form14_1,         Schedule::Medical, 34, 1, 0, 0, 34, 12030, 3,  false};
constexpr PageCounter kForm14_2 {KinColumn::Form14_2,         Schedule::Medical, 5,  1, 1, 5, 18, 12040, 4,  false};
constexpr PageCounter kForm14_3 {KinColumn::Form14_3,         Schedule::Medical, 7,  1, 1, 7, 39, 12050, 6,  true};
constexpr PageCounter kForm22_1 {KinColumn::Form22_1,         Schedule::Medical, 34, 1, 0, 0, 34, 12060, 10, true};
constexpr PageCounter kMedical  {-1,                          Schedule::Medical, kLines, 1, 0, 0, kLines, 12070, 14, true};
constexpr PageCounter kSuit     {-1,                          Schedule::Suit,    kLines, 1, 0, 0, kLines, 12080, 17, true};
// clang-format on

int countPages(CalcContext &context, const PageCounter &counter)
{
    const int n = counter.markColumn >= 0 ? int(context.MarkedKin(counter.markColumn).size())
                                          : context.ScheduleLineCount(counter.schedule);
    if (n <= counter.firstPageHolds)
        return counter.resultWhenFirstHolds;

    const int pages
        = counter.pagesBefore + (n - counter.heldBefore + counter.perPage - 1) / counter.perPage;
    if (pages >= CopyCount) {
        ReportError(counter.tooManyPagesCode);
        return pages;
    }
    TAnswer &store = context.store;
    if (store.PgCt(counter.page) >= pages)
        return pages;
    // A grown list gets fresh copies; the store refuses a hundredth one and ends the run. Copy 0
    // is the form itself and is never made afresh, not even when a client file said the page
    // had no copy: that would wipe what the user entered on it.
    for (int copy = std::max(store.PgCt(counter.page) + 1, 1); copy <= pages; ++copy)
        store.CreateAPage(counter.page, copy);
    store.PgCt(counter.page) = counter.storeKeepsSpareCopy ? pages - 1 : pages;
    return pages;
}

} // namespace

void CalcAccountingTotals(CalcContext &context)
{
    TAnswer &store = context.store;
    for (const CategoryColumn &side : kCategoryColumns) {
        for (const AccountingCategory &category : side.categories)
            store.*category.total = 0;
    }

    const WorksheetGrid &accounting = context.grids.ASchedList;
    for (int row = 0; row < accounting.rowCount(); ++row) {
        // A row may count on both sides; each side reads the amount for itself.
        for (const CategoryColumn &side : kCategoryColumns) {
            const QString &text = accounting.cell(side.column, row);
            if (const AccountingCategory *category = FindCategory(side.categories, text))
                store.*category->total
                    += Str2Float_2(accounting.cell(AccountingColumn::Amount, row));
        }
    }

    store.NetWDProceeds = store.TtlWDSettlement - store.TtlWDSuitExpenses - store.TtlWDAttorneyFees
        - store.TtlFuneralBurial - store.TtlFiduciaryFees - store.TtlHospMedExps
        - store.TtlSubrogation;
    store.NetMCProceeds = store.TtlMCSettlement - store.TtlMCSuitExpenses - store.TtlMCAttorneyFees
        - store.TtlMedical - store.TtlLossOfService - store.TtlOther;

    store.WDAllocation = 0;
    store.SCAllocation = 0;
    const WorksheetGrid &kin = context.grids.KSchedList;
    for (int row = 0; row < kin.rowCount(); ++row) {
        if (kin.cell(KinColumn::Form14_0Kin, row) == u"X")
            store.WDAllocation += Str2Float_2(kin.cell(KinColumn::Amount, row));
        if (kin.cell(KinColumn::Form14_0Survivor, row) == u"X")
            store.SCAllocation += Str2Float_2(kin.cell(KinColumn::Amount, row));
    }
}

void CalcTimeTotals(CalcContext &context)
{
    TAnswer &store = context.store;
    store.TimeServiceTotal = 0;
    store.TotalHours = 0;
    const WorksheetGrid time = context.grids.TSchedList;
    for (int row = 0; row < time.rowCount(); ++row) {
        if (time.cell(TimeColumn::Hours, row).isEmpty())
            continue;
        const double rate = Str2Float_2(time.cell(TimeColumn::HourlyRate, row));
        const double hours = Str2Float_P(time.cell(TimeColumn::Hours, row));
        store.TimeServiceTotal += hours * rate;
        store.TotalHours += hours;
    }
}

int TotalForm14_0aPages(CalcContext &context)
{
    return countPages(context, kForm14_0a);
}
int TotalForm14_0bPages(CalcContext &context)
{
    return countPages(context, kForm14_0b);
}
int TotalForm14_1Pages(CalcContext &context)
{
    return countPages(context, kForm14_1);
}
int TotalForm14_2Pages(CalcContext &context)
{
    return countPages(context, kForm14_2);
}
int TotalForm14_3Pages(CalcContext &context)
{
    return countPages(context, kForm14_3);
}
int TotalForm22_1Pages(CalcContext &context)
{
    return countPages(context, kForm22_1);
}
int TotalMedPages(CalcContext &context)
{
    return countPages(context, kMedical);
}
int TotalSuitPages(CalcContext &context)
{
    return countPages(context, kSuit);
}

namespace {

// The page counters in the order they run, each with the copy counter it sets.
struct CounterStep
{
    CopyCounter counter;
    int (*count)(CalcContext &);
};
constexpr CounterStep kCounterSteps[] = {
    {CopyCounter::NoOfForm14_0a, TotalForm14_0aPages},
    {CopyCounter::NoOfForm14_0b, TotalForm14_0bPages},
    {CopyCounter::NoOfForm14_1, TotalForm14_1Pages},
    {CopyCounter::NoOfForm14_2, TotalForm14_2Pages},
    {CopyCounter::NoOfForm14_3, TotalForm14_3Pages},
    {CopyCounter::NoOfForm22_1, TotalForm22_1Pages},
    {CopyCounter::NoOfMedExps, TotalMedPages},
    {CopyCounter::NoOfSuitExps, TotalSuitPages},
};

} // namespace

void CalcTotals(CalcContext &context)
{
    CalcAccountingTotals(context);
    for (const auto &[counter, count] : kCounterSteps) {
        const int pages = count(context);
        context.store.counter(counter) = pages;
    }
    CalcTimeTotals(context);
}

} // namespace Tolvane5
