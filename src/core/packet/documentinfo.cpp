#include "documentinfo.h"

#include "documents/rtftext.h"

namespace Tolvane5 {

namespace {

// A property as RTF text: braces and backslashes escaped, one line. Characters outside ASCII
// become Unicode escapes when the document is written.
QString InfoText(const QString &text)
{
    return EscapeAnswerText(text.simplified());
}

} // namespace

QString WithDocumentInfo(const QString &document, const PdfProperties &properties)
{
    QString info = QStringLiteral("{\\info");
    const std::pair<const char16_t *, QString> entries[] = {{u"title", properties.title},
        {u"subject", properties.subject}, {u"author", properties.author}};
    for (const auto &[word, text] : entries) {
        if (!text.isEmpty())
            info += QStringLiteral("{\\%1 %2}").arg(QString::fromUtf16(word), InfoText(text));
    }
    info += QStringLiteral("}\r\n");
    // The header ends where the hidden body marker begins: "\v\'b7\v0".
    const QString hiddenMarker = QStringLiteral("\\v") + kBodyMarker.toString();
    qsizetype at = document.indexOf(hiddenMarker);
    if (at < 0)
        at = document.indexOf(kBodyMarker);
    if (at < 0)
        return document;
    QString withInfo = document;
    withInfo.insert(at, info);
    return withInfo;
}

} // namespace Tolvane5
