#pragma once

#include "worksheetwindow.h"

namespace Tolvane5 {

// The attorney's time and services: what was done, when, how long, at which rate.
class TfrmTimeWk : public TfrmWorksheet
{
    Q_OBJECT

public:
    explicit TfrmTimeWk(WorksheetHost &host, QWidget *parent = nullptr);

    static const WorksheetDesign &Design();
};

} // namespace Tolvane5
