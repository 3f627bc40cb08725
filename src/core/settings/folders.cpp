/*
 * Derives all folders from two roots: data folders append a fixed name to the program folder, and
 * user folders hang off a home-folder base that does not depend on where the program runs.
 */
#include "folders.h"

#include "convert/conversions.h"

#include <QCoreApplication>
#include <QDir>

namespace Tolvane5 {

QString DefaultSettingsFolder()
{
    return QDir::homePath() + QStringLiteral("/Brackenfield/Tolvane5");
}

Folders Folders::ForProgramFolder(const QString &programFolder)
{
    Folders folders;
    // The names below are appended with no separator, so this ending delimiter is what keeps them
    // apart.
    folders.program = AddPathDelimiter(programFolder);
    folders.templates = folders.program + QStringLiteral("RTF");
    folders.ptf = folders.program + QStringLiteral("PTF");
    folders.pageData = folders.program + QStringLiteral("DAT");
    folders.pageScreens = folders.program + QStringLiteral("PSF");
    folders.settings = DefaultSettingsFolder();
    folders.clientFiles = folders.settings + QStringLiteral("/Files");
    folders.rtfWork = folders.clientFiles + QStringLiteral("/RTF");
    return folders;
}

Folders Folders::ForRunningProgram()
{
    return ForProgramFolder(QCoreApplication::applicationDirPath());
}

} // namespace Tolvane5
