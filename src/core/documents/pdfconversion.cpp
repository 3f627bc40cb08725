#include "pdfconversion.h"

#include "files/savefile.h"
#include "wordprocessor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace Tolvane5 {

namespace {

// The largest documents (about 800 pages) take LibreOffice a minute and a half on a busy
// two-core machine; the limit only stops a conversion that hangs.
constexpr int kConversionTimeoutMs = 600'000;

// The export filter, with PDF/A-2b when asked for (LibreOffice's "SelectPdfVersion" 2).
QString PdfFilter(const PdfOptions &options)
{
    if (!options.pdfA)
        return QStringLiteral("pdf");
    return QStringLiteral(
        R"(pdf:writer_pdf_Export:{"SelectPdfVersion":{"type":"long","value":"2"}})");
}

} // namespace

QString ConvertRtfToPdf(const QString &rtfPath, const QString &pdfPath, const PdfOptions &options)
{
    const QString writer = FindWriter();
    if (writer.isEmpty())
        return QStringLiteral("LibreOffice Writer is not installed; it converts the document to "
                              "PDF.");
    QTemporaryDir work;
    if (!work.isValid())
        return QStringLiteral("Cannot make a temporary folder for the conversion: %1")
            .arg(work.errorString());

    // LibreOffice names its output after its input: a copy of a known name gives a known output
    // name, whatever the names of the document and of the PDF file.
    const QString input = work.filePath(QStringLiteral("document.rtf"));
    if (!QFile::copy(rtfPath, input))
        return QStringLiteral("Cannot read %1.").arg(QDir::toNativeSeparators(rtfPath));
    const QString outDir = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);

    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(writer,
        {QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--convert-to"), PdfFilter(options), QStringLiteral("--outdir"), outDir,
            input});
    if (!soffice.waitForStarted())
        return QStringLiteral("LibreOffice could not be started: %1").arg(soffice.errorString());
    if (!soffice.waitForFinished(kConversionTimeoutMs)) {
        soffice.kill();
        soffice.waitForFinished();
        return QStringLiteral("LibreOffice did not finish the conversion in time.");
    }
    const QString produced = QDir(outDir).filePath(QStringLiteral("document.pdf"));
    if (soffice.exitCode() != 0 || !QFile::exists(produced))
        return QStringLiteral("LibreOffice could not convert the document: %1")
            .arg(QString::fromLocal8Bit(soffice.readAll()).trimmed());
    // The PDF file that was there stays until the new one is complete.
    return SaveFileCopy(pdfPath, produced);
}

} // namespace Tolvane5
