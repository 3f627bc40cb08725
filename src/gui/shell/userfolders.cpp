/*
 * Sets up the per-user folders at start-up. It creates the client file, RTF work and settings
 * folders, then copies the default case file installed beside the program into the client file
 * folder. Each step reports failure as a message and success as an empty string, so the caller
 * only has to show a non-empty result.
 */
#include "userfolders.h"

#include "convert/conversions.h"
#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tolvane5 {

namespace {

const QString kDefaultCaseFile = QStringLiteral("default.tl5");

} // namespace

QString DefaultCaseFilePath(const QString &clientFileFolder)
{
    return AddPathDelimiter(clientFileFolder) + kDefaultCaseFile;
}

QString ProvideDefaultCaseFile(const Folders &folders, const QString &clientFileFolder)
{
    const QString target = DefaultCaseFilePath(clientFileFolder);
    // An existing copy is never overwritten, and a client file folder that does not exist gets no
    // copy and no error.
    if (QFileInfo::exists(target) || !QFileInfo(clientFileFolder).isDir())
        return {};
    const QString installed = folders.program + kDefaultCaseFile;
    if (!QFileInfo::exists(installed))
        return QStringLiteral("The installed default case file %1 is missing.")
            .arg(QDir::toNativeSeparators(installed));
    QFile source(installed);
    if (!source.copy(target)) {
        return QStringLiteral("The default case file could not be copied to %1: %2.")
            .arg(QDir::toNativeSeparators(target), source.errorString());
    }
    // The installed copy may be read-only; the user's copy is the user's to change.
    QFile::setPermissions(
        target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return {};
}

QString PrepareUserFolders(const Folders &folders)
{
    // mkpath also creates missing parent folders and succeeds when the folder already exists; the
    // first failure stops the loop before the case file is copied.
    for (const QString &folder : {folders.clientFiles, folders.rtfWork, folders.settings}) {
        if (!QDir().mkpath(folder))
            return QStringLiteral("The folder %1 could not be created.")
                .arg(QDir::toNativeSeparators(folder));
    }
    return ProvideDefaultCaseFile(folders, folders.clientFiles);
}

} // namespace Tolvane5
