// Benchmarks of the review before filing, beside the calculation it follows: on the stress case
// (every paper, so every rule), on its shape at half and full size (the cost grows linearly), and
// on the example case. The review must cost less than the calculation of the same case.

#include "stresscase.h"

#include "answers/casedata.h"
#include "calc/calculate.h"
#include "clientfile/clientfile.h"
#include "documents/printplan.h"
#include "review/review.h"
#include "review/reviewpapers.h"

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

QList<const PrintBox *> everyPaper()
{
    QList<const PrintBox *> papers;
    for (const PrintBox &paper : PrintBoxes())
        papers.append(&paper);
    return papers;
}

void BM_CalculateStress(benchmark::State &state)
{
    CaseData theCase;
    BuildStressCase(theCase);
    for (auto _ : state)
        Calculate(theCase.store());
}
BENCHMARK(BM_CalculateStress)->Unit(benchmark::kMillisecond);

void BM_ReviewStress(benchmark::State &state)
{
    CaseData theCase;
    BuildStressCase(theCase);
    const QList<const PrintBox *> papers = everyPaper();
    qsizetype findings = 0;
    for (auto _ : state)
        findings = Review(theCase.store(), papers).size();
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_ReviewStress)->Unit(benchmark::kMillisecond);

// What a window does after every calculation: the papers in use, then their review.
void BM_ReviewPapersInUseStress(benchmark::State &state)
{
    CaseData theCase;
    BuildStressCase(theCase);
    for (auto _ : state)
        benchmark::DoNotOptimize(Review(theCase.store(), PapersInUse(theCase.store())));
}
BENCHMARK(BM_ReviewPapersInUseStress)->Unit(benchmark::kMillisecond);

// The stress case's shape at a percentage of its size: kin, accounting and time rows alike.
void BM_ReviewScaled(benchmark::State &state)
{
    const int percent = int(state.range(0));
    CaseData theCase;
    BuildScaledCase(theCase, 1700 * percent / 100, 1000 * percent / 100, 1000 * percent / 100);
    const QList<const PrintBox *> papers = everyPaper();
    for (auto _ : state)
        benchmark::DoNotOptimize(Review(theCase.store(), papers));
    state.counters["kin"] = 1700.0 * percent / 100;
}
BENCHMARK(BM_ReviewScaled)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The example case, clean: its calculation and the review of the papers it uses.
void BM_CalculateExample(benchmark::State &state)
{
    CaseData theCase;
    if (!OpenClientFile(QStringLiteral(TOLVANE5_EXAMPLE_CASE), theCase.store()).read) {
        state.SkipWithError("the example case could not be read");
        return;
    }
    for (auto _ : state)
        Calculate(theCase.store());
}
BENCHMARK(BM_CalculateExample)->Unit(benchmark::kMicrosecond);

void BM_ReviewExample(benchmark::State &state)
{
    CaseData theCase;
    if (!OpenClientFile(QStringLiteral(TOLVANE5_EXAMPLE_CASE), theCase.store()).read) {
        state.SkipWithError("the example case could not be read");
        return;
    }
    Calculate(theCase.store());
    const QList<const PrintBox *> papers = PapersInUse(theCase.store());
    qsizetype findings = 0;
    for (auto _ : state)
        findings = Review(theCase.store(), papers).size();
    state.counters["findings"] = double(findings);
}
BENCHMARK(BM_ReviewExample)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
