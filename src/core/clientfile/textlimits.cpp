/*
 * Works out the limits that textlimits.h declares: which answers are memos, how long each answer
 * or cell may be, how many rows a worksheet may hold, how a text is cut or folded onto one line,
 * and the largest client file size. largestClientFileSize adds up the worst-case byte cost of
 * every line the writer could write at these limits. LargestClientFileSize computes that sum once
 * and reuses it.
 */
#include "textlimits.h"

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "clientfilelayout.h"
#include "convert/conversions.h"
#include "convert/numberformat.h"

#include <algorithm>

namespace Tolvane5 {

// The limits are derived from paper sizes in the header. This check pins them to 283, 22,640 and
// 5,254, so a change to those inputs stops the build instead of silently moving the file size.
static_assert(
    kLongestLineText == 283 && kLongestMemoText == 22640 && kLongestDescriptionText == 5254);

namespace {

struct MemoAnswer
{
    int page;
    int index;
};

// The memos of the page screens, as the answer maps (forms/maps) list them; a test compares.
constexpr MemoAnswer kMemoAnswers[] = {
    {1, Page01::DeathCause},
    {1, Page01::AllocationReasons},
    {2, Page02::ShareReasons},
    {5, Page05::MinorSharesHeld},
    {5, Page05::FurtherOrders},
    {8, Page08::InjuryDescription},
    {8, Page08::Recovery},
    {15, Page15::ClaimDescription},
    {22, Page22::ServicesRendered},
    {27, Page27::Necessity},
    {33, Page33::InjuryDescription},
    {33, Page33::InterestedPersons},
    {33, Page33::Recovery},
};

// A character of UTF-16 takes at most three bytes in UTF-8 (a pair of halves takes four).
constexpr qint64 kMostBytesPerCharacter = 3;
// Each line ends in CR LF, as the writer writes it.
constexpr qint64 kLineEnd = 2;

qint64 lineBytes(qsizetype length)
{
    return length + kLineEnd;
}

qint64 textLineBytes(int longest)
{
    // For a line of 283 characters this is 3 × 283 = 849 bytes plus 2 for the line end, 851 in
    // all.
    return kMostBytesPerCharacter * longest + kLineEnd;
}

qint64 numberLineBytes(qint64 number)
{
    // Sized by the digits the number prints as, so LastCopy costs its own digit count plus the
    // line end.
    return lineBytes(QString::number(number).size());
}

} // namespace

bool IsMemoAnswer(int page, int index)
{
    // A linear search over the thirteen listed pairs. Any page and index not listed is a one-line
    // answer.
    return std::any_of(std::begin(kMemoAnswers), std::end(kMemoAnswers),
        [page, index](const MemoAnswer &memo) { return memo.page == page && memo.index == index; });
}

int LongestAnswerText(int page, int index)
{
    return IsMemoAnswer(page, index) ? kLongestMemoText : kLongestLineText;
}

int LongestCellText(WorksheetKind kind, int column)
{
    // Kin cells always get one line, even in a column numbered DescriptionColumn. Only the other
    // two worksheets have a description limit.
    const bool description = kind != WorksheetKind::Kin && column == DescriptionColumn;
    return description ? kLongestDescriptionText : kLongestLineText;
}

int MostWorksheetRows(WorksheetKind kind)
{
    const int rowsPerSheet
        = kind == WorksheetKind::Kin ? kKinPrintoutPersonsPerPage : kLinePrintoutLinesPerPage;
    // Sheets times rows per sheet, using the printout figure for the kind.
    return LastCopy * rowsPerSheet;
}

QString OneLineText(const QString &text)
{
    // A text with no CR or LF is returned unchanged.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    // CR LF pairs become one bar first, so a Windows line break costs one " | " and not two. Any
    // lone CR or LF left over is replaced after.
    QString oneLine = LineBreaksToBars(text);
    oneLine.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    oneLine.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return oneLine;
}

QString HeldText(const QString &text, int longest)
{
    // A line break grows into " | " in the file; a text a third of the limit long cannot outgrow
    // it.
    if (text.size() <= longest / 3)
        return text;
    const QString oneLine = OneLineText(text);
    // A text that fits keeps its line breaks. Only a text too long in its file form is cut.
    if (oneLine.size() <= longest)
        return text;
    qsizetype cut = longest;
    // Dropping a high surrogate left at the end keeps the cut from halving a character, so the
    // result may be one character shorter than longest.
    if (cut > 0 && oneLine.at(cut - 1).isHighSurrogate())
        --cut;
    // The result is cut from the one-line form, so its line breaks come back as bars.
    return oneLine.left(cut);
}

namespace {

qint64 largestClientFileSize()
{
    qint64 size = 3; // the UTF-8 byte-order mark
    size += lineBytes(QString::fromUtf16(kProgramName).size());
    size += lineBytes(FormatScientific(kVersionNo).size());
    size += qint64(kSavedCopyCounters.size()) * numberLineBytes(LastCopy);
    size += lineBytes(kPageCountsMarker.size());
    size += PageCount * numberLineBytes(LastCopy);
    size += lineBytes(kPageDataMarker.size());
    for (int page = 0; page < PageCount; ++page) {
        qint64 answers = 0;
        for (int index = 0; index < AnswerCount(page); ++index)
            answers += textLineBytes(LongestAnswerText(page, index)) + lineBytes(1);
        for (int copy = 0; copy < CopyCount; ++copy)
            size += lineBytes(CopyHeaderLine(page, copy).size()) + answers;
    }
    for (const WorksheetSection &section : kWorksheetSections) {
        const int rows = MostWorksheetRows(section.kind);
        size += lineBytes(section.header.size()) + lineBytes(kColumnCountLine.size())
            + numberLineBytes(section.columns) + lineBytes(kRowCountLine.size())
            + numberLineBytes(rows);
        for (int column = 0; column < section.columns; ++column)
            size += rows * textLineBytes(LongestCellText(section.kind, column));
    }
    return size;
}

} // namespace

qint64 LargestClientFileSize()
{
    // A function-local static is computed on the first call and reused by every later one.
    static const qint64 size = largestClientFileSize();
    return size;
}

QString TooLongTextMessage(const QString &fieldName, int longest, qsizetype length)
{
    return QStringLiteral("%1: at most %2 characters fit on a court paper; the text has %3.")
        .arg(fieldName, GroupThousands(QString::number(longest)),
            GroupThousands(QString::number(length)));
}

} // namespace Tolvane5
