#include "clientfile.h"

#include "answers/answerstore.h"
#include "clientfilegaps.h"
#include "clientfilelayout.h"
#include "convert/positionalreader.h"
#include "convert/textcodec.h"
#include "files/textfile.h"
#include "messages/messagelog.h"
#include "messages/reporterror.h"
#include "textlimits.h"
#include "worksheets/worksheets.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Tolvane5 {

namespace {

constexpr quint16 kUnreadableFile = 33010;
constexpr quint16 kWrongVersion = 33020;
constexpr quint16 kIncompleteFile = 33030;
constexpr quint16 kShortenedFile = 33040;

// The head passes when line 1 is a non-empty, contiguous, case-sensitive piece of the program
// name: "Tolvane5" and "Tolvane5 Demo" pass.
bool headPasses(const QString &line)
{
    return !line.isEmpty() && QString::fromUtf16(kProgramName).contains(line);
}

// The counts in front of the page data. They are checked whole before anything is stored, so a
// malformed or impossible count never reaches the store.
struct FileHead
{
    std::array<qint32, kSavedCopyCounters.size()> copyCounts {}; // as kSavedCopyCounters
    std::array<qint32, PageCount> pageCounts {};

    // The copies the page data holds from copy `copy` of `page` on, that one excluded.
    int copiesAfter(int page, int copy) const
    {
        int copies = pageCounts[std::size_t(page)] - copy;
        for (int later = page + 1; later < PageCount; ++later)
            copies += pageCounts[std::size_t(later)] + 1;
        return copies;
    }
};

std::optional<qint32> readCount(PositionalReader &in, qint32 lowest, qint32 highest)
{
    const std::optional<qint32> value = in.readInteger();
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::optional<FileHead> readCounts(PositionalReader &in)
{
    FileHead head;
    for (qint32 &count : head.copyCounts) {
        const std::optional<qint32> value = readCount(in, 0, LastCopy);
        if (!value)
            return std::nullopt;
        count = *value;
    }
    in.skipLine(); // "***** Page Counts"
    for (qint32 &pageCount : head.pageCounts) {
        // -1 says the file holds no copy of the page.
        const std::optional<qint32> value = readCount(in, -1, LastCopy);
        if (!value)
            return std::nullopt;
        pageCount = *value;
    }
    return head;
}

// One read: the file's text by position and what the file lacks or holds beyond the limits.
struct Reading
{
    PositionalReader in;
    ClientFileGaps gaps;

    // The next line as a text of at most `longest` characters; a longer one is cut and noted.
    // Only what is kept is copied, so a line of any length costs no more than that.
    QString text(int longest, const auto &place)
    {
        qsizetype length = 0;
        // One character more than is kept shows whether the cut would halve a character.
        const QString line = in.readText(longest + 1, &length);
        if (length <= longest + 1 && line.size() <= longest)
            return line;
        QString held = HeldText(line, longest);
        gaps.cutText(place(), length, held.size());
        return held;
    }
};

void readCopy(Reading &reading, const FileHead &head, int page, int copy, TAnswer &store)
{
    PositionalReader &in = reading.in;
    const auto endsHere = [&](int answer) {
        if (!reading.gaps.ended())
            reading.gaps.endInCopy(
                page, copy, answer, AnswerCount(page), head.copiesAfter(page, copy));
    };
    if (in.atEnd()) {
        // A copy the file does not reach is emptied, at no cost where the store never handed it
        // out: a cut file whose counts announce every copy costs the answers it holds, not
        // 404,000 read from nothing.
        endsHere(0);
        store.PAnsw->resetList(page, copy);
        return;
    }
    const AnswerList answers = store.Page(page, copy);
    in.skipLine(); // "***** Page p; Cont c"
    for (int index = 0; index < answers.count(); ++index) {
        Answer &answer = answers.at(index);
        if (in.atEnd())
            endsHere(index);
        answer.text = reading.text(LongestAnswerText(page, index), [&] {
            return QStringLiteral("page %1, copy %2, answer %3").arg(page).arg(copy).arg(index);
        });
        if (in.noTokenLeft())
            endsHere(index);
        answer.obj.OvRide = in.readInteger().value_or(0) != 0;
    }
}

bool readWorksheet(Reading &reading, int section, WorksheetGrid &grid)
{
    PositionalReader &in = reading.in;
    const WorksheetSection &layout = kWorksheetSections[std::size_t(section)];
    for (int i = 0; i < 4; ++i) {
        if (in.atEnd())
            reading.gaps.endInWorksheet(section);
        in.skipLine(); // header, "Column Count", the count, "Row Count"
    }
    if (in.noTokenLeft())
        reading.gaps.endInWorksheet(section);
    const std::optional<qint32> rows = in.readInteger();
    if (!rows || *rows < 0) {
        ReportError(kUnreadableFile);
        return false;
    }
    // Every count is held to what the rest of the file can hold before anything is made for it.
    const qint64 linesLeft = in.linesLeft();
    const qint64 cells = qint64(*rows) * layout.columns;
    const int most = MostWorksheetRows(layout.kind);
    if (*rows > most && cells > linesLeft) {
        // Neither the file nor any worksheet holds that many rows: a damaged count.
        ReportError(kUnreadableFile);
        return false;
    }
    if (*rows > most)
        reading.gaps.cutRows(layout.kind, *rows, most);
    if (cells > linesLeft)
        reading.gaps.endInWorksheet(section, linesLeft, cells);

    // Rows beyond the most a worksheet holds are skipped; rows the file ends before never made.
    const int kept = int(std::min<qint64>({*rows, most, linesLeft}));
    grid.clear();
    grid.setRowCount(kept);
    for (int column = 0; column < layout.columns; ++column) {
        const int longest = LongestCellText(layout.kind, column);
        for (int row = 0; row < *rows; ++row) {
            if (row >= kept) {
                in.skipLine();
                continue;
            }
            grid.setCell(column, row, reading.text(longest, [&] {
                return QStringLiteral("%1, row %2, column %3")
                    .arg(WorksheetName(layout.kind))
                    .arg(row + 1)
                    .arg(column + 1);
            }));
        }
    }
    return true;
}

void reportGaps(const ClientFileOpenResult &result, const QString &fileName)
{
    const QString file = fileName.isEmpty()
        ? QString()
        : QStringLiteral("File: %1. ").arg(QDir::toNativeSeparators(fileName));
    if (!result.missing.isEmpty())
        ReportErrorWithDetail(
            kIncompleteFile, file + QStringLiteral("Missing: %1.").arg(result.missing));
    if (!result.shortened.isEmpty())
        ReportErrorWithDetail(
            kShortenedFile, file + QStringLiteral("Cut: %1.").arg(result.shortened));
}

ClientFileOpenResult readInto(const QString &text, TAnswer &store, const QString &fileName)
{
    ClientFileOpenResult result;
    Reading reading {PositionalReader(text), {}};
    PositionalReader &in = reading.in;
    if (!headPasses(in.readText())) {
        ReportError(kUnreadableFile);
        return result;
    }
    if (std::trunc(in.readReal()) != 5) {
        ReportError(kWrongVersion);
        return result;
    }
    const std::optional<FileHead> head = readCounts(in);
    if (!head) {
        ReportError(kUnreadableFile);
        return result;
    }
    if (in.atEnd())
        reading.gaps.endInHead();
    in.skipLine(); // "***** Page Data"

    for (std::size_t i = 0; i < kSavedCopyCounters.size(); ++i)
        store.counter(kSavedCopyCounters[i]) = head->copyCounts[i];
    for (int page = 0; page < PageCount; ++page)
        store.PgCt(page) = head->pageCounts[std::size_t(page)];

    for (int page = 0; page < PageCount; ++page) {
        for (int copy = 0; copy <= store.PgCt(page); ++copy)
            readCopy(reading, *head, page, copy, store);
    }
    store.VersionNo = kVersionNo;

    Worksheets &grids = store.worksheets();
    for (int section = 0; section < int(kWorksheetSections.size()); ++section) {
        if (!readWorksheet(
                reading, section, grids.grid(kWorksheetSections[std::size_t(section)].kind)))
            return result;
    }
    result.read = true;
    result.missing = reading.gaps.missing();
    result.shortened = reading.gaps.shortened();
    reportGaps(result, fileName);
    return result;
}

} // namespace

ClientFileOpenResult ReadClientFileText(
    const QString &text, TAnswer &store, const QString &fileName)
{
    // The reader's messages are shown when it has read what it can; that there were any stays
    // in the store's error flag.
    MessageLog messages;
    ClientFileOpenResult result = readInto(text, store, fileName);
    if (messages.size() > 0)
        store.ErrFlag = true;
    return result;
}

bool ReadClientFile(const QString &text, TAnswer &store)
{
    return ReadClientFileText(text, store).read;
}

ClientFileOpenResult OpenClientFile(const QString &path, TAnswer &store)
{
    QString text;
    {
        // The bytes go as soon as they are decoded, so reading never holds both with the case.
        QByteArray bytes;
        const QString ioError = ReadFileContents(path, bytes, LargestClientFileSize());
        if (!ioError.isEmpty()) {
            ClientFileOpenResult result;
            result.ioError = ioError;
            return result;
        }
        text = DecodeFileText(bytes);
    }
    return ReadClientFileText(text, store, path);
}

} // namespace Tolvane5
