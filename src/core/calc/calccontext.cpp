/*
 * Holds one run's shared state and its caches. Each cache is filled on first request and then
 * returned unchanged for the rest of the run: a copy of the kin worksheet, the rows marked on each
 * kin column, and each schedule's entries with their descriptions wrapped into printed lines.
 */
#include "calccontext.h"

#include "answers/answernames.h"
#include "answers/layoutfacts.h"
#include "documents/fittext.h"

namespace Tolvane5 {

namespace {

// Marks match only by exact equality, so "x" or " X" does not count.
const QString kX = QStringLiteral("X");

// Printed width of the description column of each schedule, in inches, in Arial.
constexpr double kScheduleColumnInches[]
    = {kMedicalScheduleColumnInches, kSuitScheduleColumnInches};

// A row is on a schedule when the category of either column is itemized by it.
bool isOnSchedule(Schedule schedule, const WorksheetGrid &accounting, int row)
{
    // A row counts when either category column names a category of this schedule; text that names
    // no category is skipped.
    for (const CategoryColumn &side : kCategoryColumns) {
        const AccountingCategory *category
            = FindCategory(side.categories, accounting.cell(side.column, row));
        if (category && category->schedule == schedule)
            return true;
    }
    return false;
}

} // namespace

CalcContext::CalcContext(TAnswer &theStore)
    : store(theStore)
    , grids(theStore.worksheets())
    , G(theStore.Page(0, 0))
{ }

const WorksheetGrid &CalcContext::Kin()
{
    if (!m_kin)
        m_kin.emplace(grids.KSchedList);
    return *m_kin;
}

const QList<int> &CalcContext::MarkedKin(int markColumn)
{
    std::optional<QList<int>> &marked = m_markedKin.at(std::size_t(markColumn));
    // An empty optional means the list is not yet worked out; an empty list is a finished result
    // and is not recomputed.
    if (!marked) {
        marked.emplace();
        const WorksheetGrid &kin = Kin();
        for (int row = 0; row < kin.rowCount(); ++row) {
            if (kin.cell(markColumn, row) == kX)
                marked->append(row);
        }
    }
    return *marked;
}

const QList<CalcContext::ScheduleEntry> &CalcContext::ScheduleEntries(Schedule schedule)
{
    const auto which = std::size_t(schedule);
    std::optional<QList<ScheduleEntry>> &entries = m_schedules.at(which);
    if (!entries) {
        entries.emplace();
        const WorksheetGrid &accounting = grids.ASchedList;
        for (int row = 0; row < accounting.rowCount(); ++row) {
            if (!isOnSchedule(schedule, accounting, row))
                continue;
            // The description is wrapped to the schedule's column width at kSchedulePointSize; the
            // amount stays the entered text, unparsed.
            entries->append({FitText(accounting.cell(AccountingColumn::Description, row),
                                 kSchedulePointSize, kScheduleColumnInches[which]),
                accounting.cell(AccountingColumn::Amount, row)});
        }
    }
    return *entries;
}

int CalcContext::ScheduleLineCount(Schedule schedule)
{
    int lines = 0;
    // For example, entries wrapping to 2, 1 and 3 lines give 6, which the schedule page counters
    // divide among sheets.
    for (const ScheduleEntry &entry : ScheduleEntries(schedule))
        lines += int(entry.lines.size());
    return lines;
}

QString ClientNames(const AnswerList &g)
{
    const QString &second = g.text(Page00::SecondClientName);
    // There is no separator without a second client; for example, "A" and "B" give "A | B".
    if (second.isEmpty())
        return g.text(Page00::ClientName);
    return g.text(Page00::ClientName) + QStringLiteral(" | ") + second;
}

QString UpperAscii(const QString &text)
{
    QString upper = text;
    // Only a to z shift; accented letters and other scripts stay as typed.
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}

} // namespace Tolvane5
