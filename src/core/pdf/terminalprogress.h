#pragma once

#include <functional>

namespace Tolvane5 {

// A progress line for a conversion run from a terminal: "Writing the PDF file: 3 of 8 parts done",
// rewritten in place on stderr and erased at the end. Nothing when stderr is no terminal (a
// log file or a pipe gets no carriage returns).
std::function<void(int done, int total)> TerminalProgressLine();

// Erases the progress line, when there is one, before the program says more.
void EndTerminalProgressLine();

} // namespace Tolvane5
