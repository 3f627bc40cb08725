// The preview of the court paper beside the page, renewed after a field is left: the largest
// paper of the case (the page copy whose merged RTF is the longest) with its converter warm.
// Reported per edit: the time from leaving the field (store, calculate, refill) until the new
// paper is painted in the dock (the iteration time), until it is swapped in ("swapped_ms"), and
// the longest stretch in which the window's thread worked without coming back to its event loop
// after the calculation and the repaint of the page (counter "longest_block_ms": merge, load,
// swap and paint of the paper, in processor time of that thread). "longest_gap_ms" is the same
// stretch in wall time: on two cores busy with LibreOffice the system also lets the window's
// thread wait its turn, which no code of the window can shorten. The calculation and the page's
// repaint are budgeted on their own (bench_calc, bench_showpage) and are not part of that stretch;
// nor is the recovery copy. Runs offscreen with LibreOffice; state.range(0) is 1 for the stress
// case, 0 for the example.

#include "guibench.h"
#include "stresscase.h"

#include "answers/pagecatalogue.h"
#include "case/casedocument.h"
#include "documents/pagepreview.h"
#include "pages/pagebinding.h"
#include "pages/pagescreen.h"
#include "preview/paperview.h"
#include "preview/previewdock.h"
#include "settings/folders.h"
#include "shell/autosave.h"
#include "shell/casefile.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPdfView>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <time.h>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

struct Installation
{
    QTemporaryDir root;
    Folders folders;

    Installation()
    {
        QDir().mkpath(root.filePath(u"program"_s));
        QFile::copy(QStringLiteral(TOLVANE5_BIN_DIR "/default.tl5"),
            root.filePath(u"program/default.tl5"_s));
        folders = Folders::ForProgramFolder(QStringLiteral(TOLVANE5_BIN_DIR));
        UseScratchSettings(folders, root);
    }
};

// The page copies that print, the longest paper first.
QList<int> PapersByLength(const TAnswer &store, const Folders &folders)
{
    QList<std::pair<qsizetype, int>> papers;
    for (int page = 0; page < PageCount; ++page) {
        if (PageAt(page).opener == PageOpener::None)
            continue;
        const CopyCounter counter = PageAt(page).counter;
        const int copies = counter == CopyCounter::None ? 1 : std::max(1, store.counter(counter));
        for (int copy = 0; copy < copies; ++copy) {
            if (PaperOfPageCopy(store, page, copy) != PagePaper::Prints)
                continue;
            papers.append(
                {PagePaperRtf(store, page, copy, folders.templates, folders.pageData).size(),
                    PageTag(page, copy)});
        }
    }
    std::sort(papers.begin(), papers.end(), std::greater<>());
    QList<int> tags;
    for (const auto &paper : papers)
        tags.append(paper.second);
    return tags;
}

// A field of the page shown that the user types in and whose answer prints on its paper.
QLineEdit *PrintedField(TfrmMain &window, const Folders &folders)
{
    PageScreen &pages = window.pages();
    TAnswer &store = window.store();
    const int page = pages.currentPage();
    const int copy = pages.currentCopy();
    const QString before = PagePaperRtf(store, page, copy, folders.templates, folders.pageData);
    for (auto *edit : pages.panel()->findChildren<QLineEdit *>()) {
        const int index = BoundAnswerIndex(edit);
        if (index < 0 || edit->isReadOnly() || !edit->isEnabled())
            continue;
        const QString kept = store.Page(page, copy).text(index);
        store.Page(page, copy).setText(index, kept + u" Probe"_s);
        const bool prints
            = PagePaperRtf(store, page, copy, folders.templates, folders.pageData) != before;
        store.Page(page, copy).setText(index, kept);
        if (prints)
            return edit;
    }
    return nullptr;
}

// The processor time the calling thread has used: what the window's thread worked, without the
// time the system gave the processors to others (LibreOffice converting, on two cores).
qint64 ThreadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Paints of the preview's page area, timed.
class PaintClock : public QObject
{
public:
    explicit PaintClock(const QElapsedTimer &clock)
        : m_clock(clock)
    { }
    QList<qint64> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append(m_clock.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
};

void BM_PreviewAfterLeavingAField(benchmark::State &state)
{
    Installation installation;
    SilentDialogs dialogs;
    TfrmMain window(installation.folders, dialogs);
    window.resize(1600, 1000);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    if (state.range(0)) {
        BuildStressCase(window.document().data());
    } else {
        ReadCaseFile(QStringLiteral(TOLVANE5_SOURCE_DIR "/data/examples/wrongful-death.tl5"),
            window.store());
        window.document().calculate();
    }
    window.pages().forgetCurrentPage();
    // The largest paper with a field of its own that the lawyer types in and that prints on it
    // (the longest ones are lists filled from the worksheets).
    int tag = -1;
    QLineEdit *field = nullptr;
    for (const int paper : PapersByLength(window.store(), installation.folders)) {
        window.pages().DisplayAPage(paper);
        field = PrintedField(window, installation.folders);
        if (field) {
            tag = paper;
            break;
        }
    }
    if (!field) {
        state.SkipWithError("no field of the largest paper prints");
        return;
    }

    // The recovery copy of the stress case is written a few seconds after typing stops; it is
    // no part of the preview and is measured on its own.
    window.autosave().setTiming({std::chrono::hours(1), std::chrono::hours(1)});
    PreviewDock &dock = window.previewDock();
    bool shown = false;
    QString failure;
    QObject::connect(&dock, &PreviewDock::paperShown, [&shown] { shown = true; });
    const auto waitForPaper = [&shown, &dock, &failure] {
        QElapsedTimer limit;
        limit.start();
        while (!shown && limit.elapsed() < 120'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (dock.status().startsWith(u"Not up to date"_s)) {
                failure = dock.status();
                return;
            }
        }
        if (!shown)
            failure = u"the paper never came"_s;
    };
    dock.show();
    // Cold: LibreOffice starts; and once more, so the converter is warm.
    waitForPaper();
    QElapsedTimer clock;
    clock.start();
    PaintClock paintClock(clock);
    dock.view()->viewport()->installEventFilter(&paintClock);

    qint64 longestBlock = 0;
    qint64 longestGap = 0;
    double swapped = 0;
    int edits = 0;
    for (auto _ : state) {
        shown = false;
        field->setText(
            field->text().endsWith(u'+') ? field->text().chopped(1) : field->text() + u'+');
        const qint64 left = clock.nsecsElapsed();
        window.pages().CompleteCalculation(true);
        // The refilled page repaints now: its cost belongs to showing the page, not to the
        // preview.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // From here on the window's event loop should never wait long: a timer that fires
        // whenever it is free measures the gaps.
        qint64 lastTick = clock.nsecsElapsed();
        qint64 lastCpu = ThreadCpuNs();
        qint64 block = 0;
        qint64 blockCpu = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 cpu = ThreadCpuNs();
            block = std::max(block, now - lastTick);
            blockCpu = std::max(blockCpu, cpu - lastCpu);
            lastTick = now;
            lastCpu = cpu;
        });
        ticker.start(0);
        waitForPaper();
        if (!failure.isEmpty())
            break;
        const qint64 swap = clock.nsecsElapsed();
        // Painted: the view paints the page white and asks for its picture, then paints the
        // picture when its renderer delivers it.
        paintClock.paints.clear();
        QElapsedTimer limit;
        limit.start();
        while (paintClock.paints.size() < 2 && limit.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 painted = paintClock.paints.isEmpty() ? swap : paintClock.paints.constLast();
        ticker.stop();
        block = std::max(block, clock.nsecsElapsed() - lastTick);
        blockCpu = std::max(blockCpu, ThreadCpuNs() - lastCpu);
        state.SetIterationTime(double(painted - left) / 1e9);
        swapped += double(swap - left) / 1e6;
        longestGap = std::max(longestGap, block);
        longestBlock = std::max(longestBlock, blockCpu);
        ++edits;
    }
    if (!failure.isEmpty()) {
        state.SkipWithError(qPrintable(failure));
        return;
    }
    state.counters["page"] = double(TagPage(tag));
    state.counters["copy"] = double(TagCopy(tag));
    state.counters["swapped_ms"] = edits ? swapped / edits : 0;
    state.counters["longest_block_ms"] = double(longestBlock) / 1e6;
    state.counters["longest_gap_ms"] = double(longestGap) / 1e6;
}
BENCHMARK(BM_PreviewAfterLeavingAField)
    ->ArgNames({"stress"})
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
