/*
 * Converts a document already split into RTF parts into one PDF file, using converters from the
 * pool on worker threads. The parts are first written to a temporary folder. Up to
 * ConverterPool::kSize workers then take part indices from the shared PartsJob under its mutex,
 * while the calling thread waits on the condition variable to report progress and watch for a
 * cancel. A failure or a cancel sets the shared stop flag, so no worker takes a further part. Once
 * every worker is joined, one part's PDF is copied to the target, or several are joined in part
 * order.
 */
#include "pooledconversion.h"

#include "conversiontime.h"
#include "converterpool.h"
#include "files/savefile.h"
#include "pdfjoin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Tolvane5 {

namespace {

// The parts of one document and how far their conversion is, shared by its workers.
struct PartsJob
{
    QStringList rtfFiles;
    QStringList pdfFiles;
    bool pdfA = false;
    // Passed with timeoutMs to ConversionDeadline for every part's conversion.
    int pagesPerPart = 1;
    int timeoutMs = 0;

    std::mutex mutex;
    std::condition_variable changed;
    // next is the index of the part to hand out and done counts converted parts; both change only
    // under mutex.
    int next = 0;
    int done = 0;
    int working = 0; // workers that have not ended
    std::optional<ConversionResult> failure;
    std::atomic_bool stop {false}; // cancelled, or a part failed: the others stop too

    void fail(const ConversionResult &result)
    {
        std::lock_guard lock(mutex);
        // A recorded Cancelled gives way to a real failure, so the caller sees why a part failed.
        // An earlier real failure is never replaced.
        if (!failure || failure->outcome == ConversionResult::Cancelled)
            failure = result;
        stop = true;
        changed.notify_all();
    }
};

// One worker: a converter of the pool, converting parts until none is left.
void ConvertParts(PartsJob &job)
{
    // Its destructor runs on every return path, so working always drops and the waiting thread
    // wakes, even when this worker got no converter.
    struct Ending
    {
        PartsJob &job;
        ~Ending()
        {
            std::lock_guard lock(job.mutex);
            --job.working;
            job.changed.notify_all();
        }
    } ending {job};
    LentConverter converter(ConverterPool::instance().acquire(&job.stop));
    // With an empty reason the worker just ends; if no part gets converted at all, the caller
    // finds done < total and reports Unavailable.
    if (!converter) {
        // The pool gave up on warm conversion while this worker waited for a converter.
        if (const QString reason = ConverterPool::instance().unavailable(); !reason.isEmpty())
            job.fail(ConversionResult::failed(ConversionResult::Unavailable, reason));
        return;
    }
    for (;;) {
        int part = 0;
        {
            std::lock_guard lock(job.mutex);
            // Checked before each part, so no part begins after a failure or a cancel.
            if (job.stop || job.next >= job.rtfFiles.size())
                return;
            // Each index is handed out once, so no two workers convert the same part.
            part = job.next++;
        }
        // Runs outside the lock, so other workers can take parts meanwhile.
        const ConversionResult result
            = converter->convert(job.rtfFiles.at(part), job.pdfFiles.at(part), job.pdfA,
                ConversionDeadline(job.pagesPerPart, job.timeoutMs), &job.stop);
        if (result.outcome != ConversionResult::Converted) {
            job.fail(result);
            return;
        }
        {
            std::lock_guard lock(job.mutex);
            ++job.done;
        }
        job.changed.notify_all();
    }
}

// Returns an empty string on success, else a message; a short write counts as a failure.
QString WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("Cannot write %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace

ConversionResult ConvertOnConverters(
    const RtfChunks &chunks, const QString &pdfPath, const PdfOptions &options)
{
    QTemporaryDir work;
    if (!work.isValid())
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("Cannot make a temporary folder for the conversion: %1")
                .arg(work.errorString()));
    PartsJob job;
    job.pdfA = options.pdfA;
    job.timeoutMs = options.timeoutMs;
    const int total = int(chunks.parts.size());
    // An allowance above the average, since parts differ: 10 pages in 3 parts gives 10 / 3 + 1 = 4
    // pages per part.
    job.pagesPerPart = chunks.pages / total + 1;
    for (int part = 0; part < total; ++part) {
        job.rtfFiles.append(work.filePath(QStringLiteral("part%1.rtf").arg(part + 1)));
        job.pdfFiles.append(work.filePath(QStringLiteral("part%1.pdf").arg(part + 1)));
        // The first write failure returns before any worker starts; the temporary folder goes with
        // work.
        if (const QString failure = WriteFile(job.rtfFiles.last(), chunks.parts.at(part));
            !failure.isEmpty())
            return ConversionResult::failed(ConversionResult::Failed, failure);
    }

    // The workers convert; this thread tells the progress and passes a cancel on to them.
    std::vector<std::thread> workers;
    // Set before the threads start, so the wait loop cannot see zero workers before they run; 1
    // part gives one worker.
    job.working = std::min(total, ConverterPool::kSize);
    for (int i = 0; i < job.working; ++i)
        workers.emplace_back([&job] { ConvertParts(job); });
    // -1 makes the first pass report 0 done.
    int told = -1;
    {
        std::unique_lock lock(job.mutex);
        while (job.done < total && !job.failure && job.working > 0) {
            if (job.done != told && options.progress) {
                told = job.done;
                // The callback runs without the lock so workers can record parts meanwhile;
                // continue re-checks the loop's condition.
                lock.unlock();
                options.progress(told, total);
                lock.lock();
                continue;
            }
            // The timeout makes the cancel flag be looked at every 50 ms, even when no worker
            // signals.
            job.changed.wait_for(lock, std::chrono::milliseconds(50));
            if (options.cancelled && options.cancelled->load()) {
                job.failure = ConversionResult::failed(
                    ConversionResult::Cancelled, ConversionCancelledMessage());
                job.stop = true;
            }
        }
        job.stop = true; // a worker still waiting for a converter has nothing left to do
    }
    // Joined before returning, since the workers hold a reference to the local job.
    for (std::thread &worker : workers)
        worker.join();
    // A cancel that came after the loop ended still wins, unless a failure is already recorded.
    if (!job.failure && options.cancelled && options.cancelled->load())
        job.failure
            = ConversionResult::failed(ConversionResult::Cancelled, ConversionCancelledMessage());
    if (job.failure)
        return *job.failure;
    if (job.done < total) // the pool gave up on warm conversion meanwhile
        return ConversionResult::failed(
            ConversionResult::Unavailable, ConverterPool::instance().unavailable());
    if (options.progress)
        options.progress(total, total);

    const QString failure = total == 1 ? SaveFileCopy(pdfPath, job.pdfFiles.constFirst())
                                       : JoinPdfFiles(job.pdfFiles, pdfPath);
    if (!failure.isEmpty())
        return ConversionResult::failed(ConversionResult::Failed, failure);
    return {};
}

} // namespace Tolvane5
