#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace Tolvane5 {

// Reads the page screen file pageN.psf of the page screen folder (a Qt Designer form, its name
// matched without regard to case) into a new widget that holds the page's controls in file
// order. A file that is missing or cannot be read throws InstalledFileError naming it.
// The widget is created inside `parent`, so nothing is re-parented (and re-styled) afterwards.
std::unique_ptr<QWidget> LoadPageScreen(
    const QString &pageScreenFolder, int screenNumber, QWidget *parent = nullptr);

QString PageScreenFileName(int screenNumber);

} // namespace Tolvane5
