/*
 * Converts one RTF file to PDF by starting LibreOffice Writer for that file alone. The document is
 * copied into a temporary folder under a fixed name, LibreOffice writes into a subfolder there
 * with a profile inside the same temporary folder, and its output goes to a log file in it. The
 * wait ends at the deadline, on cancellation or when the process exits; a timed-out or cancelled
 * group is killed. On success the produced file replaces `pdfPath`; each failure returns a
 * ConversionResult that carries a message for the user.
 */
#include "oneshotconversion.h"

#include "documents/wordprocessor.h"
#include "processgroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace Tolvane5 {

namespace {

// The export filter, with PDF/A-2b when asked for (LibreOffice's "SelectPdfVersion" 2).
QString PdfFilter(bool pdfA)
{
    // Without PDF/A, the bare "pdf" target leaves LibreOffice its default export settings.
    if (!pdfA)
        return QStringLiteral("pdf");
    // The filter string is the target, the export filter's name, then its options as JSON.
    return QStringLiteral(
        R"(pdf:writer_pdf_Export:{"SelectPdfVersion":{"type":"long","value":"2"}})");
}

} // namespace

ConversionResult ConvertOnce(const QString &rtfPath, const QString &pdfPath, bool pdfA,
    QDeadlineTimer deadline, const std::atomic_bool *cancelled)
{
    const QString writer = FindWriter();
    if (writer.isEmpty())
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("LibreOffice Writer is not installed; it converts the document to "
                           "PDF."));
    // The temporary folder, with the copy, the profile, the log and any output left in it, is
    // removed when `work` goes out of scope on any return.
    QTemporaryDir work;
    if (!work.isValid())
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("Cannot make a temporary folder for the conversion: %1")
                .arg(work.errorString()));

    // LibreOffice names its output after its input: a copy of a known name gives a known output
    // name, whatever the names of the document and of the PDF file.
    const QString input = work.filePath(QStringLiteral("document.rtf"));
    if (!QFile::copy(rtfPath, input))
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("Cannot read %1.").arg(QDir::toNativeSeparators(rtfPath)));
    const QString outDir = work.filePath(QStringLiteral("out"));
    // A folder of its own for the output means the only file expected there is document.pdf.
    QDir().mkpath(outDir);
    // The log is read only when the conversion fails, to put what LibreOffice said into the
    // message.
    const QString log = work.filePath(QStringLiteral("output.txt"));

    ProcessGroup soffice;
    // -env:UserInstallation takes a file URL, hence QUrl::fromLocalFile; the profile inside the
    // temporary folder starts empty for every conversion and is removed with it.
    if (const QString failure = soffice.start(writer,
            {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                QStringLiteral("-env:UserInstallation=")
                    + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                QStringLiteral("--convert-to"), PdfFilter(pdfA), QStringLiteral("--outdir"), outDir,
                input},
            ProcessGroup::Child::Watched, log, ProcessGroup::Stdout::ToLog);
        !failure.isEmpty())
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("LibreOffice could not be started: %1").arg(failure));
    // Stays -1 unless waitForExit reports an exit code.
    int exitCode = -1;
    switch (soffice.waitForExit(exitCode, deadline, cancelled)) {
    case ProcessGroup::Wait::Done:
    // Both outcomes go on to the check below, which decides success by the exit code and the
    // output file.
    case ProcessGroup::Wait::Ended:
        break;
    case ProcessGroup::Wait::Cancelled:
        // The group is killed before the result is returned, so LibreOffice does not keep running
        // after a cancel.
        soffice.kill();
        return ConversionResult::failed(ConversionResult::Cancelled, ConversionCancelledMessage());
    case ProcessGroup::Wait::TimedOut:
        soffice.kill();
        return ConversionResult::failed(ConversionResult::Failed, ConversionTimedOutMessage());
    }
    const QString produced = QDir(outDir).filePath(QStringLiteral("document.pdf"));
    // A zero exit code without document.pdf counts as a failure as well as a nonzero one.
    if (exitCode != 0 || !QFile::exists(produced)) {
        QFile output(log);
        const QString said = output.open(QIODevice::ReadOnly)
            ? QString::fromLocal8Bit(output.readAll())
            : QString();
        return ConversionResult::failed(ConversionResult::Failed,
            exitCode == 127 ? QStringLiteral("LibreOffice could not be started.")
                            : QStringLiteral("LibreOffice could not convert the document: %1")
                                  .arg(said.trimmed()));
    }
    // QFile::rename does not overwrite an existing file, so the old PDF is removed first; a copy
    // is tried when the rename fails.
    QFile::remove(pdfPath);
    if (!QFile::rename(produced, pdfPath) && !QFile::copy(produced, pdfPath))
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(pdfPath)));
    // A default ConversionResult stands for success.
    return {};
}

} // namespace Tolvane5
