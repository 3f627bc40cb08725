#include "worksheetprintouts.h"

#include "answers/answerstore.h"
#include "convert/conversions.h"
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

// An amount, time or rate prints only when it is not zero.
QString unlessZero(const QString &amount)
{
    return Str2Float_2(amount) != 0 ? amount : QString();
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

} // namespace

void SendKinWk(TAnswer &store, RtfDocument &document, const PrintoutHeading &heading)
{
    const AnswerList answers = startPrintout(store, kKinPage, heading);
    const WorksheetGrid &kin = store.worksheets().KSchedList;
    const int rows = kin.rowCount();
    const int pages = std::max(1, (rows + kKinSlotsPerPage - 1) / kKinSlotsPerPage);
    for (int k = 0; k < pages; ++k) {
        clearSlots(answers, 2, 6 * kKinSlotsPerPage + 1);
        for (int s = 0; s < kKinSlotsPerPage; ++s) {
            const int row = kKinSlotsPerPage * k + s;
            if (row >= rows)
                break;
            // An empty row (a new worksheet has one) keeps its slot empty rather than printing
            // the bare paragraph breaks between name, address and city.
            if (rowIsEmpty(kin, row))
                continue;
            const int first = 6 * s + 2;
            answers.setText(first,
                kin.cell(0, row) + QStringLiteral("\\par ") + kin.cell(1, row)
                    + QStringLiteral("\\par ") + kin.cell(2, row));
            answers.setText(first + 1, kin.cell(3, row));
            answers.setText(first + 2, kin.cell(4, row));
            answers.setText(first + 3, kin.cell(10, row));
            answers.setText(first + 4, kin.cell(11, row));
            answers.setText(first + 5, unlessZero(kin.cell(12, row)));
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
            answers.setText(first + 3, unlessZero(grid.cell(3, line.row)));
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
            answers.setText(first + 2, grid.cell(2, line.row));
            answers.setText(first + 3, unlessZero(grid.cell(3, line.row)));
        });
}
