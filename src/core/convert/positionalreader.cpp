/*
 * Reads the client and settings files by position, with one cursor, m_pos, over a text that no
 * method changes. Text reads take the current line and step over its line end. Number reads skip
 * blanks and line ends, take the next run of non-blank characters and drop the rest of that line.
 * Calls must therefore follow the file's layout line for line, and past the end every read stays
 * there, giving empty text or 0.
 */
#include "positionalreader.h"

#include "layoutcodes.h"
#include "numberformat.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isBlank(QChar c)
{
    // Every control character counts, so a tab, CR or LF separates number tokens just as a space
    // does.
    return c.unicode() <= 32;
}

} // namespace

PositionalReader::PositionalReader(QString text)
    : m_text(std::move(text))
{ }

void PositionalReader::skipLineEnd()
{
    if (m_pos >= m_text.size())
        return;
    if (m_text.at(m_pos) == QLatin1Char('\r')) {
        // A CR followed by LF is a single line end, not two.
        ++m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
            ++m_pos;
    } else if (m_text.at(m_pos) == QLatin1Char('\n')) {
        ++m_pos;
    }
}

QString PositionalReader::readText()
{
    return readText(m_text.size(), nullptr);
}

QString PositionalReader::readText(qsizetype longest, qsizetype *length)
{
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !isLineEnd(m_text.at(m_pos)))
        ++m_pos;
    if (length)
        *length = m_pos - start;
    // A cut never halves a character of two halves: what is kept is whole, whatever is dropped
    // from it below.
    qsizetype kept = std::min(m_pos - start, longest);
    // For example, longest 3 on "a", "b", then an emoji stored as a surrogate pair keeps only
    // "ab", because the third unit is a high surrogate.
    if (kept < m_pos - start && kept > 0 && m_text.at(start + kept - 1).isHighSurrogate())
        --kept;
    // Only the program puts layout codes into answers, and it puts them anew in every run: a
    // layout mark in a file is dropped, so no text read can pass for the program's layout.
    QString line = WithoutLayoutMarks(m_text.mid(start, kept));
    skipLineEnd();
    return line;
}

void PositionalReader::skipLine()
{
    while (m_pos < m_text.size() && !isLineEnd(m_text.at(m_pos)))
        ++m_pos;
    skipLineEnd();
}

QStringView PositionalReader::readNumberToken()
{
    // Line ends are blanks here, so a number may stand several lines below the previous read.
    while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
        ++m_pos;
    const qsizetype start = m_pos;
    while (m_pos < m_text.size() && !isBlank(m_text.at(m_pos)))
        ++m_pos;
    const QStringView token = QStringView(m_text).mid(start, m_pos - start);
    skipLine();
    return token;
}

bool PositionalReader::noTokenLeft() const
{
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        if (!isBlank(m_text.at(i)))
            return false;
    }
    return true;
}

std::optional<qint32> PositionalReader::readInteger()
{
    const QStringView token = readNumberToken();
    if (token.isEmpty())
        return atEnd() ? std::optional<qint32>(0) : std::nullopt;
    return ParseIntegerText(token);
}

double PositionalReader::readReal(int maxTokenLength)
{
    const QStringView token = readNumberToken();
    if (token.isEmpty() || token.size() > maxTokenLength)
        return 0;
    return ParseRealText(token).value_or(0);
}

qsizetype PositionalReader::linesLeft() const
{
    qsizetype lines = 0;
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        // CR LF is counted once, at its LF, while a lone CR or LF counts each: "a\r\nb" from the
        // start gives 1 here, and 1 more below for the unterminated "b", so 2.
        if (c == QLatin1Char('\n')
            || (c == QLatin1Char('\r')
                && (i + 1 == m_text.size() || m_text.at(i + 1) != QLatin1Char('\n'))))
            ++lines;
    }
    if (m_pos < m_text.size() && !isLineEnd(m_text.back()))
        ++lines;
    return lines;
}

} // namespace Tolvane5
