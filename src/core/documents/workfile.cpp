#include "workfile.h"

#include "convert/conversions.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

QString ChooseWorkFile(const QString &rtfWorkFolder)
{
    QDir().mkpath(rtfWorkFolder);
    const QString folder = AddPathDelimiter(rtfWorkFolder);
    const QString workFile = folder + QStringLiteral("send_temp.rtf");
    if (!QFile::exists(workFile) || QFile::remove(workFile))
        return workFile;
    // Try the numbers in a random order, so a second open document is not replaced either.
    const int start = int(QRandomGenerator::global()->bounded(999));
    for (int i = 0; i < 999; ++i) {
        const QString numbered
            = folder + QStringLiteral("send_temp%1.rtf").arg((start + i) % 999);
        if (!QFile::exists(numbered) || QFile::remove(numbered))
            return numbered;
    }
    return folder + QStringLiteral("send_temp%1.rtf").arg(start);
}
