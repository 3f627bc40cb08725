#include "worksheetprintouts.h"

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "convert/conversions.h"
#include "convert/layoutcodes.h"
#include "fittext.h"
#include "rtfdocument.h"
#include "worksheets/worksheets.h"

#include <algorithm>

namespace Tolvane5 {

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

// Every printout heads its pages alike.
static_assert(Page29::FileName == Page28::FileName && Page30::FileName == Page28::FileName
    && Page29::PrintDate == Page28::PrintDate && Page30::PrintDate == Page28::PrintDate);

AnswerList startPrintout(TAnswer &store, int page, const PrintoutHeading &heading)
{
    const AnswerList answers = store.Page(page, 0);
    answers.setText(Page28::FileName, heading.clientFileName);
    answers.setText(Page28::PrintDate, shortDate(heading.today));
    return answers;
}

void clearSlots(const AnswerList &answers, int first, int last)
{
    for (int i = first; i <= last; ++i)
        answers.setText(i, QString());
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
        const QStringList fitted
            = FitText(grid.cell(DescriptionColumn, row), kPrintoutPointSize, inches);
        for (qsizetype j = 0; j < fitted.size(); ++j)
            lines.append({fitted.at(j), row, j == 0});
    }
    return lines;
}

// Line s of a line printout holds the answers of line 1 moved on by s lines; pages 29 and 30 lay
// their lines out alike.
constexpr int kAnswersPerLine = Page29::Line2Description - Page29::Line1Description;
constexpr int lineAnswer(int answerOfLine1, int line)
{
    return answerOfLine1 + kAnswersPerLine * line;
}
static_assert(
    Page30::Line1Date == Page29::Line1Description && Page30::Line49Rate == Page29::Line49Amount);
static_assert(
    lineAnswer(Page29::Line1Amount, kLinePrintoutLinesPerPage - 1) == Page29::Line49Amount);

// `fillSlot` writes one line of a page.
template<typename FillSlot>
void sendLinePrintout(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading,
    int page, const QString &firstPageFile, const WorksheetGrid &grid, double inches,
    FillSlot fillSlot)
{
    const AnswerList answers = startPrintout(store, page, heading);
    const QList<FittedLine> lines = fitDescriptions(grid, inches);
    const qsizetype pages = std::max<qsizetype>(
        1, (lines.size() + kLinePrintoutLinesPerPage - 1) / kLinePrintoutLinesPerPage);
    for (qsizetype k = 0; k < pages; ++k) {
        clearSlots(answers, Page29::Line1Description, Page29::Line49Amount);
        for (int s = 0; s < kLinePrintoutLinesPerPage; ++s) {
            const qsizetype n = k * kLinePrintoutLinesPerPage + s;
            if (n >= lines.size())
                break;
            fillSlot(answers, s, lines.at(n));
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
constexpr int kKinNamePixels = kinColumnPixels(kKinPrintoutColumnTwips[0]);
constexpr int kKinRelationshipPixels = kinColumnPixels(kKinPrintoutColumnTwips[1]);
constexpr int kKinBirthDatePixels = kinColumnPixels(kKinPrintoutColumnTwips[2]);
constexpr int kKinFormsPixels = kinColumnPixels(kKinPrintoutColumnTwips[3]);

// The lines a paragraph wraps into in a column; an empty one still takes its line.
int wrappedLines(const QString &paragraph, int pixels)
{
    return std::max<int>(1, int(GetLineAccessors(paragraph, kKinPointSize, pixels).size()));
}

// The lines a kin row takes: its rows grow to hold every line of name, address and city, and of
// each other column. An empty row prints an empty slot of one line.
int kinRowLines(const WorksheetGrid &kin, int row)
{
    if (kin.rowIsEmpty(row))
        return 1;
    const int nameLines = wrappedLines(kin.cell(KinColumn::Name, row), kKinNamePixels)
        + wrappedLines(kin.cell(KinColumn::Address, row), kKinNamePixels)
        + wrappedLines(kin.cell(KinColumn::City, row), kKinNamePixels);
    return std::max(
        {nameLines, wrappedLines(kin.cell(KinColumn::Relationship, row), kKinRelationshipPixels),
            wrappedLines(kin.cell(KinColumn::BirthDate, row), kKinBirthDatePixels),
            wrappedLines(kin.cell(KinColumn::FormsSummary, row), kKinFormsPixels)});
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
        const int emptySlotsLeft = kKinPrintoutPersonsPerPage - rowsOnPage - 1;
        const bool pageFull = rowsOnPage == kKinPrintoutPersonsPerPage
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

namespace {

// Person s of a kin page holds the answers of person 1 moved on by s persons.
constexpr int kAnswersPerPerson = Page28::Person2NameAndAddress - Page28::Person1NameAndAddress;
constexpr int personAnswer(int answerOfPerson1, int person)
{
    return answerOfPerson1 + kAnswersPerPerson * person;
}
static_assert(
    personAnswer(Page28::Person1Amount, kKinPrintoutPersonsPerPage - 1) == Page28::Person21Amount);

} // namespace

void SendKinWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const AnswerList answers = startPrintout(store, kKinPage, heading);
    const WorksheetGrid &kin = store.worksheets().KSchedList;
    const QList<int> firstRows = kinPageFirstRows(kin);
    for (qsizetype k = 0; k < firstRows.size(); ++k) {
        clearSlots(answers, Page28::Person1NameAndAddress, Page28::Person21Amount);
        const int end = k + 1 < firstRows.size() ? firstRows.at(k + 1) : kin.rowCount();
        for (int row = firstRows.at(k); row < end; ++row) {
            // An empty row (a new worksheet has one) keeps its slot empty rather than printing
            // the bare paragraph breaks between name, address and city.
            if (kin.rowIsEmpty(row))
                continue;
            const int person = row - firstRows.at(k);
            const auto cell
                = [&kin, row](int column) -> const QString & { return kin.cell(column, row); };
            answers.setText(personAnswer(Page28::Person1NameAndAddress, person),
                cell(KinColumn::Name) + LayoutParagraphBreak() + cell(KinColumn::Address)
                    + LayoutParagraphBreak() + cell(KinColumn::City));
            answers.setText(
                personAnswer(Page28::Person1Relationship, person), cell(KinColumn::Relationship));
            answers.setText(
                personAnswer(Page28::Person1BirthDate, person), cell(KinColumn::BirthDate));
            answers.setText(
                personAnswer(Page28::Person1Forms, person), cell(KinColumn::FormsSummary));
            answers.setText(
                personAnswer(Page28::Person1MinorWaiver, person), cell(KinColumn::Form22_1));
            answers.setText(personAnswer(Page28::Person1Amount, person),
                printedFigure(cell(KinColumn::Amount)));
        }
        document.AddPage(kKinPage, QStringLiteral("page28.rtf"));
    }
}

void SendAccountingWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const WorksheetGrid &grid = store.worksheets().ASchedList;
    sendLinePrintout(store, document, heading, kAccountingPage, QStringLiteral("page29.rtf"), grid,
        kAccountingDescriptionInches,
        [&grid](const AnswerList &answers, int slot, const FittedLine &line) {
            answers.setText(lineAnswer(Page29::Line1Description, slot), line.text);
            if (!line.firstOfRow)
                return;
            answers.setText(lineAnswer(Page29::Line1WrongfulDeath, slot),
                grid.cell(AccountingColumn::WrongfulDeathCategory, line.row));
            answers.setText(lineAnswer(Page29::Line1Minors, slot),
                grid.cell(AccountingColumn::MinorsCategory, line.row));
            answers.setText(lineAnswer(Page29::Line1Amount, slot),
                printedFigure(grid.cell(AccountingColumn::Amount, line.row)));
        });
}

void SendTimeWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const WorksheetGrid &grid = store.worksheets().TSchedList;
    sendLinePrintout(store, document, heading, kTimePage, QStringLiteral("Page30.rtf"), grid,
        kTimeDescriptionInches,
        [&grid](const AnswerList &answers, int slot, const FittedLine &line) {
            answers.setText(lineAnswer(Page30::Line1Description, slot), line.text);
            if (!line.firstOfRow)
                return;
            answers.setText(
                lineAnswer(Page30::Line1Date, slot), grid.cell(TimeColumn::Date, line.row));
            answers.setText(lineAnswer(Page30::Line1Hours, slot),
                printedFigure(grid.cell(TimeColumn::Hours, line.row)));
            answers.setText(lineAnswer(Page30::Line1Rate, slot),
                printedFigure(grid.cell(TimeColumn::HourlyRate, line.row)));
        });
}

} // namespace Tolvane5
