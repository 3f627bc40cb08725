#pragma once

#include <QFont>

// The font of the program's dialogs: Arial (Liberation Sans where Arial is missing) at a size
// given in pixels, so a dialog's fixed layout holds on every screen.
QFont DialogFont(int pixelSize);
