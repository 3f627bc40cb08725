#pragma once

#include <QIcon>
#include <QPixmap>

namespace Tolvane5 {

// The program's icon: the desktop's icon theme's "tolvane5" when the package installed it there,
// else the copy built into the program.
QIcon ProgramIcon();

// The icon drawn at `size` pixels, from the largest built-in picture.
QPixmap ProgramPicture(int size);

} // namespace Tolvane5
