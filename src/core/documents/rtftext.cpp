#include "rtftext.h"

#include <array>

namespace {

// The control words a calculation or printout puts into answers on purpose.
constexpr std::array<QStringView, 5> kSystemControlWords = {
    u"\\par ", u"\\b0 ", u"\\b ", u"\\cf1 ", u"\\cf0 "};

qsizetype systemControlWordAt(const QString &text, qsizetype pos)
{
    for (QStringView word : kSystemControlWords) {
        if (QStringView(text).mid(pos).startsWith(word))
            return word.size();
    }
    return 0;
}

} // namespace

QString EscapeAnswerText(const QString &answer)
{
    QString escaped;
    escaped.reserve(answer.size() + 8);
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QChar c = answer.at(i);
        if (c == u'\\') {
            if (const qsizetype length = systemControlWordAt(answer, i)) {
                escaped += QStringView(answer).mid(i, length);
                i += length - 1;
            } else {
                escaped += QStringLiteral("\\\\");
            }
        } else if (c == u'{' || c == u'}') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\t') {
            escaped += QStringLiteral("\\tab ");
        } else if (c.unicode() >= 32) {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray RtfFileBytes(const QString &document)
{
    QByteArray bytes;
    bytes.reserve(document.size() + document.size() / 8);
    for (qsizetype i = 0; i < document.size(); ++i) {
        const char16_t c = document.at(i).unicode();
        if (c == u'\r') {
            bytes += "\r\n";
            if (i + 1 < document.size() && document.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            bytes += "\r\n";
        } else if (c < 128) {
            bytes += char(c);
        } else {
            // RTF takes the code unit as a signed 16-bit number; "?" is the stand-in for
            // readers without Unicode.
            bytes += "\\u";
            bytes += QByteArray::number(qint16(c));
            bytes += '?';
        }
    }
    return bytes;
}

void TrimClosingBrace(QString &text)
{
    qsizetype end = text.size();
    while (end > 0) {
        const QChar c = text.at(end - 1);
        if (c == u'\n' || c == u'\r' || c == u' ') {
            --end;
        } else if (c == u'}') {
            --end;
            break;
        } else {
            break;
        }
    }
    text.truncate(end);
}
