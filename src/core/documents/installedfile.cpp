/*
 * Finds installed files by name, first by an exact match and then by a scan of the folder's files
 * without regard to case, and reads them as Windows-1252 text; each failure throws
 * InstalledFileError with the path in native separators.
 */
#include "installedfile.h"

#include "convert/textcodec.h"
#include "files/textfile.h"
#include "messages/commandaborted.h"

#include <QDir>
#include <QFileInfo>

namespace Tolvane5 {

QString FindInstalledFile(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile())
        return exact;
    // Of names that differ only in case, the first one in the listing wins.
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    throw InstalledFileError(QDir::toNativeSeparators(exact), QStringLiteral("it is missing"));
}

QString ReadInstalledText(const QString &folder, const QString &fileName)
{
    const QString path = FindInstalledFile(folder, fileName);
    QByteArray bytes;
    const QString error = ReadFileContents(path, bytes);
    if (!error.isEmpty())
        throw InstalledFileError(QDir::toNativeSeparators(path), error);
    return DecodeWindows1252(bytes.constData(), bytes.size());
}

} // namespace Tolvane5
