#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace Tolvane5 {

// A property that failed is a finding like a crash: libFuzzer saves the input when the target
// aborts.
inline void AbortOnFault(const QString &fault)
{
    if (fault.isEmpty())
        return;
    std::fprintf(stderr, "property failed: %s\n", fault.toLocal8Bit().constData());
    std::abort();
}

} // namespace Tolvane5
