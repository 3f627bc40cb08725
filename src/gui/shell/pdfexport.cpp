#include "pdfexport.h"

#include "common/busycursor.h"
#include "documents/pdfconversion.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <exception>
#include <memory>

namespace Tolvane5 {

QString ConvertToPdfShowingProgress(QWidget *parent, const QString &rtfPath, const QString &pdfPath)
{
    QProgressDialog progress(
        QStringLiteral("Writing the PDF file with LibreOffice..."), QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("frmPdfProgress"));
    progress.setWindowTitle(QStringLiteral("Save as PDF"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr); // LibreOffice is not stopped half-way
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    BusyCursor busy;

    QString failure;
    std::unique_ptr<QThread> worker(QThread::create([&failure, rtfPath, pdfPath] {
        try {
            failure = ConvertRtfToPdf(rtfPath, pdfPath);
        } catch (const std::exception &error) {
            failure = QString::fromLocal8Bit(error.what());
        }
    }));
    QEventLoop waiting;
    // Queued to this thread, so a conversion that ends before the loop runs still ends it.
    QObject::connect(
        worker.get(), &QThread::finished, &waiting, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    waiting.exec();
    worker->wait();
    return failure;
}

} // namespace Tolvane5
