/*
 * Gives the desktop benchmarks an offscreen application with the program's look, and points their
 * folders into a temporary directory so the user's own settings stay untouched.
 */
#include "guibench.h"

#include "settings/folders.h"
#include "shell/applicationlook.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace Tolvane5 {

void UseScratchSettings(Folders &folders, const QTemporaryDir &root)
{
    folders.settings = root.filePath(QStringLiteral("settings"));
    folders.clientFiles = folders.settings + QStringLiteral("/Files");
    folders.rtfWork = folders.clientFiles + QStringLiteral("/RTF");
}

int RunGuiBenchmarks(int argc, char **argv)
{
    // Set before the QApplication is built, since Qt picks its platform at construction; the
    // benchmarks then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallApplicationLook(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Tolvane5
