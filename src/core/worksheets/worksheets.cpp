/*
 * Holds a case's three worksheet grids. grid sends Time, and any value outside the enum, to
 * TSchedList. Clearing leaves each grid with one empty row.
 */
#include "worksheets.h"

namespace Tolvane5 {

WorksheetGrid &Worksheets::grid(WorksheetKind kind)
{
    switch (kind) {
    case WorksheetKind::Kin:
        return KSchedList;
    case WorksheetKind::Accounting:
        return ASchedList;
    case WorksheetKind::Time:
        break;
    }
    return TSchedList;
}

void Worksheets::clearToOneEmptyRow()
{
    for (WorksheetGrid *grid : {&KSchedList, &ASchedList, &TSchedList}) {
        grid->clear();
        grid->setRowCount(1);
    }
}

} // namespace Tolvane5
