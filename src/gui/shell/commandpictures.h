#pragma once

#include <QIcon>

namespace Tolvane5 {

// The toolbar pictures of the commands the desktop's standard pictures have nothing for (or
// only a faint one): a new case, printing, and the kin, accounting and time worksheets. Drawn in
// the colours of the program's icon, so they read at a glance beside the standard ones.
QIcon NewCasePicture();
QIcon PrintPicture();
QIcon KinPicture();
QIcon AccountingPicture();
QIcon TimePicture();

} // namespace Tolvane5
