/*
 * Puts a chosen name onto the .tl5 extension, with a flag saying whether it changed, and builds
 * the window caption from the current file name.
 */
#include "clientfilename.h"

#include "answerstore.h"
#include "convert/conversions.h"

#include <QFileInfo>

ClientFileName ForceClientFileExtension(const QString &chosenName)
{
    if (chosenName.endsWith(u"tl5"))
        return {chosenName, false};
    // With no slash, lastIndexOf gives -1, so the folder is empty and the file is the whole name.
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
