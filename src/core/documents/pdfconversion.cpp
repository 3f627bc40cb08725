#include "pdfconversion.h"

#include "files/savefile.h"
#include "pdf/conversiontime.h"
#include "pdf/converterpool.h"
#include "pdf/oneshotconversion.h"
#include "pdf/pooledconversion.h"
#include "pdf/rtfchunks.h"
#include "wordprocessor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Tolvane5 {

namespace {

// Parts of at least this many pages, and at most this many parts: many parts handed out to
// two converters as each becomes free keep both busy to the end, although form pages cost more
// than worksheet pages; a part costs LibreOffice some 0.05 s more than its pages.
constexpr int kMaxParts = 16;
constexpr int kMinPagesPerPart = 12;

ConversionResult ConvertOnceAndSave(
    const QString &rtfPath, const QString &pdfPath, int pages, const PdfOptions &options)
{
    QTemporaryDir work;
    if (!work.isValid())
        return ConversionResult::failed(ConversionResult::Failed,
            QStringLiteral("Cannot make a temporary folder for the conversion: %1")
                .arg(work.errorString()));
    if (options.progress)
        options.progress(0, 1);
    const QString converted = work.filePath(QStringLiteral("document.pdf"));
    ConversionResult result = ConvertOnce(rtfPath, converted, options.pdfA,
        ConversionDeadline(pages, options.timeoutMs), options.cancelled);
    if (result.outcome != ConversionResult::Converted)
        return result;
    if (const QString failure = SaveFileCopy(pdfPath, converted); !failure.isEmpty())
        return ConversionResult::failed(ConversionResult::Failed, failure);
    if (options.progress)
        options.progress(1, 1);
    return {};
}

} // namespace

QString ConvertRtfToPdf(const QString &rtfPath, const QString &pdfPath, const PdfOptions &options)
{
    if (FindWriter().isEmpty())
        return QStringLiteral("LibreOffice Writer is not installed; it converts the document to "
                              "PDF.");
    QFile rtf(rtfPath);
    if (!rtf.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1.").arg(QDir::toNativeSeparators(rtfPath));
    const RtfChunks chunks = SplitRtfAtPages(rtf.readAll(), kMaxParts, kMinPagesPerPart);
    rtf.close();

    ConverterPool &pool = ConverterPool::instance();
    if (pool.unavailable().isEmpty()) {
        const ConversionResult warm = ConvertOnConverters(chunks, pdfPath, options);
        if (warm.outcome != ConversionResult::Unavailable)
            return warm.message;
        pool.setUnavailable(warm.message);
    }
    return ConvertOnceAndSave(rtfPath, pdfPath, chunks.pages, options).message;
}

} // namespace Tolvane5
