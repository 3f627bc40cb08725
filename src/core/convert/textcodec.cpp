/*
 * Converts between QString and file bytes. Windows-1252 maps bytes 0x00–0x7F and 0xA0–0xFF to the
 * same code points, and 0x80–0x9F through kHighControls, one byte to one UTF-16 unit each way.
 * Writing tries Windows-1252 first and falls back to UTF-8 after a byte-order mark, with lone
 * surrogates replaced; reading chooses the decoding by that mark.
 */
#include "textcodec.h"

#include <array>

namespace Tolvane5 {

namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes that Windows-1252 leaves undefined map
// to the control characters of the same number, as Windows itself maps them, so every byte reads
// back and writes out unchanged.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

int windows1252Byte(char16_t c)
{
    // Direct ranges: U+00E9 gives 0xE9, while anything outside them and absent from the table,
    // such as U+0100 or any surrogate, gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

bool EncodeWindows1252(const QString &text, QByteArray &out)
{
    // One byte per UTF-16 unit; on false `out` is only partly filled.
    out.resize(text.size());
    char *data = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = windows1252Byte(text.at(i).unicode());
        if (byte < 0)
            return false;
        data[i] = char(byte);
    }
    return true;
}

QString DecodeWindows1252(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // Every slot is written here, so nothing of the uninitialized string remains.
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80])
                                               : QChar(char16_t(byte));
    }
    return text;
}

QByteArray EncodeFileText(const QString &text)
{
    QByteArray bytes;
    if (EncodeWindows1252(text, bytes))
        return bytes;
    // A lone surrogate has no Windows-1252 code, so such a text lands here and is repaired before
    // the UTF-8 conversion.
    return QByteArray(kUtf8Mark) + WithoutLoneSurrogates(text).toUtf8();
}

QString WithoutLoneSurrogates(const QString &text)
{
    QString whole = text;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QChar c = whole.at(i);
        if (c.isHighSurrogate() && i + 1 < whole.size() && whole.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            whole[i] = QChar::ReplacementCharacter;
    }
    return whole;
}

QString DecodeFileText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return DecodeWindows1252(bytes.constData(), bytes.size());
}

} // namespace Tolvane5
