/*
 * Shows conversion progress on stderr as one line, rewritten after a carriage return. g_lineShown
 * records that a line stands, so that only then is it erased.
 */
#include "terminalprogress.h"

#include <cstdio>

#include <unistd.h>

namespace Tolvane5 {

namespace {

bool g_lineShown = false;

} // namespace

std::function<void(int done, int total)> TerminalProgressLine()
{
    if (!isatty(STDERR_FILENO))
        return {};
    return [](int done, int total) {
        if (total > 1)
            std::fprintf(stderr, "\rWriting the PDF file: %d of %d parts done ", done, total);
        else
            std::fprintf(stderr, "\rWriting the PDF file%s ", done == total ? ": done" : "...");
        std::fflush(stderr);
        g_lineShown = true;
    };
}

void EndTerminalProgressLine()
{
    if (!g_lineShown)
        return;
    // A carriage return, then the escape that clears to the end of the line.
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    g_lineShown = false;
}

} // namespace Tolvane5
