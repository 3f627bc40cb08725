#include "workfile.h"

#include "convert/conversions.h"
#include "files/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace Tolvane5 {

namespace {

// Whether a work file is free for the next document: missing, or one the save may replace (it
// is replaced only once the new document is complete, so a failed save keeps the last one). A
// file that the word processor still has open is kept: LibreOffice marks it with its lock file
// beside it (replacing the file itself would succeed here, and Writer would then show the old
// document again instead of opening the new one).
bool freeForNewDocument(const QString &path)
{
    const QFileInfo info(path);
    const QString lockFile
        = info.dir().filePath(QStringLiteral(".~lock.") + info.fileName() + u'#');
    return !QFileInfo::exists(lockFile) && SaveMayReplace(path);
}

} // namespace

QString ChooseWorkFile(const QString &rtfWorkFolder)
{
    QDir().mkpath(rtfWorkFolder);
    const QString folder = AddPathDelimiter(rtfWorkFolder);
    const QString workFile = folder + QStringLiteral("send_temp.rtf");
    if (freeForNewDocument(workFile))
        return workFile;
    // Try the numbers in a random order, so a second open document is not replaced either.
    const int start = int(QRandomGenerator::global()->bounded(999));
    for (int i = 0; i < 999; ++i) {
        const QString numbered = folder + QStringLiteral("send_temp%1.rtf").arg((start + i) % 999);
        if (freeForNewDocument(numbered))
            return numbered;
    }
    return folder + QStringLiteral("send_temp%1.rtf").arg(start);
}

} // namespace Tolvane5
