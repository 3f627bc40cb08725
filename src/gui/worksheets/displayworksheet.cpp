/*
 * Creates, shows and inspects the three worksheet windows by their kind. DisplayWorksheet builds a
 * window, tells it which control and row to focus when shown, runs it modally through the host's
 * dialogs, and closes it before it is destroyed. WorksheetColumnControl uses the same designs to
 * name the control that edits a grid column.
 */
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
    // Time is handled after the switch, so any kind value outside the enum also gets a time
    // worksheet, and a window is always returned.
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
    WorksheetKind kind, WorksheetHost &host, QWidget *parent, const QString &focusControl, int row)
{
    const std::unique_ptr<TfrmWorksheet> window = CreateWorksheetWindow(kind, host, parent);
    window->focusOnShow = focusControl;
    window->rowOnShow = row;
    host.dialogs().runDialog(*window);
    // However the modal run ended, the rows go back to the case and the case is recalculated.
    window->ensureClosed();
}

namespace {

const WorksheetDesign &designOf(WorksheetKind kind)
{
    switch (kind) {
    case WorksheetKind::Kin:
        return TfrmKinWk::Design();
    case WorksheetKind::Accounting:
        return TfrmAccountingWk::Design();
    case WorksheetKind::Time:
        break;
    }
    return TfrmTimeWk::Design();
}

} // namespace

QString WorksheetColumnControl(WorksheetKind kind, int column)
{
    const WorksheetDesign &design = designOf(kind);
    for (const WorksheetColumn &shown : design.columns) {
        // A column with no control, such as the kin forms summary, is skipped, and an unmatched
        // column gives an empty name.
        if (shown.index != column || !shown.control)
            continue;
        if (shown.binding != CellBinding::Category)
            return QString::fromUtf16(shown.control);
        // A category is chosen with the radio buttons of its group.
        for (std::size_t group = 0; group < design.groups.size(); ++group) {
            if (QStringView(design.groups[group].name) != QStringView(shown.control))
                continue;
            for (const EntryControl &control : design.controls) {
                if (control.group == int(group))
                    return QString::fromUtf16(control.name);
            }
        }
    }
    return {};
}

} // namespace Tolvane5
