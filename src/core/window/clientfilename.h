#pragma once

#include <QString>

namespace Tolvane5 {

// Names of client files as the file commands and the window caption use them.

struct ClientFileName
{
    QString path;
    bool extensionReplaced = false; // the chosen name did not end in "tl5"
};

// A client file always ends in ".tl5": a chosen name whose last three characters are not
// exactly "tl5" loses its extension (of the file name, never a dot of a folder) and gets ".tl5".
ClientFileName ForceClientFileExtension(const QString &chosenName);

// The main window's caption: "Tolvane5 Demo: " and the file name without its folder; nothing
// after ": " for an untitled case.
QString MainWindowCaption(const QString &currentFileName);

// The folder a file dialog of the case opens in: the folder of the current case when it is an
// ordinary folder that exists, else the client file folder. Never `avoided` (a folder where a
// save just failed), and never a folder of the system's own pseudo file systems (/proc, /sys,
// /dev ...), whose special files would block a dialog that looks into them.
QString FileDialogFolder(
    const QString &currentFileName, const QString &clientFiles, const QString &avoided = {});

} // namespace Tolvane5
