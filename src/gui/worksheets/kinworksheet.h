#pragma once

#include "worksheetwindow.h"

namespace Tolvane5 {

// The kin, survivors and claimants: who they are, which forms name them, what each receives.
class TfrmKinWk : public TfrmWorksheet
{
    Q_OBJECT

public:
    explicit TfrmKinWk(WorksheetHost &host, QWidget *parent = nullptr);

    static const WorksheetDesign &Design();
};

} // namespace Tolvane5
