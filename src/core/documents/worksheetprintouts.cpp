#include "worksheetprintouts.h"

#include "answers/answerstore.h"
#include "convert/conversions.h"
#include "convert/layoutcodes.h"
#include "fittext.h"
#include "rtfdocument.h"
#include "worksheets/worksheets.h"

#include <algorithm>

namespace {

constexpr int kKinPage = 28;
constexpr int kAccountingPage = 29;
constexpr int kTimePage = 30;
constexpr double kPrintoutPointSize = 10;
constexpr double kAccountingDescriptionInches = 2.5;
constexpr double kTimeDescriptionInches = 4.1;

QString shortDate(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

// An amount, time or rate prints in the program's amount form (1,500,000.00), whatever form
// its cell holds ("$" typed, or blanks, in a file of an older version), and only when it is not
// zero. A cell that cannot be read is reported by Str2Float_2 and prints nothing.
QString printedFigure(const QString &cell)
{
    const double value = Str2Float_2(cell);
    return value != 0 ? Float2Dollar(value) : QString();
}

AnswerList startPrintout(TAnswer &store, int page, const PrintoutHeading &heading)
{
    const AnswerList answers = store.Page(page, 0);
    answers.setText(0, heading.clientFileName);
    answers.setText(1, shortDate(heading.today));
    return answers;
}

void clearSlots(const AnswerList &answers, int first, int last)
{
    for (int i = first; i <= last; ++i)
        answers.setText(i, QString());
}

bool rowIsEmpty(const WorksheetGrid &grid, int row)
{
    for (const QString &cell : grid.row(row)) {
        if (!cell.isEmpty())
            return false;
    }
    return true;
}

// One printed line of the accounting or time printout, and the row it belongs to.
struct FittedLine
{
    QString text;
    int row;
    bool firstOfRow;
};

QList<FittedLine> fitDescriptions(const WorksheetGrid &grid, double inches)
{
    QList<FittedLine> lines;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QStringList fitted = FitText(grid.cell(0, row), kPrintoutPointSize, inches);
        for (qsizetype j = 0; j < fitted.size(); ++j)
            lines.append({fitted.at(j), row, j == 0});
    }
    return lines;
}

// Slot s of a line printout uses answers 4s + 2 to 4s + 5. `fillSlot` writes one line.
template<typename FillSlot>
void sendLinePrintout(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading,
    int page, const QString &firstPageFile, const WorksheetGrid &grid, double inches,
    FillSlot fillSlot)
{
    const AnswerList answers = startPrintout(store, page, heading);
    const QList<FittedLine> lines = fitDescriptions(grid, inches);
    const qsizetype pages
        = std::max<qsizetype>(1, (lines.size() + kLineSlotsPerPage - 1) / kLineSlotsPerPage);
    for (qsizetype k = 0; k < pages; ++k) {
        clearSlots(answers, 2, 4 * kLineSlotsPerPage + 1);
        for (int s = 0; s < kLineSlotsPerPage; ++s) {
            const qsizetype n = k * kLineSlotsPerPage + s;
            if (n >= lines.size())
                break;
            fillSlot(answers, 4 * s + 2, lines.at(n));
        }
        document.AddPage(page, firstPageFile);
    }
}

// The kin printout's text columns, as page28.rtf lays them out at 8 points (see
// scripts/forms/make_worksheet_templates.py): the width of each cell less the gap on either
// side and 3 points to spare, so a line the word processor breaks is never counted as one, in
// pixels at 96 per inch.
constexpr double kKinPointSize = 8;
constexpr int kinColumnPixels(int twips)
{
    return (twips - 120 - 60) * 96 / 1440;
}
constexpr int kKinNamePixels = kinColumnPixels(3600);
constexpr int kKinRelationshipPixels = kinColumnPixels(1500);
constexpr int kKinBirthDatePixels = kinColumnPixels(1000);
constexpr int kKinFormsPixels = kinColumnPixels(1740);

// The lines a paragraph wraps into in a column; an empty one still takes its line.
int wrappedLines(const QString &paragraph, int pixels)
{
    return std::max<int>(1, int(GetLineAccessors(paragraph, kKinPointSize, pixels).size()));
}

// The lines a kin row takes: its rows grow to hold every line of name, address and city, and of
// each other column. An empty row prints an empty slot of one line.
int kinRowLines(const WorksheetGrid &kin, int row)
{
    if (rowIsEmpty(kin, row))
        return 1;
    const int nameLines = wrappedLines(kin.cell(0, row), kKinNamePixels)
        + wrappedLines(kin.cell(1, row), kKinNamePixels)
        + wrappedLines(kin.cell(2, row), kKinNamePixels);
    return std::max({nameLines, wrappedLines(kin.cell(3, row), kKinRelationshipPixels),
        wrappedLines(kin.cell(4, row), kKinBirthDatePixels),
        wrappedLines(kin.cell(10, row), kKinFormsPixels)});
}

// The first row of each kin page. A page holds at most 21 rows, and no more lines than 21 rows
// of three lines (its unused slots one line each), so that taller rows move the rest of the list
// onto the next page instead of pushing the page onto a second sheet.
QList<int> kinPageFirstRows(const WorksheetGrid &kin)
{
    QList<int> firstRows {0};
    int rowsOnPage = 0;
    int linesOnPage = 0;
    for (int row = 0; row < kin.rowCount(); ++row) {
        const int rowLines = kinRowLines(kin, row);
        const int emptySlotsLeft = kKinSlotsPerPage - rowsOnPage - 1;
        const bool pageFull = rowsOnPage == kKinSlotsPerPage
            || linesOnPage + rowLines + emptySlotsLeft > kKinLinesPerPage;
        if (rowsOnPage > 0 && pageFull) {
            firstRows.append(row);
            rowsOnPage = 0;
            linesOnPage = 0;
        }
        ++rowsOnPage;
        linesOnPage += rowLines;
    }
    return firstRows;
}

} // namespace

void SendKinWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const AnswerList answers = startPrintout(store, kKinPage, heading);
    const WorksheetGrid &kin = store.worksheets().KSchedList;
    const QList<int> firstRows = kinPageFirstRows(kin);
    for (qsizetype k = 0; k < firstRows.size(); ++k) {
        clearSlots(answers, 2, 6 * kKinSlotsPerPage + 1);
        const int end = k + 1 < firstRows.size() ? firstRows.at(k + 1) : kin.rowCount();
        for (int row = firstRows.at(k); row < end; ++row) {
            // An empty row (a new worksheet has one) keeps its slot empty rather than printing
            // the bare paragraph breaks between name, address and city.
            if (rowIsEmpty(kin, row))
                continue;
            const int first = 6 * (row - firstRows.at(k)) + 2;
            answers.setText(first,
                kin.cell(0, row) + LayoutParagraphBreak() + kin.cell(1, row)
                    + LayoutParagraphBreak() + kin.cell(2, row));
            answers.setText(first + 1, kin.cell(3, row));
            answers.setText(first + 2, kin.cell(4, row));
            answers.setText(first + 3, kin.cell(10, row));
            answers.setText(first + 4, kin.cell(11, row));
            answers.setText(first + 5, printedFigure(kin.cell(12, row)));
        }
        document.AddPage(kKinPage, QStringLiteral("page28.rtf"));
    }
}

void SendAccountingWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const WorksheetGrid &grid = store.worksheets().ASchedList;
    sendLinePrintout(store, document, heading, kAccountingPage, QStringLiteral("page29.rtf"), grid,
        kAccountingDescriptionInches,
        [&grid](const AnswerList &answers, int first, const FittedLine &line) {
            answers.setText(first, line.text);
            if (!line.firstOfRow)
                return;
            answers.setText(first + 1, grid.cell(1, line.row));
            answers.setText(first + 2, grid.cell(2, line.row));
            answers.setText(first + 3, printedFigure(grid.cell(3, line.row)));
        });
}

void SendTimeWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const WorksheetGrid &grid = store.worksheets().TSchedList;
    sendLinePrintout(store, document, heading, kTimePage, QStringLiteral("Page30.rtf"), grid,
        kTimeDescriptionInches,
        [&grid](const AnswerList &answers, int first, const FittedLine &line) {
            answers.setText(first + 1, line.text);
            if (!line.firstOfRow)
                return;
            answers.setText(first, grid.cell(1, line.row));
            answers.setText(first + 2, printedFigure(grid.cell(2, line.row)));
            answers.setText(first + 3, printedFigure(grid.cell(3, line.row)));
        });
}
