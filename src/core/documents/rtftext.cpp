#include "rtftext.h"

#include "convert/layoutcodes.h"

#include <algorithm>
#include <charconv>

namespace Tolvane5 {

namespace {

// Whether a text is all ASCII: one reduction without an early exit, so the compiler can handle
// many characters at a time.
bool isAscii(QStringView text)
{
    const char16_t *c = text.utf16();
    char16_t bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        bits |= c[i];
    return bits < 128;
}

} // namespace

QString EscapeAnswerText(const QString &answer)
{
    const auto needsEscape = [](QChar c) {
        return c == u'\\' || c == u'{' || c == u'}' || c == u'|' || c.unicode() < 32;
    };
    const QStringView text(answer);
    const qsizetype n = text.size();
    qsizetype i = std::find_if(text.cbegin(), text.cend(), needsEscape) - text.cbegin();
    // Most answers hold nothing to escape and go in as they are.
    if (i == n)
        return answer;
    QString escaped;
    escaped.reserve(n + 16);
    // The text from `copied` up to `i` goes in as it stands, in one piece.
    qsizetype copied = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (!needsEscape(c))
            continue;
        if (c == u'|') {
            // The one-line form of a line break, " | ", prints as a line break. Its first blank
            // must not belong to a form already taken.
            const bool lineBreak
                = i - 1 >= copied && text.at(i - 1) == u' ' && i + 1 < n && text.at(i + 1) == u' ';
            if (!lineBreak)
                continue;
            escaped += text.sliced(copied, i - 1 - copied);
            escaped += QStringLiteral("\\line ");
            copied = i + 2;
            ++i;
            continue;
        }
        escaped += text.sliced(copied, i - copied);
        copied = i + 1;
        if (c == kLayoutMark) {
            // The program's own layout code becomes its control word; a mark on its own goes.
            if (const qsizetype length = LayoutCodeLength(text, i)) {
                escaped += u'\\';
                escaped += text.sliced(i + 1, length - 1);
                i += length - 1;
                copied = i + 1;
            }
        } else if (c == u'\\') {
            escaped += QStringLiteral("\\\\");
        } else if (c == u'{' || c == u'}') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\t') {
            escaped += QStringLiteral("\\tab ");
        }
        // Other control characters are dropped.
    }
    escaped += text.sliced(copied);
    return escaped;
}

QByteArray RtfFileBytes(const QString &document)
{
    const QStringView text(document);
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    // A plain character takes one byte, so while the room left is at least the characters left,
    // plain characters need no check; only the longer forms of the others do. The longest is
    // nine bytes ("\u-32768?"); the last line end takes two.
    constexpr qsizetype kLongest = 9;
    QByteArray bytes(n + n / 16 + kLongest + 2, Qt::Uninitialized);
    char *out = bytes.data();
    const auto makeRoom = [&](qsizetype charactersLeft) {
        const qsizetype written = out - bytes.data();
        if (bytes.size() - written < charactersLeft + kLongest + 2) {
            bytes.resize(2 * bytes.size() + charactersLeft);
            out = bytes.data() + written;
        }
    };
    qsizetype i = 0;
    while (i < n) {
        // The document goes line by line, each up to and including its line feed.
        const qsizetype lineFeed = text.indexOf(u'\n', i);
        const qsizetype end = lineFeed < 0 ? n : lineFeed + 1;
        // Nearly every line is ASCII and ends with CR LF: it goes out as it stands.
        const bool crLf = lineFeed > i && in[lineFeed - 1] == u'\r';
        if (crLf && !text.sliced(i, lineFeed - 1 - i).contains(u'\r')
            && isAscii(text.sliced(i, end - i))) {
            for (qsizetype k = i; k < end; ++k)
                *out++ = char(in[k]);
            i = end;
            continue;
        }
        // Otherwise character by character.
        for (; i < end; ++i) {
            const char16_t c = in[i];
            if (c < 128 && c != u'\r' && c != u'\n') {
                *out++ = char(c);
                continue;
            }
            makeRoom(n - i);
            if (c == u'\r' || c == u'\n') {
                // A line ends with CR LF, whichever of them the text had.
                *out++ = '\r';
                *out++ = '\n';
                if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n')
                    ++i;
                continue;
            }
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

int GroupDepthAt(QStringView text, qsizetype position)
{
    int depth = 0;
    for (qsizetype i = 0; i < position; ++i) {
        const QChar c = text.at(i);
        if (c == u'\\')
            ++i; // an escaped brace or backslash, or the first letter of a control word
        else if (c == u'{')
            ++depth;
        else if (c == u'}')
            --depth;
    }
    return depth;
}

QString TemplateFault(QStringView text)
{
    if (!text.startsWith(u"{\\rtf"))
        return QStringLiteral("it does not begin with {\\rtf");
    const qsizetype marker = text.indexOf(kBodyMarker);
    if (marker < 0)
        return QStringLiteral("its body marker \\'b7 is missing");
    if (GroupDepthAt(text, marker) != 1)
        return QStringLiteral("its body marker \\'b7 stands inside a group");
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= u' ')
        --end;
    int depth = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i; // an escaped brace or backslash, or the first letter of a control word
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth == 0 && i + 1 < end) {
            return QStringLiteral("its outer group closes before its end");
        }
    }
    if (depth > 0)
        return QStringLiteral("it ends before its groups close (the file is cut short)");
    return {};
}

} // namespace Tolvane5
