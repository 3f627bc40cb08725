#pragma once

#include "worksheets/worksheets.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

// The fixed lines and the order of sections that the writer and the reader of client files share.

inline constexpr QLatin1StringView kPageCountsMarker {"***** Page Counts"};
inline constexpr QLatin1StringView kPageDataMarker {"***** Page Data"};
inline constexpr QLatin1StringView kColumnCountLine {"Column Count"};
inline constexpr QLatin1StringView kRowCountLine {"Row Count"};

inline QString CopyHeaderLine(int page, int copy)
{
    return QStringLiteral("***** Page %1; Cont %2").arg(page).arg(copy);
}

struct WorksheetSection
{
    WorksheetKind kind;
    QLatin1StringView header;
    int columns;
};

// The worksheets follow the copy blocks in this order, always all three.
inline constexpr std::array<WorksheetSection, 3> kWorksheetSections = {{
    {WorksheetKind::Accounting, QLatin1StringView("Accounting Worksheet - ***************"), 4},
    {WorksheetKind::Kin, QLatin1StringView("Kin Worksheet - ***************"), 13},
    {WorksheetKind::Time, QLatin1StringView("Time Worksheet - ***************"), 4},
}};
