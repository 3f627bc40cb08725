#pragma once

#include <QString>

namespace Tolvane5 {

// Installed data (templates, page data files, page screens) is found by name without regard to
// the case of the name, as on the Windows program's file system.

// The path of `fileName` in `folder`, matched without regard to case; throws InstalledFileError
// naming the file when there is none.
QString FindInstalledFile(const QString &folder, const QString &fileName);

// The text of an installed file, its bytes taken as Windows-1252; throws InstalledFileError
// when it is missing or cannot be read.
QString ReadInstalledText(const QString &folder, const QString &fileName);

} // namespace Tolvane5
