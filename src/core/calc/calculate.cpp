// The calculation driver: the whole case is recalculated in a fixed order every time.

#include "calculate.h"

#include "answers/answerstore.h"
#include "calccontext.h"
#include "calctotals.h"
#include "messages/messagelog.h"
#include "pageroutines.h"

#include <QScopeGuard>

#include <algorithm>

namespace Tolvane5 {

namespace {

struct CalculationStep
{
    void (*once)(CalcContext &) = nullptr;
    void (*perCopy)(CalcContext &, int copy) = nullptr;
    CopyCounter copies = CopyCounter::None; // the counter of copies a per-copy step runs for
};

constexpr CalculationStep once(void (*routine)(CalcContext &))
{
    return {routine, nullptr, CopyCounter::None};
}

constexpr CalculationStep perCopy(void (*routine)(CalcContext &, int), CopyCounter copies)
{
    return {nullptr, routine, copies};
}

// The page routines in the order they run, after the totals and page counts. Pages that repeat
// answers of other pages come after them: 8 before 9, 9 before 11, 13 and 35.
const CalculationStep kSequence[] = {
    once(CalcForm14_0F),
    once(CalcForm14_0B),
    perCopy(CalcForm14_1, CopyCounter::NoOfForm14_1),
    perCopy(CalcForm14_2F, CopyCounter::NoOfForm14_2),
    once(CalcForm14_2B),
    perCopy(CalcForm14_3F, CopyCounter::NoOfForm14_3),
    once(CalcForm14_3B),
    once(CalcForm22_0F),
    once(CalcForm22_0B),
    perCopy(CalcForm22_1, CopyCounter::NoOfForm22_1),
    once(CalcForm22_2),
    perCopy(CalcForm22_3, CopyCounter::NoOfForm22_3),
    once(CalcForm22_4),
    perCopy(CalcMedical, CopyCounter::NoOfMedExps),
    once(CalcRetainer_1),
    once(CalcRetainer_2),
    perCopy(CalcSuit, CopyCounter::NoOfSuitExps),
    perCopy(CalcForm14_0KinCont, CopyCounter::NoOfForm14_0a),
    perCopy(CalcForm14_0SurvCont, CopyCounter::NoOfForm14_0b),
    once(CalcApplicationAttyFee),
    once(CalcEntryAttyFees),
    once(CalcForm22_01),
    once(CalcForm14_01),
    once(CalcForm14_4),
    perCopy(CalcForm15_7, CopyCounter::NoOfForm15_7),
    perCopy(CalcCPID, CopyCounter::NoOfCPID),
    once(CalcForm22_5F),
    once(CalcForm22_5B),
    once(CalcForm22_6),
    once(CalcForm22_7),
};

} // namespace

void Calculate(TAnswer &store)
{
    MessageLog messages;
    store.CalculatedBehindOverrides.clear();
    CalcContext context(store);
    CalcTotals(context);
    // A message of the totals and page counts (the 99-page limits) leaves no error behind; the
    // flag is set when the run ends, also when a refused copy ends it early.
    const qsizetype beforeThePages = messages.size();
    const auto raiseFlag = qScopeGuard([&] { store.ErrFlag = messages.size() > beforeThePages; });
    for (const CalculationStep &step : kSequence) {
        if (step.once) {
            step.once(context);
            continue;
        }
        // A counter past the store's hundred copies has been reported; the copies the store
        // holds are still calculated, never one beyond them.
        const int copies = std::min<qint32>(store.counter(step.copies), CopyCount);
        for (int copy = 0; copy < copies; ++copy)
            step.perCopy(context, copy);
    }
}

} // namespace Tolvane5
