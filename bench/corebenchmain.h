#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace Tolvane5 {

// Runs the benchmarks of a program of the core inside an application object: the installed
// templates and the converter's helper are found beside the program, which needs one.
inline int RunCoreBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Tolvane5
