#include "printselections.h"

#include "files/savefile.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace Tolvane5 {

namespace {

// One line per case: the boxes separated by commas, a tab, the case file's path.
constexpr QChar kSeparator = u'\t';

QString selectionsPath(const Folders &folders)
{
    return QDir(folders.settings).filePath(QStringLiteral("printselections.txt"));
}

// The key of a case file; none for an untitled case, and none for a path that would break the
// line it stands in.
QString caseKey(const QString &caseFile)
{
    if (caseFile.isEmpty() || caseFile.contains(kSeparator) || caseFile.contains(u'\n')
        || caseFile.contains(u'\r'))
        return {};
    return QFileInfo(caseFile).absoluteFilePath();
}

QStringList readLines(const Folders &folders)
{
    QByteArray bytes;
    if (!ReadFileContents(selectionsPath(folders), bytes).isEmpty())
        return {};
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return lines;
}

} // namespace

QStringList RememberedPrintSelection(const Folders &folders, const QString &caseFile)
{
    const QString key = caseKey(caseFile);
    if (key.isEmpty())
        return {};
    for (const QString &line : readLines(folders)) {
        const qsizetype tab = line.indexOf(kSeparator);
        if (tab > 0 && line.mid(tab + 1) == key)
            return line.left(tab).split(u',', Qt::SkipEmptyParts);
    }
    return {};
}

QString RememberPrintSelection(
    const Folders &folders, const QString &caseFile, const QStringList &boxes)
{
    const QString key = caseKey(caseFile);
    if (key.isEmpty())
        return {};
    QStringList lines {boxes.join(u',') + kSeparator + key};
    for (const QString &line : readLines(folders)) {
        const qsizetype tab = line.indexOf(kSeparator);
        if (tab > 0 && line.mid(tab + 1) != key && lines.size() < kRememberedPrintSelections)
            lines.append(line);
    }
    QDir().mkpath(folders.settings);
    return SaveFileContents(selectionsPath(folders), JoinLinesCrLf(lines).toUtf8());
}

} // namespace Tolvane5
