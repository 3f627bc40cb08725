/*
 * Reads a file's size, modified time and birth time; a missing file gives the default values.
 */
#include "fileidentity.h"

#include <QFileInfo>

namespace Tolvane5 {

FileIdentity FileIdentity::Of(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified(), info.birthTime()};
}

} // namespace Tolvane5
