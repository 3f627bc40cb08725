// Benchmarks of the foundation: creating the answer store, and writing and reading the client
// file of the stress case (and of a half-size case, to show the cost grows linearly).

#include "stresscase.h"

#include "answers/casedata.h"
#include "clientfile/clientfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

void BM_CreateStore(benchmark::State &state)
{
    Worksheets grids;
    for (auto _ : state) {
        TAnswer store(grids);
        benchmark::DoNotOptimize(store.PAnsw);
    }
}
BENCHMARK(BM_CreateStore)->Unit(benchmark::kMillisecond);

void buildCase(CaseData &theCase, int percent)
{
    BuildScaledCase(theCase, 1700 * percent / 100, 1000 * percent / 100, 1000 * percent / 100);
}

void BM_WriteClientFile(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stress.tl5"));
    for (auto _ : state) {
        const QString error = SaveClientFile(path, theCase.store());
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_WriteClientFile)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReadClientFile(benchmark::State &state)
{
    CaseData theCase;
    buildCase(theCase, int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stress.tl5"));
    SaveClientFile(path, theCase.store());
    for (auto _ : state) {
        state.PauseTiming();
        theCase.renew(); // reading needs a freshly created store
        state.ResumeTiming();
        if (!OpenClientFile(path, theCase.store()).read)
            state.SkipWithError("the stress case could not be read");
    }
}
BENCHMARK(BM_ReadClientFile)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
