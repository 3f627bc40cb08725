#pragma once

#include <QIcon>

// The toolbar pictures of the commands the desktop's standard pictures have nothing for:
// printing, and the kin, accounting and time worksheets. Drawn in the colours of the program's
// icon, so they read at a glance beside the standard ones.
QIcon PrintPicture();
QIcon KinPicture();
QIcon AccountingPicture();
QIcon TimePicture();
