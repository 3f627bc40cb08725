#pragma once

class QApplication;

namespace Tolvane5 {

// The program's look: the Fusion style on every desktop, and one style sheet that gives page
// controls the look of their style names (overridable fields azure, overridden ones red,
// read-only ones cornsilk) and the program's panels theirs.
void InstallApplicationLook(QApplication &application);

} // namespace Tolvane5
