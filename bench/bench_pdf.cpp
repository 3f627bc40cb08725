// Benchmarks of Save as PDF: every paper of the example wrongful-death case and of the stress
// case (783 pages), converted by a LibreOffice started for the document alone (the one-shot
// conversion) and by the warm converters, a long document in parts on both. Each pair runs in
// the same process, so the counter "of_one_shot" compares like with like: the budget is at most
// 1.0 s and a quarter of the one-shot time for the example, and half of it for the stress case.

#include "calc/calculate.h"
#include "corebenchmain.h"
#include "stresscase.h"

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "documents/pdfconversion.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "messages/reporterror.h"
#include "pdf/conversiontime.h"
#include "pdf/converterpool.h"
#include "pdf/oneshotconversion.h"
#include "pdf/pdfjoin.h"
#include "pdf/rtfchunks.h"
#include "settings/folders.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include <sys/resource.h>

using namespace Tolvane5;

namespace {

enum Document { Example, Stress };

// The printed document of every paper, written once per run.
QString PrintedDocument(Document which)
{
    static QTemporaryDir dir;
    static std::map<Document, QString> written;
    if (written.count(which))
        return written[which];
    ScopedErrorPresenter quiet([](const ErrorReport &) {});
    CaseData theCase;
    if (which == Example)
        OpenClientFile(QStringLiteral(TOLVANE5_EXAMPLE_CASE), theCase.store());
    else
        BuildStressCase(theCase);
    Calculate(theCase.store());
    const Folders folders = Folders::ForRunningProgram();
    RtfDocument document(theCase.store(), folders.templates, folders.pageData);
    QList<const PrintBox *> boxes;
    for (const PrintBox &box : PrintBoxes())
        boxes.append(&box);
    BuildPrintDocument(
        theCase.store(), document, boxes, {QStringLiteral("case.tl5"), QDate(2025, 4, 21)});
    const QString path = dir.filePath(
        which == Example ? QStringLiteral("example.rtf") : QStringLiteral("stress.rtf"));
    document.SaveDocument(path);
    return written[which] = path;
}

// Seconds per conversion of the one-shot run, for the warm run's ratio: the time on the clock,
// and LibreOffice's processor time.
std::map<Document, double> g_oneShotSeconds;
std::map<Document, double> g_oneShotCpuSeconds;

// The processor time of the child processes that ended and were waited for, LibreOffice's
// one-shot processes among them.
double ChildrenCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ConverterCpuSeconds(int index)
{
    return ConverterPool::instance().converter(index).usage().cpuSeconds;
}

void reportPages(benchmark::State &state, const QString &pdf)
{
    state.counters["pages"] = PdfPageCount(pdf);
}

void BM_OneShot(benchmark::State &state)
{
    const auto which = Document(state.range(0));
    const QString rtf = PrintedDocument(which);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("papers.pdf"));
    const double cpuBefore = ChildrenCpuSeconds();
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto _ : state) {
        const ConversionResult result
            = ConvertOnce(rtf, pdf, false, ConversionDeadline(1000, 0), nullptr);
        if (result.outcome != ConversionResult::Converted)
            state.SkipWithError(result.message.toLocal8Bit().constData());
    }
    g_oneShotSeconds[which] = elapsed.nsecsElapsed() / 1e9 / double(state.iterations());
    g_oneShotCpuSeconds[which] = (ChildrenCpuSeconds() - cpuBefore) / double(state.iterations());
    state.counters["lo_cpu_s"] = g_oneShotCpuSeconds[which];
    reportPages(state, pdf);
}

void BM_Warm(benchmark::State &state)
{
    const auto which = Document(state.range(0));
    const QString rtf = PrintedDocument(which);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("papers.pdf"));
    // Warm: both converters started and used once before the timing.
    if (const QString failure = ConvertRtfToPdf(PrintedDocument(Example), pdf); !failure.isEmpty())
        state.SkipWithError(failure.toLocal8Bit().constData());
    if (!ConverterPool::instance().unavailable().isEmpty())
        state.SkipWithError("no warm converter could be started");
    const double cpuBefore[] = {ConverterCpuSeconds(0), ConverterCpuSeconds(1)};
    QElapsedTimer elapsed;
    elapsed.start();
    for (auto _ : state) {
        if (const QString failure = ConvertRtfToPdf(rtf, pdf); !failure.isEmpty())
            state.SkipWithError(failure.toLocal8Bit().constData());
    }
    const double seconds = elapsed.nsecsElapsed() / 1e9 / double(state.iterations());
    // On a machine busy with other work the clock says little about two cores; LibreOffice's
    // processor time does: on two free cores the conversion takes about as long as the busier
    // converter works.
    const double cpu[] = {(ConverterCpuSeconds(0) - cpuBefore[0]) / double(state.iterations()),
        (ConverterCpuSeconds(1) - cpuBefore[1]) / double(state.iterations())};
    state.counters["lo_cpu_s"] = cpu[0] + cpu[1];
    state.counters["busier_cpu_s"] = std::max(cpu[0], cpu[1]);
    if (g_oneShotSeconds.count(which)) {
        state.counters["of_one_shot"] = seconds / g_oneShotSeconds[which];
        state.counters["cpu_of_one_shot"] = std::max(cpu[0], cpu[1]) / g_oneShotCpuSeconds[which];
    }
    state.counters["converter_MB"]
        = double(ConverterPool::instance().converter(0).usage().residentBytes
              + ConverterPool::instance().converter(1).usage().residentBytes)
        / 1e6 / 2;
    reportPages(state, pdf);
}

// Joining the PDF files of the stress case's parts, converted once beforehand.
void BM_JoinStressParts(benchmark::State &state)
{
    QFile rtf(PrintedDocument(Stress));
    rtf.open(QIODevice::ReadOnly);
    const RtfChunks chunks = SplitRtfAtPages(rtf.readAll(), int(state.range(0)), 12);
    QTemporaryDir dir;
    QStringList parts;
    for (qsizetype i = 0; i < chunks.parts.size(); ++i) {
        const QString part = dir.filePath(QStringLiteral("part%1").arg(i));
        QFile file(part + QStringLiteral(".rtf"));
        file.open(QIODevice::WriteOnly);
        file.write(chunks.parts.at(i));
        file.close();
        if (const QString failure
            = ConvertRtfToPdf(part + QStringLiteral(".rtf"), part + QStringLiteral(".pdf"));
            !failure.isEmpty())
            state.SkipWithError(failure.toLocal8Bit().constData());
        parts.append(part + QStringLiteral(".pdf"));
    }
    const QString joined = dir.filePath(QStringLiteral("joined.pdf"));
    for (auto _ : state) {
        if (const QString failure = JoinPdfFiles(parts, joined); !failure.isEmpty())
            state.SkipWithError(failure.toLocal8Bit().constData());
    }
    reportPages(state, joined);
}
BENCHMARK(BM_JoinStressParts)
    ->Arg(2)
    ->Arg(8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_OneShot)->Arg(Example)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Warm)->Arg(Example)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneShot)->Arg(Stress)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Warm)->Arg(Stress)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
