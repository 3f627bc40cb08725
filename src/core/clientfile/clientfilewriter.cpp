/*
 * Builds a client file as one text of CR LF-ended lines and then encodes it. The file holds the
 * program name and version, the saved copy counters, the page counts, every copy of every page as
 * a header line followed by a text line and an override-flag line for each answer, and the three
 * worksheets in kWorksheetSections order. LineWriter gathers the lines, and SaveClientFile hands
 * the encoded bytes to the save routine with a backup kept.
 */
#include "clientfile.h"

#include "answers/answerstore.h"
#include "clientfilelayout.h"
#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "files/savefile.h"
#include "textlimits.h"
#include "worksheets/worksheets.h"

namespace Tolvane5 {

namespace {

class LineWriter
{
public:
    void line(const QString &text)
    {
        m_text += text;
        m_text += QLatin1String("\r\n");
    }
    void line(QLatin1StringView text)
    {
        m_text += text;
        m_text += QLatin1String("\r\n");
    }
    void number(qint64 value) { line(QString::number(value)); }

    // Texts go through OneLineText so a stray line break cannot split one answer over two lines
    // and shift every later line the reader counts by position.
    void storedText(const QString &text) { line(OneLineText(text)); }

    QString &text() { return m_text; }

private:
    QString m_text;
};

void writeWorksheet(LineWriter &out, const WorksheetSection &section, const WorksheetGrid &grid)
{
    out.line(section.header);
    out.line(kColumnCountLine);
    out.number(section.columns);
    out.line(kRowCountLine);
    out.number(grid.rowCount());
    // Cells are written column by column, each column's rows in order, which is the order the
    // reader fills them back in.
    for (int column = 0; column < section.columns; ++column) {
        for (int row = 0; row < grid.rowCount(); ++row)
            out.storedText(grid.cell(column, row));
    }
}

} // namespace

QByteArray WriteClientFile(TAnswer &store)
{
    LineWriter out;
    out.line(QString::fromUtf16(kProgramName));
    out.line(FormatScientific(kVersionNo));
    for (CopyCounter counter : kSavedCopyCounters)
        out.number(store.counter(counter));

    out.line(kPageCountsMarker);
    for (int page = 0; page < PageCount; ++page)
        out.number(store.PgCt(page));

    out.line(kPageDataMarker);
    for (int page = 0; page < PageCount; ++page) {
        // Copies run from 0 up to the page count, clamped to LastCopy. A page count of -1 writes
        // no copy at all.
        const int lastCopy = std::min(store.PgCt(page), LastCopy);
        for (int copy = 0; copy <= lastCopy; ++copy) {
            out.line(CopyHeaderLine(page, copy));
            for (const Answer &answer : store.Page(page, copy)) {
                out.storedText(answer.text);
                // Every answer takes exactly two lines, its text and a 1 or 0 flag, so the reader
                // can step through a copy by count alone.
                out.line(answer.obj.OvRide ? QLatin1StringView("1") : QLatin1StringView("0"));
            }
        }
    }

    Worksheets &grids = store.worksheets();
    for (const WorksheetSection &section : kWorksheetSections)
        writeWorksheet(out, section, grids.grid(section.kind));
    return EncodeFileText(out.text());
}

QString SaveClientFile(const QString &path, TAnswer &store)
{
    return SaveFileContents(path, WriteClientFile(store), KeepBackup::Yes);
}

} // namespace Tolvane5
