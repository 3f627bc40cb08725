// Benchmarks of the history of what was printed on the stress case: keeping a snapshot after a
// print, and what File > History does for the print selected (the case as printed read back and
// compared with the case now), with a few changes and with every kin row changed.

#include "stresscase.h"

#include "answers/casedata.h"
#include "history/printsnapshots.h"
#include "history/snapshotdifferences.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Tolvane5;

namespace {

const FieldLabels &noScreenLabels()
{
    static const FieldLabels labels {QList<FindEntry>()};
    return labels;
}

void BM_KeepSnapshotStress(benchmark::State &state)
{
    CaseData theCase;
    BuildStressCase(theCase);
    QTemporaryDir settings;
    for (auto _ : state) {
        const QString failure = KeepPrintSnapshot(settings.path(), QStringLiteral("Stress.tl5"),
            theCase.store(), PrintAction::PreviewPrint, {QStringLiteral("Form 14.0")});
        if (!failure.isEmpty())
            state.SkipWithError(failure.toUtf8().constData());
    }
}
BENCHMARK(BM_KeepSnapshotStress)->Unit(benchmark::kMillisecond);

// The case printed, then a person inserted among the kin and an amount changed.
void BM_ReadAndCompareStressFewChanges(benchmark::State &state)
{
    CaseData now;
    BuildStressCase(now);
    QTemporaryDir settings;
    KeepPrintSnapshot(settings.path(), QString(), now.store(), PrintAction::PreviewPrint, {});
    const PrintSnapshot snapshot
        = ListPrintSnapshots(CaseHistoryFolder(settings.path(), QString())).snapshots.front();
    WorksheetGrid &kin = now.worksheets().KSchedList;
    kin.appendRow();
    kin.row(kin.rowCount() - 1) = kin.row(kin.rowCount() / 2);
    kin.setCell(KinColumn::Name, kin.rowCount() - 1, QStringLiteral("New Person"));
    now.worksheets().ASchedList.setCell(AccountingColumn::Amount, 10, QStringLiteral("1.00"));
    qsizetype differences = 0;
    for (auto _ : state) {
        auto then = std::make_unique<CaseData>();
        ReadPrintSnapshot(snapshot, then->store());
        differences = SnapshotDifferences(then->store(), now.store(), noScreenLabels()).size();
    }
    state.counters["differences"] = double(differences);
}
BENCHMARK(BM_ReadAndCompareStressFewChanges)->Unit(benchmark::kMillisecond);

// The worst case of the rows: every kin row differs, so no row pairs up with its old self.
void BM_CompareStressEveryKinRowChanged(benchmark::State &state)
{
    CaseData then;
    BuildStressCase(then);
    CaseData now;
    BuildStressCase(now);
    WorksheetGrid &kin = now.worksheets().KSchedList;
    for (int row = 0; row < kin.rowCount(); ++row)
        kin.setCell(KinColumn::Amount, row, QStringLiteral("7.00"));
    qsizetype differences = 0;
    for (auto _ : state)
        differences = SnapshotDifferences(then.store(), now.store(), noScreenLabels()).size();
    state.counters["differences"] = double(differences);
}
BENCHMARK(BM_CompareStressEveryKinRowChanged)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
