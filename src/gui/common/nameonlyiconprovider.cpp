/*
 * Answers the file dialogs only from what QFileInfo reports. The icon is a folder or a file icon
 * from the base provider. The type name depends on whether the entry is a folder, a regular file
 * or neither, and for a file on its suffix.
 */
#include "nameonlyiconprovider.h"

#include <QFileInfo>

namespace Tolvane5 {

NameOnlyIconProvider &NameOnlyIconProvider::instance()
{
    static NameOnlyIconProvider provider;
    return provider;
}

QIcon NameOnlyIconProvider::icon(IconType type) const
{
    return QAbstractFileIconProvider::icon(type);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    if (info.isDir())
        return QStringLiteral("Folder");
    if (!info.isFile())
        return QStringLiteral("Special file");
    // For example, "brief.pdf" gives "PDF File", while "notes" with no suffix gives "File".
    return info.suffix().isEmpty() ? QStringLiteral("File")
                                   : info.suffix().toUpper() + QStringLiteral(" File");
}

} // namespace Tolvane5
