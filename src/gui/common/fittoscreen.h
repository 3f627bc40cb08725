#pragma once

class QWidget;

namespace Tolvane5 {

// A window laid out for one fixed size that may be larger than the screen (a worksheet window of
// 1000 x 600 pixels on a screen of 1280 x 720 at 150 %): when the free area of its screen is
// smaller, its controls go into a scroll area and the window takes the room there is, so no
// control is ever out of reach, and the control that gets the focus is scrolled into view. A
// window with a layout is only made no larger than the room. A window that fits stays as it is.
void FitToScreen(QWidget &window);

} // namespace Tolvane5
