#pragma once

#include "worksheets/worksheets.h"

#include <memory>

class QWidget;

namespace Tolvane5 {

class TfrmWorksheet;
class WorksheetHost;

// The worksheet window of `kind`, created over `parent` with the host's rows loaded.
std::unique_ptr<TfrmWorksheet> CreateWorksheetWindow(
    WorksheetKind kind, WorksheetHost &host, QWidget *parent);

} // namespace Tolvane5
