#pragma once

#include "worksheetgrid.h"
#include "worksheetschema.h"

namespace Tolvane5 {

enum class WorksheetKind { Kin, Accounting, Time };

// The three worksheet grids of a case, owned beside the answer store.
struct Worksheets
{
    WorksheetGrid KSchedList {KinColumn::Count}; // kin, survivors and claimants
    WorksheetGrid ASchedList {AccountingColumn::Count}; // accounting
    WorksheetGrid TSchedList {TimeColumn::Count}; // time and services

    WorksheetGrid &grid(WorksheetKind kind);

    // Every cell emptied and one empty row each: the worksheets of a new case.
    void clearToOneEmptyRow();
};

} // namespace Tolvane5
