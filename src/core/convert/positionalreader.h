#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Tolvane5 {

// Reads the client and settings files by position, the way they were always read: a text is the
// whole current line; a number is the next run of non-blank characters after any blanks and line
// ends, and the rest of its line is dropped. Past the end a text is empty and a number 0. Lines
// end with CR LF, LF or CR.
class PositionalReader
{
public:
    explicit PositionalReader(QString text);

    bool atEnd() const { return m_pos >= m_text.size(); }

    // The rest of the current line, without layout marks (see layoutcodes.h); the reader moves
    // to the next line.
    QString readText();
    // The same cut to its first `longest` characters, never between the halves of a character,
    // the rest never copied; `length` gets the length of the whole line.
    QString readText(qsizetype longest, qsizetype *length);
    void skipLine();

    // The next number token as a decimal integer; 0 past the end of the file, and no value when
    // the token is something else (a word, a decimal point, a value beyond 32 bits).
    std::optional<qint32> readInteger();
    // The next real; a token that is not a number reads as 0, as does the end of the file.
    double readReal(int maxTokenLength = 64);

    // The next number token, with the rest of its line dropped; empty at the end of the file.
    QStringView readNumberToken();
    // Only blanks and line ends are left: a number would read as 0 for want of one.
    bool noTokenLeft() const;

    // How many lines remain from the reading position; a last line without a line end counts.
    qsizetype linesLeft() const;

private:
    void skipLineEnd();
    QString m_text;
    qsizetype m_pos = 0;
};

} // namespace Tolvane5
