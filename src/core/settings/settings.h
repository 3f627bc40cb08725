#pragma once

#include "folders.h"

#include <QString>
#include <QStringList>

namespace Tolvane5 {

// The user settings kept between runs.
struct Settings
{
    double defaultHourlyRate = 0;
    QString wordProcessorProgram = QStringLiteral("WINWORD.EXE"); // stored and written back only
    double windowMagnification = 1;
    QStringList recentFiles; // newest first
    // Settings of this program beyond the classic list: written after it as "Name=value" lines,
    // so a file without them (or a reader that stops at the list) loses nothing.
    bool fadeInPages = true; // a page shown fades in instead of appearing at once
    int treeWidth = 0; // the width the user gave the navigation tree; 0: it fits the page
    bool reviewPanelShown = false; // the Review panel stands beside the page
    bool figuresPanelShown = false; // the Figures panel stands beside the page
    // The preview of the court paper stands beside the page. Closed at first: it keeps
    // LibreOffice converting in the background, which the user asks for by opening it.
    bool previewPanelShown = false;
};

// The settings file tolvane5.ini: a list of lines in a fixed order, read and written by position.
// Lines 3 to 5 carry the folders of the installation that wrote it and are never read back.

// Reads tolvane5.ini of the settings folder into `settings` and `folders.clientFiles`; when the
// file does not exist, creates the settings folder and writes the file from the current values.
// Empty, or why the file could not be read (a folder, a device or a named pipe in its place, a
// file far too large); the settings then keep their values.
QString ReadINI(Settings &settings, Folders &folders);

// Rewrites tolvane5.ini whole from the current values; empty on success, else what went wrong.
QString WriteINI(const Settings &settings, const Folders &folders);

QString SettingsFilePath(const Folders &folders);

// The text of a settings file, and the reading of one.
QString SettingsFileText(const Settings &settings, const Folders &folders);
void ParseSettingsFile(const QString &text, Settings &settings, Folders &folders);

} // namespace Tolvane5
