#include "calccontext.h"

#include "documents/fittext.h"

namespace {

const QString kX = QStringLiteral("X");

// Printed width of the description column of each schedule, in inches, in 12-point Arial.
constexpr double kScheduleColumnInches[] = {5.2, 5.29};
constexpr double kSchedulePointSize = 12;

bool isOnSchedule(Schedule schedule, const WorksheetGrid &accounting, int row)
{
    const QString &wrongfulDeathCategory = accounting.cell(1, row);
    const QString &minorsCategory = accounting.cell(2, row);
    if (schedule == Schedule::Medical)
        return minorsCategory == u"Medical Expenses" || minorsCategory == u"Other Expenses";
    return wrongfulDeathCategory == u"Suit Expenses" || minorsCategory == u"Suit Expenses";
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
            entries->append(
                {FitText(accounting.cell(0, row), kSchedulePointSize, kScheduleColumnInches[which]),
                    accounting.cell(3, row)});
        }
    }
    return *entries;
}

int CalcContext::ScheduleLineCount(Schedule schedule)
{
    int lines = 0;
    for (const ScheduleEntry &entry : ScheduleEntries(schedule))
        lines += int(entry.lines.size());
    return lines;
}

QString ClientNames(const AnswerList &g)
{
    const QString &second = g.text(24);
    if (second.isEmpty())
        return g.text(19);
    return g.text(19) + QStringLiteral(" | ") + second;
}

QString UpperAscii(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return upper;
}
