#pragma once

#include <QString>
#include <QStringList>

namespace Tolvane5 {

// The recent files list of the File menu: client file paths, newest first.

inline constexpr int RecentFilesShown = 9;

// True when the name is empty or already in the list (compared without regard to case); the
// file commands put a name on top of the list only when this is false.
bool IsRecentFile(const QStringList &recentFiles, const QString &name);

// Puts the name on top of the list unless IsRecentFile; true when the list changed.
bool PutOnTopOfRecentFiles(QStringList &recentFiles, const QString &name);

// Drops every entry after the ninth.
void LimitRecentFiles(QStringList &recentFiles);

// The text of the File menu entry of list position `position` (from 0): "1 " and the path.
QString RecentFileEntryText(int position, const QString &path);

} // namespace Tolvane5
