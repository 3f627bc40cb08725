/*
 * Compares two stores in a fixed order and reports the first mismatch as one sentence, or an empty
 * string when none is found. The three copy counts come first. Then, for each page, comes the page
 * count, followed by the text and override flag of every answer in copies 0 through that count.
 * Last come the accounting, kin and time grids, cell by cell. Each stage returns as soon as it
 * finds a difference, so later parts are compared only when everything before them matches.
 */
#include "casedifference.h"

#include "answers/answerstore.h"
#include "worksheets/worksheets.h"

#include <algorithm>
#include <utility>

namespace Tolvane5 {

using namespace Qt::StringLiterals;

namespace {

// Row counts are checked first, so the cell loops can walk both grids with the expected grid's
// bounds; the first differing cell in row order is named column first, as in "KSchedList cell
// 3,1".
QString gridDifference(const char *name, const WorksheetGrid &expected, const WorksheetGrid &actual)
{
    if (expected.rowCount() != actual.rowCount())
        return u"%1 has %2 rows, expected %3"_s.arg(QLatin1String(name))
            .arg(actual.rowCount())
            .arg(expected.rowCount());
    for (int row = 0; row < expected.rowCount(); ++row) {
        for (int column = 0; column < expected.columnCount(); ++column) {
            if (expected.cell(column, row) != actual.cell(column, row))
                return u"%1 cell %2,%3 is \"%4\", expected \"%5\""_s.arg(QLatin1String(name))
                    .arg(column)
                    .arg(row)
                    .arg(actual.cell(column, row), expected.cell(column, row));
        }
    }
    return {};
}

} // namespace

QString CaseDifference(const TAnswer &expected, const TAnswer &actual)
{
    const std::pair<qint32, qint32> counts[] = {{expected.NoOfForm15_7(), actual.NoOfForm15_7()},
        {expected.NoOfForm22_3(), actual.NoOfForm22_3()}, {expected.NoOfCPID(), actual.NoOfCPID()}};
    for (const auto &[want, have] : counts) {
        if (want != have)
            return u"a copy count is %1, expected %2"_s.arg(have).arg(want);
    }
    for (int page = 0; page < PageCount; ++page) {
        // A page whose count is negative gets no copies compared, since the copy loop below starts
        // at 0 and stops past the count; a count of 2 compares copies 0, 1 and 2.
        if (expected.PgCt(page) != actual.PgCt(page))
            return u"PgCt[%1] is %2, expected %3"_s.arg(page)
                .arg(actual.PgCt(page))
                .arg(expected.PgCt(page));
        // The store holds copies up to LastCopy, whatever a damaged count says.
        for (int copy = 0; copy <= std::min(expected.PgCt(page), LastCopy); ++copy) {
            const AnswerList want = expected.Page(page, copy);
            const AnswerList have = actual.Page(page, copy);
            for (int index = 0; index < want.count(); ++index) {
                if (want.text(index) != have.text(index)
                    || want.ovRide(index) != have.ovRide(index))
                    return u"page %1 copy %2 answer %3 is \"%4\" (%5), expected \"%6\" (%7)"_s
                        .arg(page)
                        .arg(copy)
                        .arg(index)
                        .arg(have.text(index))
                        .arg(have.ovRide(index))
                        .arg(want.text(index))
                        .arg(want.ovRide(index));
            }
        }
    }
    const Worksheets &a = expected.worksheets();
    const Worksheets &b = actual.worksheets();
    QString difference = gridDifference("ASchedList", a.ASchedList, b.ASchedList);
    if (difference.isEmpty())
        difference = gridDifference("KSchedList", a.KSchedList, b.KSchedList);
    if (difference.isEmpty())
        difference = gridDifference("TSchedList", a.TSchedList, b.TSchedList);
    return difference;
}

} // namespace Tolvane5
