#pragma once

#include "worksheetgrid.h"
#include "worksheetschema.h"

enum class WorksheetKind { Kin, Accounting, Time };

// The screen side of the worksheets: an open worksheet window edits a copy of its grid, and
// whoever reads the grids first asks it to copy its rows back.
class WorksheetWindows
{
public:
    virtual ~WorksheetWindows() = default;
    // Copies the rows of the open window of that worksheet into its grid; nothing when that
    // window is not open.
    virtual void SaveStringGrid(WorksheetKind kind) = 0;
};

// The three worksheet grids of a case, owned beside the answer store.
struct Worksheets
{
    WorksheetGrid KSchedList {KinColumn::Count}; // kin, survivors and claimants
    WorksheetGrid ASchedList {AccountingColumn::Count}; // accounting
    WorksheetGrid TSchedList {TimeColumn::Count}; // time and services
    WorksheetWindows *openWindows = nullptr;

    WorksheetGrid &grid(WorksheetKind kind);

    // Brings the rows of an open worksheet window into its grid.
    void saveOpenWindow(WorksheetKind kind);

    // Every cell emptied and one empty row each: the worksheets of a new case.
    void clearToOneEmptyRow();
};
