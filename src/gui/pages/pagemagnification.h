#pragma once

class QWidget;

namespace Tolvane5 {

// Scales the controls of a page and their fonts by the window magnification. Page screens place
// their controls by position, so scaling every position and size scales the page.
void ScalePageControls(QWidget *panel, double magnification);

} // namespace Tolvane5
