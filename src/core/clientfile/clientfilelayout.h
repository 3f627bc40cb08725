#pragma once

#include "answers/copycounters.h"
#include "worksheets/worksheets.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

namespace Tolvane5 {

// The fixed lines and the order of sections that the writer and the reader of client files share.

inline constexpr QLatin1StringView kPageCountsMarker {"***** Page Counts"};
inline constexpr QLatin1StringView kPageDataMarker {"***** Page Data"};
inline constexpr QLatin1StringView kColumnCountLine {"Column Count"};
inline constexpr QLatin1StringView kRowCountLine {"Row Count"};

inline QString CopyHeaderLine(int page, int copy)
{
    return QStringLiteral("***** Page %1; Cont %2").arg(page).arg(copy);
}

// The copy counters the file keeps, in this order after the program name and version: those of
// the pages whose copies the user adds. The calculation counts the others afresh.
inline constexpr std::array<CopyCounter, 3> kSavedCopyCounters
    = {CopyCounter::NoOfForm15_7, CopyCounter::NoOfForm22_3, CopyCounter::NoOfCPID};

struct WorksheetSection
{
    WorksheetKind kind;
    QLatin1StringView header;
    int columns;
};

// The worksheets follow the copy blocks in this order, always all three.
inline constexpr std::array<WorksheetSection, 3> kWorksheetSections = {{
    {WorksheetKind::Accounting, QLatin1StringView("Accounting Worksheet - ***************"),
        AccountingColumn::Count},
    {WorksheetKind::Kin, QLatin1StringView("Kin Worksheet - ***************"), KinColumn::Count},
    {WorksheetKind::Time, QLatin1StringView("Time Worksheet - ***************"), TimeColumn::Count},
}};

} // namespace Tolvane5
