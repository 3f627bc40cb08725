/*
 * Locates LibreOffice Writer on the PATH, picks it or the desktop's default application, and
 * starts the chosen program without waiting for it. FindWriter tries each name of
 * WriterProgramNames in turn and returns the first path found. StartWordProcessor searches again
 * at launch, so a Writer removed since start-up fails there and is reported like any other failed
 * start.
 */
#include "wordprocessor.h"

#include "messages/reporterror.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Tolvane5 {

QStringList WriterProgramNames()
{
    return {QStringLiteral("soffice"), QStringLiteral("libreoffice"), QStringLiteral("lowriter")};
}

QString FindWriter()
{
    for (const QString &name : WriterProgramNames()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool WordInstalled()
{
    return !FindWriter().isEmpty();
}

WordProcessor ChooseWordProcessor(bool wordFound, bool forceWord, bool forceWordPad)
{
    if ((wordFound || forceWord) && !forceWordPad)
        return WordProcessor::Writer;
    return WordProcessor::DefaultApplication;
}

bool StartWordProcessor(const QString &filePath, const QString &folder, WordProcessor choice,
    const OpenWithDefaultApplication &openWithDefault)
{
    bool started = false;
    if (choice == WordProcessor::Writer) {
        const QString writer = FindWriter();
        started = !writer.isEmpty()
            && QProcess::startDetached(
                writer, {QStringLiteral("--writer"), QFileInfo(filePath).fileName()}, folder);
    } else if (openWithDefault) {
        started = openWithDefault(filePath);
    }
    if (!started)
        ReportError(11550);
    return started;
}

} // namespace Tolvane5
