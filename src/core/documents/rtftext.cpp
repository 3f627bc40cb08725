#include "rtftext.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The control words a calculation or printout puts into answers on purpose.
constexpr std::array<QStringView, 5> kSystemControlWords
    = {u"\\par ", u"\\b0 ", u"\\b ", u"\\cf1 ", u"\\cf0 "};

// How a line break is kept in a one-line answer.
constexpr QStringView kOneLineBreak = u" | ";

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
    // Most answers hold nothing to escape and go in as they are.
    const auto needsEscape = [](QChar c) {
        return c == u'\\' || c == u'{' || c == u'}' || c == u'|' || c.unicode() < 32;
    };
    if (std::none_of(answer.cbegin(), answer.cend(), needsEscape))
        return answer;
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
        } else if (c == u' ' && QStringView(answer).mid(i).startsWith(kOneLineBreak)) {
            // The one-line form of a line break prints as a line break.
            escaped += QStringLiteral("\\line ");
            i += kOneLineBreak.size() - 1;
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
    const char16_t *in = reinterpret_cast<const char16_t *>(document.utf16());
    const qsizetype n = document.size();
    // One pass over the document: the buffer grows only when escapes need more than the room
    // given for them at the start.
    QByteArray bytes(n + n / 16 + 16, Qt::Uninitialized);
    char *out = bytes.data();
    char *end = out + bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 128 && c != u'\r' && c != u'\n') {
            if (out == end) [[unlikely]] {
                const qsizetype written = out - bytes.data();
                bytes.resize(2 * bytes.size());
                out = bytes.data() + written;
                end = bytes.data() + bytes.size();
            }
            *out++ = char(c);
            continue;
        }
        // The longest form of a character ("\\u-32768?") and the last CR LF fit.
        if (end - out < 12) {
            const qsizetype written = out - bytes.data();
            bytes.resize(2 * bytes.size() + 12);
            out = bytes.data() + written;
            end = bytes.data() + bytes.size();
        }
        if (c == u'\r') {
            *out++ = '\r';
            *out++ = '\n';
            if (i + 1 < n && in[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            *out++ = '\r';
            *out++ = '\n';
        } else {
            // RTF takes the code unit as a signed 16-bit number; "?" is the stand-in for
            // readers without Unicode. A character beyond U+FFFF goes as its two halves; a half
            // without its partner (a damaged text) prints as U+FFFD, as the client file keeps it.
            const bool whole = QChar::isHighSurrogate(c)
                ? i + 1 < n && QChar::isLowSurrogate(in[i + 1])
                : !QChar::isLowSurrogate(c) || (i > 0 && QChar::isHighSurrogate(in[i - 1]));
            const qint16 unit = qint16(whole ? c : char16_t(QChar::ReplacementCharacter));
            *out++ = '\\';
            *out++ = 'u';
            out = std::to_chars(out, out + 6, unit).ptr;
            *out++ = '?';
        }
    }
    // Every line ends with CR LF, the last one too.
    if (out != bytes.data() && out[-1] != '\n') {
        if (end - out < 2) {
            const qsizetype written = out - bytes.data();
            bytes.resize(bytes.size() + 2);
            out = bytes.data() + written;
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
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
