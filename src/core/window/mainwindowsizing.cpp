#include "mainwindowsizing.h"

#include <cmath>

namespace Tolvane5 {

namespace {

struct SizeStep
{
    int fromScreenWidth; // the step holds from this width up to the next step
    int windowWidth;
    int treeWidth;
};

// Screens of 10000 pixels and more are no real screens: the window keeps its narrow default.
constexpr SizeStep kSteps[] = {
    {0, 800, 0},
    {960, 960, 160},
    {1024, 1024, 224},
    {1152, 1150, 350},
    {1176, 1170, 370},
    {1280, 1270, 470},
    {1366, 1300, 500},
    {10000, 800, 0},
};

} // namespace

MainWindowSize MainWindowSizeForScreen(double screenWidth, double screenHeight)
{
    MainWindowSize size;
    size.height = int(std::trunc(screenHeight - std::trunc(screenHeight * 0.075)));
    const long w = std::lround(screenWidth);
    for (const SizeStep &step : kSteps) {
        if (w >= step.fromScreenWidth) {
            size.width = step.windowWidth;
            size.treeWidth = step.treeWidth;
        }
    }
    size.left = int(std::trunc(screenWidth - size.width)) / 2;
    return size;
}

} // namespace Tolvane5
