/*
 * Builds a filing packet in two stages. PreparePacket writes each chosen paper as an RTF document
 * into a temporary work folder, from signed copies of the templates when asked.
 * WritePreparedPacket converts those documents to PDF on up to two threads, then joins the papers
 * that are not confidential into the complete file. PreparedPacket carries the jobs, the case and
 * the work folder between the stages, and any error from preparation stops the second stage before
 * conversion. Progress counts one step per paper plus one for the complete file when there is one.
 */
#include "filingpacket.h"

#include "answers/pagecatalogue.h"
#include "documentinfo.h"
#include "documents/pdfconversion.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "documents/rtftext.h"
#include "electronicsignature.h"
#include "files/savefile.h"
#include "messages/commandaborted.h"
#include "packetpapers.h"
#include "pdf/pdfjoin.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace Tolvane5 {

namespace {

// LibreOffice converts two documents at once; more would only queue.
constexpr int kConvertingThreads = 2;

// A null pointer means the run can never be cancelled.
bool Cancelled(const PacketOptions &options)
{
    return options.cancelled && options.cancelled->load();
}

// The RTF document of one paper, with its properties. Throws InstalledFileError for a missing or
// damaged template.
QString PaperDocument(TAnswer &store, const PacketRequest &request, const QString &templateFolder,
    const PacketPaper &paper, const PdfProperties &properties)
{
    RtfDocument document(store, templateFolder, request.pageDataFolder);
    // A non-negative copy marks one confidential sheet (PacketPapers sets it), built from the
    // single template of its first step's page; any other paper is built from its whole print box.
    if (paper.copy >= 0) {
        const int page = paper.box->steps.front().page;
        document.StartDocument(
            TemplateFileName(TemplateNumber(page, paper.copy)), page, paper.copy);
    } else {
        BuildPrintDocument(store, document, {paper.box},
            {QFileInfo(request.clientFileName).fileName(), request.today});
    }
    return WithDocumentInfo(document.text(), properties);
}

// Converts the jobs to PDF, two at a time, each thread taking the next job not yet taken.
void ConvertAll(std::vector<PaperJob> &jobs, const PacketOptions &options, int total)
{
    // next is atomic, so the two threads never take the same job. done and the progress call are
    // guarded by progressLock, which is what keeps progress calls one at a time.
    std::atomic_int next {0};
    std::mutex progressLock;
    int done = 0;
    auto convert = [&]() {
        // Every post-increment hands out a new index; once it passes the end, each thread leaves
        // its loop.
        for (int i = next++; i < int(jobs.size()); i = next++) {
            PaperJob &job = jobs[std::size_t(i)];
            // Jobs left after a cancel keep written false and an empty error.
            if (Cancelled(options))
                return;
            job.error
                = ConvertRtfToPdf(job.rtfPath, job.pdfPath, {options.pdfA, options.cancelled, {}});
            job.written = job.error.isEmpty();
            const std::lock_guard lock(progressLock);
            ++done;
            if (options.progress)
                options.progress(done, total);
        }
    };
    std::vector<std::thread> threads;
    // One job starts a single thread, and no jobs start none.
    for (int t = 0; t < std::min<int>(kConvertingThreads, int(jobs.size())); ++t)
        threads.emplace_back(convert);
    for (std::thread &thread : threads)
        thread.join();
}

// What went wrong, each reason once: a missing LibreOffice fails every paper alike.
QStringList FailureSentences(const QList<const PaperJob *> &failed)
{
    // reasons keeps the order in which each reason first appeared, and files groups the file names
    // under their reason.
    QStringList reasons;
    QHash<QString, QStringList> files;
    for (const PaperJob *job : failed) {
        if (!files.contains(job->error))
            reasons.append(job->error);
        files[job->error].append(job->paper.fileName);
    }
    QStringList sentences;
    for (const QString &reason : std::as_const(reasons)) {
        const QStringList &names = files.value(reason);
        // Example: three papers failing with the same reason give the single sentence "3 files
        // were not written: ...".
        sentences += names.size() == 1
            ? QStringLiteral("%1 was not written: %2").arg(names.first(), reason)
            : QStringLiteral("%1 files were not written: %2").arg(names.size()).arg(reason);
    }
    return sentences;
}

PacketFile WrittenFile(const QString &path, const QString &title, bool confidential, bool complete)
{
    return {path, title, QFileInfo(path).size(), confidential, complete};
}

// Joins the papers that are not confidential into the complete file, a bookmark per paper.
QString WriteCompleteFile(
    const std::vector<PaperJob> &jobs, const QString &path, const PdfProperties &properties)
{
    QStringList parts;
    QList<PdfBookmark> bookmarks;
    int pages = 0;
    for (const PaperJob &job : jobs) {
        if (job.paper.confidential)
            continue;
        // A negative count means the PDF could not be read back, and then the whole join is
        // refused.
        const int count = PdfPageCount(job.pdfPath);
        if (count < 0)
            return QStringLiteral("%1 cannot be read back to join it into the complete file.")
                .arg(QDir::toNativeSeparators(job.pdfPath));
        parts += job.pdfPath;
        // Each bookmark points at the page where its paper starts: a first paper of 3 pages is
        // bookmarked at 0, the next at 3.
        bookmarks.append({job.paper.documentTitle(), pages});
        pages += count;
    }
    return JoinPdfFiles(parts, path, bookmarks, properties);
}

} // namespace

PreparedPacket PreparePacket(TAnswer &store, const PacketRequest &request)
{
    PreparedPacket packet;
    packet.folder = request.folder;
    if (!QDir().mkpath(request.folder)) {
        packet.errors += QStringLiteral("The folder %1 cannot be made.")
                             .arg(QDir::toNativeSeparators(request.folder));
        return packet;
    }
    // The packet owns the work folder, so the RTF files stay until the packet is destroyed.
    packet.work = std::make_unique<QTemporaryDir>();
    QTemporaryDir &work = *packet.work;
    if (!work.isValid()) {
        packet.errors += QStringLiteral("Cannot make a temporary folder for the packet: %1")
                             .arg(work.errorString());
        return packet;
    }
    QString templateFolder = request.templateFolder;
    // Signing works on copies in the work folder; the installed templates are never changed.
    if (request.options.sign) {
        templateFolder = work.filePath(QStringLiteral("signed"));
        QDir().mkpath(templateFolder);
        if (const QString error = WriteSignedTemplates(request.templateFolder, templateFolder);
            !error.isEmpty()) {
            packet.errors += error;
            return packet;
        }
    }

    packet.packetCase = PacketCaseOf(store, request.clientFileName);
    const PacketCase &packetCase = packet.packetCase;
    const QDir folder(request.folder);
    for (const PacketPaper &paper : PacketPapers(store, request.papers, packetCase.caseNumber)) {
        // RTF files are numbered by the jobs pushed so far (paper0.rtf, paper1.rtf). Any failure
        // returns at once, so the numbers have no gaps.
        PaperJob job {paper, work.filePath(QStringLiteral("paper%1.rtf").arg(packet.jobs.size())),
            folder.filePath(paper.fileName), {}};
        const PdfProperties properties {
            paper.documentTitle(), packetCase.caption, packetCase.attorney};
        try {
            const QString document
                = PaperDocument(store, request, templateFolder, paper, properties);
            if (const QString error = SaveFileContents(job.rtfPath, RtfFileBytes(document));
                !error.isEmpty()) {
                packet.errors += error;
                return packet;
            }
        } catch (const InstalledFileError &error) {
            // A damaged installed file: no paper of the packet is written.
            packet.errors += error.message();
            return packet;
        } catch (const CommandAborted &) {
            packet.errors += QStringLiteral("The papers could not be built; nothing was written.");
            return packet;
        }
        packet.jobs.push_back(job);
    }
    // The papers of a ticked confidential box can expand to no sheets at all.
    if (packet.jobs.empty())
        packet.errors += QStringLiteral("None of the chosen papers has a page to file.");
    return packet;
}

PacketResult WritePreparedPacket(PreparedPacket &packet, const PacketOptions &options)
{
    PacketResult result;
    result.errors = packet.errors;
    // A packet whose preparation failed is not converted at all.
    if (!result.errors.isEmpty())
        return result;
    std::vector<PaperJob> &jobs = packet.jobs;
    const bool anyPublic = std::any_of(
        jobs.begin(), jobs.end(), [](const PaperJob &job) { return !job.paper.confidential; });
    // Example: three papers, one of them public, give a total of 4.
    const int total = int(jobs.size()) + (anyPublic ? 1 : 0);
    ConvertAll(jobs, options, total);

    result.cancelled = Cancelled(options);
    bool everyPublicWritten = true;
    QList<const PaperJob *> failed;
    for (const PaperJob &job : jobs) {
        if (job.written) {
            result.files += WrittenFile(
                job.pdfPath, job.paper.documentTitle(), job.paper.confidential, false);
            continue;
        }
        failed.append(&job);
        // Stays true only while every failed paper is confidential, since those are not part of
        // the complete file.
        everyPublicWritten = everyPublicWritten && job.paper.confidential;
    }
    // A paper stopped by Cancel is no fault of its own.
    if (!result.cancelled)
        result.errors += FailureSentences(failed);
    // After a cancel, the papers already written are listed, but no complete file is made.
    if (result.cancelled)
        return result;
    if (!anyPublic)
        return result;
    const QString completePath
        = QDir(packet.folder).filePath(CompleteFileName(packet.packetCase.caseNumber));
    if (!everyPublicWritten) {
        result.errors += QStringLiteral("%1 was not written, because papers that belong in it "
                                        "were not.")
                             .arg(QDir::toNativeSeparators(completePath));
        return result;
    }
    const QString title
        = QStringLiteral("Filing packet, case %1").arg(packet.packetCase.caseNumber);
    if (const QString error = WriteCompleteFile(
            jobs, completePath, {title, packet.packetCase.caption, packet.packetCase.attorney});
        !error.isEmpty()) {
        result.errors += error;
        return result;
    }
    result.files += WrittenFile(completePath, title, false, true);
    // The complete file is the last step, so this call reports the total reached.
    if (options.progress)
        options.progress(total, total);
    return result;
}

PacketResult WriteFilingPacket(TAnswer &store, const PacketRequest &request)
{
    PreparedPacket packet = PreparePacket(store, request);
    return WritePreparedPacket(packet, request.options);
}

QString FileSizeText(qint64 bytes)
{
    // The C locale keeps the text the same on every system: SI units with one decimal, as in "1.2
    // MB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace Tolvane5
