#pragma once

#include <QFont>

class QWidget;

namespace Tolvane5 {

// The font of the program's dialogs: Arial (Liberation Sans where Arial is missing) at a size
// given in pixels, so a dialog's fixed layout holds on every screen.
QFont DialogFont(int pixelSize);

// Gives every control of a form that names its font size in pixels (the dynamic property
// fontPixelSize, since a form's font can only say points) the dialog font at that size; the
// form's bold stays.
void ApplyDialogFonts(QWidget &form);

} // namespace Tolvane5
