#pragma once

#include <functional>

namespace Tolvane5 {

// Runs `job` on a thread of its own while the window thread goes on handling events (a progress
// window repaints, its Cancel is pressed), and returns once the job has ended.
void RunWhileWindowsStayAlive(const std::function<void()> &job);

} // namespace Tolvane5
