#pragma once

namespace Tolvane5 {

// The size the main window takes on a screen of a given size: wide screens get a wide window
// with room for the navigation tree beside the page.
struct MainWindowSize
{
    int width = 800;
    int height = 0;
    int left = 0;
    int treeWidth = 0;
};

MainWindowSize MainWindowSizeForScreen(double screenWidth, double screenHeight);

} // namespace Tolvane5
