/*
 * Maintains the File menu's recent files list, newest first: a name is prepended only when it is
 * non-empty and absent under a case-blind compare, and cutting the list to RecentFilesShown is a
 * separate call.
 */
#include "recentfiles.h"

namespace Tolvane5 {

bool IsRecentFile(const QStringList &recentFiles, const QString &name)
{
    if (name.isEmpty())
        return true;
    const QString upper = name.toUpper();
    for (const QString &entry : recentFiles) {
        if (entry.toUpper() == upper)
            return true;
    }
    return false;
}

bool PutOnTopOfRecentFiles(QStringList &recentFiles, const QString &name)
{
    if (IsRecentFile(recentFiles, name))
        return false;
    recentFiles.prepend(name);
    return true;
}

void LimitRecentFiles(QStringList &recentFiles)
{
    if (recentFiles.size() > RecentFilesShown)
        recentFiles.resize(RecentFilesShown);
}

QString RecentFileEntryText(int position, const QString &path)
{
    // Position 2 with path p gives "3 p".
    return QString::number(position + 1) + QLatin1Char(' ') + path;
}

} // namespace Tolvane5
