#include "clientfile.h"

#include "answers/answerstore.h"
#include "clientfilelayout.h"
#include "convert/positionalreader.h"
#include "convert/textcodec.h"
#include "convert/textfile.h"
#include "messages/reporterror.h"
#include "worksheets/worksheets.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr quint16 kUnreadableFile = 33010;
constexpr quint16 kWrongVersion = 33020;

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
    qint32 noOfForm15_7 = 0;
    qint32 noOfForm22_3 = 0;
    qint32 noOfCPID = 0;
    std::array<qint32, PageCount> pageCounts {};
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
    for (qint32 *count : {&head.noOfForm15_7, &head.noOfForm22_3, &head.noOfCPID}) {
        const std::optional<qint32> value = readCount(in, 0, LastCopy);
        if (!value)
            return std::nullopt;
        *count = *value;
    }
    in.skipLine(); // "***** Page Counts"
    for (qint32 &pageCount : head.pageCounts) {
        // -1 says the file holds no copy of the page.
        const std::optional<qint32> value = readCount(in, -1, LastCopy);
        if (!value)
            return std::nullopt;
        pageCount = *value;
    }
    in.skipLine(); // "***** Page Data"
    return head;
}

void readCopy(PositionalReader &in, const AnswerList &answers)
{
    in.skipLine(); // "***** Page p; Cont c"
    for (Answer &answer : answers) {
        answer.text = in.readText();
        answer.obj.OvRide = in.readInteger().value_or(0) != 0;
    }
}

bool readWorksheet(PositionalReader &in, const WorksheetSection &section, WorksheetGrid &grid)
{
    for (int i = 0; i < 4; ++i)
        in.skipLine(); // header, "Column Count", the count, "Row Count"
    // A row count that the rest of the file cannot hold is a damaged file, not a reason to build
    // millions of rows.
    const std::optional<qint32> rows = in.readInteger();
    if (!rows || *rows < 0 || *rows > in.linesLeft()) {
        ReportError(kUnreadableFile);
        return false;
    }
    grid.clear();
    for (int column = 0; column < section.columns; ++column) {
        for (int row = 0; row < *rows; ++row) {
            QString cell = in.readText();
            if (column == 0)
                grid.appendRow();
            grid.setCell(column, row, cell);
        }
    }
    return true;
}

} // namespace

bool ReadClientFile(const QString &text, TAnswer &store)
{
    PositionalReader in(text);
    if (!headPasses(in.readText())) {
        ReportError(kUnreadableFile);
        return false;
    }
    if (std::trunc(in.readReal()) != 5) {
        ReportError(kWrongVersion);
        return false;
    }
    const std::optional<FileHead> head = readCounts(in);
    if (!head) {
        ReportError(kUnreadableFile);
        return false;
    }

    store.NoOfForm15_7 = head->noOfForm15_7;
    store.NoOfForm22_3 = head->noOfForm22_3;
    store.NoOfCPID = head->noOfCPID;
    for (int page = 0; page < PageCount; ++page)
        store.PgCt(page) = head->pageCounts[std::size_t(page)];

    for (int page = 0; page < PageCount; ++page) {
        for (int copy = 0; copy <= store.PgCt(page); ++copy)
            readCopy(in, store.Page(page, copy));
    }
    store.VersionNo = kVersionNo;

    Worksheets &grids = store.worksheets();
    for (const WorksheetSection &section : kWorksheetSections) {
        if (!readWorksheet(in, section, grids.grid(section.kind)))
            return false;
    }
    return true;
}

ClientFileOpenResult OpenClientFile(const QString &path, TAnswer &store)
{
    QByteArray bytes;
    ClientFileOpenResult result;
    result.ioError = ReadFileContents(path, bytes);
    if (result.ioError.isEmpty())
        result.read = ReadClientFile(DecodeFileText(bytes), store);
    return result;
}
