/*
 * Runs one conversion at a time on a low-priority QThread. start writes the RTF to a numbered file
 * in a temporary folder and calls the converter. finish runs on the renderer's thread once the
 * worker ends, and either starts the request that waited or reports the result. A request made
 * while a job runs is parked in m_waiting, replacing any parked earlier, and raises the running
 * job's cancel flag. The flag and Outcome are shared pointers, so the worker's copies stay valid
 * after a new job replaces them.
 */
#include "previewrenderer.h"

#include "documents/rtftext.h"
#include "files/savefile.h"

#include <QFile>
#include <QThread>

namespace Tolvane5 {

PreviewRenderer::PreviewRenderer(PdfConverter converter, QObject *parent)
    : QObject(parent)
    , m_converter(std::move(converter))
{ }

PreviewRenderer::~PreviewRenderer()
{
    m_waiting.reset();
    if (!m_thread)
        return;
    m_cancelled->store(true);
    // Blocks until the converter notices the flag or finishes.
    m_thread->wait();
    delete m_thread;
}

void PreviewRenderer::request(const QString &rtf)
{
    if (!m_thread) {
        start(rtf);
        return;
    }
    m_waiting = rtf;
    m_cancelled->store(true);
}

void PreviewRenderer::start(const QString &rtf)
{
    if (!m_folder.isValid()) {
        emit failed(QStringLiteral("No temporary folder could be made for the preview: %1")
                        .arg(m_folder.errorString()));
        return;
    }
    // Each job gets its own file names, so a new PDF never overwrites one still on screen.
    ++m_serial;
    const QString rtfPath = m_folder.filePath(QStringLiteral("paper%1.rtf").arg(m_serial));
    const QString pdfPath = m_folder.filePath(QStringLiteral("paper%1.pdf").arg(m_serial));
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_outcome = std::make_shared<Outcome>();
    m_thread = QThread::create([rtf, rtfPath, pdfPath, converter = m_converter,
                                   cancelled = m_cancelled, outcome = m_outcome] {
        // Even the text to bytes runs here: a long paper costs the window nothing.
        outcome->failure = SaveFileContents(rtfPath, RtfFileBytes(rtf));
        if (outcome->failure.isEmpty() && !cancelled->load()) {
            PdfOptions options;
            options.cancelled = cancelled.get();
            outcome->failure = converter(rtfPath, pdfPath, options);
        }
        QFile::remove(rtfPath);
        if (outcome->failure.isEmpty())
            outcome->pdfPath = pdfPath;
    });
    connect(m_thread, &QThread::finished, this, &PreviewRenderer::finish);
    m_thread->start(QThread::LowPriority);
}

void PreviewRenderer::finish()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    const Outcome outcome = *m_outcome;
    const bool cancelled = m_cancelled->load();
    if (m_waiting) {
        // Outdated before it was done: the newer paper goes next.
        if (!outcome.pdfPath.isEmpty())
            QFile::remove(outcome.pdfPath);
        const QString rtf = *std::exchange(m_waiting, std::nullopt);
        start(rtf);
        return;
    }
    if (cancelled)
        return;
    if (!outcome.failure.isEmpty()) {
        emit failed(outcome.failure);
        return;
    }
    if (!m_previousPdf.isEmpty())
        QFile::remove(m_previousPdf);
    // With paper1 and paper2 delivered and paper3 arriving, paper1 is removed, the previous PDF
    // becomes paper2 and the last becomes paper3.
    m_previousPdf = std::exchange(m_lastPdf, outcome.pdfPath);
    emit rendered(outcome.pdfPath);
}

} // namespace Tolvane5
