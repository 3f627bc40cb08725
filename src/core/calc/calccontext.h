#pragma once

#include "answers/answerstore.h"
#include "worksheets/worksheets.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

namespace Tolvane5 {

// One run of the calculation: the store, its worksheets, the general information page, and what
// a run works out once and several routines share (the persons marked for each form, the printed
// lines of the schedules). Nothing is kept from one run to the next.
class CalcContext
{
public:
    explicit CalcContext(TAnswer &store);

    TAnswer &store;
    Worksheets &grids;
    const AnswerList G; // the general information page, copy 0

    // The kin worksheet as the run first reads it. The marked rows and the persons' particulars
    // both come from it, so a nested call that saves an open kin window into the grid meanwhile
    // cannot leave the run with rows that are no longer there. The copy shares the rows.
    const WorksheetGrid &Kin();

    // The rows of Kin() whose mark column holds exactly "X", in grid order.
    const QList<int> &MarkedKin(int markColumn);

    // One expense of a schedule: its printed lines (its description broken as the schedule
    // prints it) and its amount as entered.
    struct ScheduleEntry
    {
        QStringList lines;
        QString amount;
    };
    const QList<ScheduleEntry> &ScheduleEntries(Schedule schedule);
    // The number of printed lines of all expenses of a schedule.
    int ScheduleLineCount(Schedule schedule);

private:
    std::optional<WorksheetGrid> m_kin;
    std::array<std::optional<QList<int>>, KinColumn::Count> m_markedKin;
    std::array<std::optional<QList<ScheduleEntry>>, 2> m_schedules;
};

// The text that names the one or two clients: the client, or the client, " | " and the second
// client (general information).
QString ClientNames(const AnswerList &g);

// Upper case that maps only a to z, so names keep their other characters as typed.
QString UpperAscii(const QString &text);

} // namespace Tolvane5
