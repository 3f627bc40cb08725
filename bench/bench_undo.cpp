// Benchmarks of the undo history's bookkeeping on the stress case (and at half its size, to show
// the cost grows linearly): the snapshot taken when a case is opened, and the comparison with it
// that finds each step, for a step that changes nothing, one field, one accounting row.

#include "stresscase.h"

#include "answers/answernames.h"
#include "answers/casedata.h"
#include "calc/calculate.h"
#include "case/casesnapshot.h"

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

void buildCase(CaseData &theCase, int percent)
{
    BuildScaledCase(theCase, 1700 * percent / 100, 1000 * percent / 100, 1000 * percent / 100);
}

void BM_TakeSnapshot(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    for (auto _ : state) {
        CaseSnapshot snapshot(theCase.store());
        benchmark::DoNotOptimize(&snapshot);
    }
}
BENCHMARK(BM_TakeSnapshot)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_CompareUnchanged(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    CaseSnapshot snapshot(theCase.store());
    for (auto _ : state) {
        const CaseChange change = snapshot.update(theCase.store());
        benchmark::DoNotOptimize(change.isEmpty());
    }
}
BENCHMARK(BM_CompareUnchanged)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// After a calculation every calculated answer is a text of its own again, equal in content only:
// the comparison of a field left, whose calculation comes first.
void BM_CompareAfterCalculation(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    CaseSnapshot snapshot(theCase.store());
    for (auto _ : state) {
        state.PauseTiming();
        Calculate(theCase.store());
        state.ResumeTiming();
        const CaseChange change = snapshot.update(theCase.store());
        benchmark::DoNotOptimize(change.isEmpty());
    }
}
BENCHMARK(BM_CompareAfterCalculation)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// A field left with a new value: the comparison, the step's name.
void BM_StepOfOneField(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    CaseSnapshot snapshot(theCase.store());
    int round = 0;
    for (auto _ : state) {
        theCase.store().Page(0, 0).setText(Page00::CaseNumber, QString::number(++round));
        const CaseChange change = snapshot.update(theCase.store());
        benchmark::DoNotOptimize(change.name());
    }
}
BENCHMARK(BM_StepOfOneField)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// An accounting row saved: the worksheet is kept whole on both sides of the step.
void BM_StepOfOneWorksheetRow(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    CaseSnapshot snapshot(theCase.store());
    WorksheetGrid &accounting = theCase.worksheets().ASchedList;
    int round = 0;
    for (auto _ : state) {
        accounting.setCell(
            AccountingColumn::Amount, accounting.rowCount() / 2, QString::number(++round));
        const CaseChange change = snapshot.update(theCase.store());
        benchmark::DoNotOptimize(change.name());
    }
}
BENCHMARK(BM_StepOfOneWorksheetRow)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
