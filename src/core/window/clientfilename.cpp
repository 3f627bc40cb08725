/*
 * Produces client file names for the file commands: paths forced to end in ".tl5", the window
 * caption, and a file dialog's starting folder. That folder is the current case's folder only when
 * it exists on an ordinary file system and is not the avoided one.
 */
#include "clientfilename.h"

#include "answers/answerstore.h"
#include "convert/conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace Tolvane5 {

namespace {

// File systems that the kernel makes up: their files are no case files, and reading some of
// them (/proc/kmsg) never ends.
bool isPseudoFileSystem(const QString &folder)
{
    static const QList<QByteArray> kPseudo = {"proc", "sysfs", "devtmpfs", "devpts", "debugfs",
        "tracefs", "securityfs", "cgroup", "cgroup2", "pstore", "bpf", "configfs", "fusectl",
        "mqueue", "hugetlbfs", "binfmt_misc", "efivarfs"};
    return kPseudo.contains(QStorageInfo(folder).fileSystemType());
}

bool isOrdinaryFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && !isPseudoFileSystem(info.absoluteFilePath());
}

QString cleanFolder(const QString &folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

ClientFileName ForceClientFileExtension(const QString &chosenName)
{
    // The test is case-sensitive and needs no dot, so a name ending in "TL5" is rewritten while
    // one like "casetl5" is kept unchanged.
    if (chosenName.endsWith(u"tl5"))
        return {chosenName, false};
    // With no slash, lastIndexOf gives -1, so the folder part is empty and the whole name is the
    // file part.
    const qsizetype slash = chosenName.lastIndexOf(QLatin1Char('/'));
    const QString folder = chosenName.left(slash + 1);
    const QString file = chosenName.mid(slash + 1);
    return {folder + RemoveExtension(file) + QStringLiteral(".tl5"), true};
}

QString MainWindowCaption(const QString &currentFileName)
{
    const QString fileName
        = currentFileName.isEmpty() ? QString() : QFileInfo(currentFileName).fileName();
    return QString::fromUtf16(kProgramName) + QStringLiteral(": ") + fileName;
}

QString FileDialogFolder(
    const QString &currentFileName, const QString &clientFiles, const QString &avoided)
{
    // Both sides are cleaned to absolute paths, so "a/b/" and "a/./b" compare equal.
    const QString avoid = cleanFolder(avoided);
    if (!currentFileName.isEmpty()) {
        const QString caseFolder = cleanFolder(QFileInfo(currentFileName).absolutePath());
        if (caseFolder != avoid && isOrdinaryFolder(caseFolder))
            return caseFolder;
    }
    return clientFiles;
}

} // namespace Tolvane5
