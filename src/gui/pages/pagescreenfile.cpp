/*
 * Turns a screen number into a page screen file name, finds that file among the installed files
 * and loads it as a Designer form into a widget created under the given parent. A file that cannot
 * be opened and a file the loader cannot read both throw InstalledFileError naming the path in
 * native separators.
 */
#include "pagescreenfile.h"

#include "documents/installedfile.h"
#include "messages/commandaborted.h"

#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

namespace Tolvane5 {

namespace {

// One loader serves every page: creating one looks for designer plugins, which takes time.
QUiLoader &loader()
{
    static QUiLoader instance;
    return instance;
}

} // namespace

QString PageScreenFileName(int screenNumber)
{
    // Screen 3 gives page3.psf.
    return QStringLiteral("page%1.psf").arg(screenNumber);
}

std::unique_ptr<QWidget> LoadPageScreen(
    const QString &pageScreenFolder, int screenNumber, QWidget *parent)
{
    const QString path = FindInstalledFile(pageScreenFolder, PageScreenFileName(screenNumber));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InstalledFileError(QDir::toNativeSeparators(path), file.errorString());
    // The loader is shared, so its error string reported below describes the most recent load.
    std::unique_ptr<QWidget> page(loader().load(&file, parent));
    if (!page) {
        throw InstalledFileError(QDir::toNativeSeparators(path),
            QStringLiteral("it is no page screen (%1)").arg(loader().errorString()));
    }
    return page;
}

} // namespace Tolvane5
