/*
 * Runs one RTF-to-PDF conversion on a worker thread while a modal progress window stays on the GUI
 * thread. The conversion and the window share one atomic cancel flag that lives on
 * ConvertToPdfShowingProgress's stack. g_running points at that flag only while the call is under
 * way, which is how PdfExportRunning and CancelPdfExport reach it. Progress reports cross back to
 * the GUI thread as queued calls, and the window closes only after the conversion has returned.
 */
#include "pdfexport.h"

#include "common/busycursor.h"
#include "common/workerthread.h"
#include "documents/pdfconversion.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <exception>

namespace Tolvane5 {

namespace {

// The conversion that runs, if any; set and cleared on the GUI thread.
std::atomic_bool *g_running = nullptr;

// The progress window. Closing it in any way (Cancel, Esc, the window's close button) asks the
// conversion to stop; it closes when the conversion has ended.
class PdfProgressDialog : public QDialog
{
public:
    PdfProgressDialog(QWidget *parent, std::atomic_bool &cancelled)
        : QDialog(parent)
        , m_cancelled(cancelled)
    {
        setObjectName(QStringLiteral("frmPdfProgress"));
        setWindowTitle(QStringLiteral("Save as PDF"));
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        m_label = new QLabel(QStringLiteral("Writing the PDF file with LibreOffice..."), this);
        m_label->setObjectName(QStringLiteral("lblPdfProgress"));
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("barPdfProgress"));
        m_bar->setRange(0, 0); // busy until the first part is done
        m_bar->setMinimumWidth(320);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        m_cancel = buttons->button(QDialogButtonBox::Cancel);
        m_cancel->setObjectName(QStringLiteral("btnCancelPdf"));
        connect(buttons, &QDialogButtonBox::rejected, this, &PdfProgressDialog::reject);
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        layout->addWidget(buttons);
    }

    void showProgress(int done, int total)
    {
        // Once cancelled, late reports from the worker leave the "Stopping" text alone.
        if (m_cancelled)
            return;
        // Example: done 1 of total 3 fills a third of the bar and the label reads "1 of 3 parts
        // done"; with a single part, only the bar changes.
        m_bar->setRange(0, total);
        m_bar->setValue(done);
        if (total > 1)
            m_label->setText(
                QStringLiteral("Writing the PDF file with LibreOffice: %1 of %2 parts done...")
                    .arg(done)
                    .arg(total));
    }

    // Esc, Cancel and the close button.
    void reject() override
    {
        // Only raises the flag shared with the conversion; the window stays open until finish().
        m_cancelled = true;
        m_label->setText(QStringLiteral("Stopping LibreOffice..."));
        m_cancel->setEnabled(false);
    }

    // Calls the base reject directly, because the override above would only cancel again without
    // closing.
    void finish() { QDialog::reject(); }

private:
    std::atomic_bool &m_cancelled;
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace

bool PdfExportRunning()
{
    return g_running != nullptr;
}

void CancelPdfExport()
{
    if (g_running)
        *g_running = true;
}

QString ConvertToPdfShowingProgress(QWidget *parent, const QString &rtfPath, const QString &pdfPath)
{
    if (PdfExportRunning())
        return QStringLiteral("Another PDF file is being written. Wait until it is done, or "
                              "cancel it, and try again.");
    std::atomic_bool cancelled {false};
    // Cleared at the end of this call, after the conversion and the window are done with the flag.
    g_running = &cancelled;
    PdfProgressDialog progress(parent, cancelled);
    progress.show();
    BusyCursor busy;

    PdfOptions options;
    options.cancelled = &cancelled;
    // Told on the worker thread; shown on this one.
    options.progress = [&progress](int done, int total) {
        // The call is queued onto the dialog's thread, so widgets are touched only there.
        QMetaObject::invokeMethod(
            &progress, [&progress, done, total] { progress.showProgress(done, total); },
            Qt::QueuedConnection);
    };
    QString failure;
    RunWhileWindowsStayAlive([&failure, &options, rtfPath, pdfPath] {
        try {
            failure = ConvertRtfToPdf(rtfPath, pdfPath, options);
        } catch (const std::exception &error) {
            // An exception from the conversion becomes the failure text instead of leaving the
            // worker.
            failure = QString::fromLocal8Bit(error.what());
        }
    });
    progress.finish();
    g_running = nullptr;
    return failure;
}

} // namespace Tolvane5
