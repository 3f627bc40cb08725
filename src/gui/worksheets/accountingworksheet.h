#pragma once

#include "worksheetwindow.h"

class QAction;
class QMenu;

namespace Tolvane5 {

// The accounting of the settlement: each receipt or expense with its category for the
// wrongful-death side and for the side of minors and adult wards.
class TfrmAccountingWk : public TfrmWorksheet
{
    Q_OBJECT

public:
    explicit TfrmAccountingWk(WorksheetHost &host, QWidget *parent = nullptr);

    static const WorksheetDesign &Design();

    // The context menu of both category groups and of each of their buttons: the one way to
    // leave a group with no category.
    QMenu *popCategories = nullptr;
    QAction *popClearWrongfulDeath = nullptr;
    QAction *popClearMinorClaims = nullptr;
};

} // namespace Tolvane5
