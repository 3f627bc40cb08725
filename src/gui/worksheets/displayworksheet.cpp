#include "accountingworksheet.h"
#include "common/userdialogs.h"
#include "kinworksheet.h"
#include "timeworksheet.h"
#include "worksheethost.h"
#include "worksheetwindows.h"

namespace Tolvane5 {

std::unique_ptr<TfrmWorksheet> CreateWorksheetWindow(
    WorksheetKind kind, WorksheetHost &host, QWidget *parent)
{
    switch (kind) {
    case WorksheetKind::Kin:
        return std::make_unique<TfrmKinWk>(host, parent);
    case WorksheetKind::Accounting:
        return std::make_unique<TfrmAccountingWk>(host, parent);
    case WorksheetKind::Time:
        break;
    }
    return std::make_unique<TfrmTimeWk>(host, parent);
}

void DisplayWorksheet(
    WorksheetKind kind, WorksheetHost &host, QWidget *parent, const QString &focusControl)
{
    const std::unique_ptr<TfrmWorksheet> window = CreateWorksheetWindow(kind, host, parent);
    window->focusOnShow = focusControl;
    host.dialogs().runDialog(*window);
    // However the modal run ended, the rows go back to the case and the case is recalculated.
    window->ensureClosed();
}

} // namespace Tolvane5
