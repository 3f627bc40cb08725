// Benchmarks of the calculation: Calculate on the example case, on the stress case and on the
// stress case's shape at half and full size (the cost grows linearly), and FitText of a long
// description.

#include "calc/calculate.h"
#include "stresscase.h"

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "documents/fittext.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

void BM_CalculateExample(benchmark::State &state)
{
    CaseData theCase;
    const ClientFileOpenResult opened
        = OpenClientFile(QStringLiteral(TOLVANE5_EXAMPLE_CASE), theCase.store());
    if (!opened.read) {
        state.SkipWithError("the example case could not be read");
        return;
    }
    for (auto _ : state)
        Calculate(theCase.store());
}
BENCHMARK(BM_CalculateExample)->Unit(benchmark::kMicrosecond);

void BM_CalculateStress(benchmark::State &state)
{
    CaseData theCase;
    BuildStressCase(theCase);
    for (auto _ : state)
        Calculate(theCase.store());
}
BENCHMARK(BM_CalculateStress)->Unit(benchmark::kMillisecond);

// The stress case's shape at a percentage of its size: kin, accounting and time rows alike.
void BM_CalculateScaled(benchmark::State &state)
{
    const int percent = int(state.range(0));
    CaseData theCase;
    BuildScaledCase(theCase, 1700 * percent / 100, 1000 * percent / 100, 1000 * percent / 100);
    for (auto _ : state)
        Calculate(theCase.store());
    state.counters["kin"] = 1700.0 * percent / 100;
}
BENCHMARK(BM_CalculateScaled)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// A description of about `characters` characters in paragraphs of some 400, each a few
// printed lines long.
QString longDescription(int characters)
{
    const QString sentence = QStringLiteral(
        "Inpatient care at Riverside Methodist Hospital after the collision, including imaging, "
        "surgery on the left femur and eleven days on the orthopedic floor. ");
    QStringList paragraphs;
    QString paragraph;
    int length = 0;
    while (length < characters) {
        paragraph += sentence;
        length += int(sentence.size());
        if (paragraph.size() >= 400) {
            paragraphs.append(paragraph.trimmed());
            paragraph.clear();
        }
    }
    if (!paragraph.isEmpty())
        paragraphs.append(paragraph.trimmed());
    return paragraphs.join(QStringLiteral(" | "));
}

void BM_FitText(benchmark::State &state)
{
    const QString text = longDescription(int(state.range(0)));
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList fitted = FitText(text, 12, 5.2);
        lines = fitted.size();
        benchmark::DoNotOptimize(fitted.constData());
    }
    state.counters["characters"] = double(text.size());
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_FitText)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
