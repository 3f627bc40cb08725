// The property of the page data target: any bytes get an answer, whatever their line ends.
#include "fuzzchecks.h"

#include "convert/textcodec.h"
#include "documents/pagedatafile.h"

namespace Tolvane5 {

QString CheckPageDataInput(QByteArrayView bytes)
{
    const QString text = DecodeWindows1252(bytes.data(), bytes.size());
    // The smallest printed page has 26 answers.
    constexpr int kAnswers = 26;
    const QString fault = PageDataFileFault(text, kAnswers);
    // Line ends do not change what a file holds.
    QString lineFeeds = text;
    lineFeeds.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!lineFeeds.contains(u'\r') && PageDataFileFault(lineFeeds, kAnswers) != fault)
        return QStringLiteral("CR LF and LF line ends read differently");
    return {};
}

} // namespace Tolvane5
