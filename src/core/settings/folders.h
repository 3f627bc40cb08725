#pragma once

#include <QString>

namespace Tolvane5 {

// The folders the program works with. The installed data lies beside the program; the user's
// files live under the home folder, in the same names the Windows program uses under C:\.
struct Folders
{
    QString program; // ends in the path delimiter
    QString templates; // program + "RTF"
    QString ptf; // program + "PTF", written to the settings file only
    QString pageData; // program + "DAT"
    QString pageScreens; // program + "PSF"
    QString clientFiles; // default folder of client files, holds default.tl5
    QString rtfWork; // temporary RTF files handed to the word processor
    QString settings; // folder of tolvane5.ini

    // The folders of a program running from `programFolder`, with the built-in user folders.
    static Folders ForProgramFolder(const QString &programFolder);
    // The folders of the running program (the folder of its own executable).
    static Folders ForRunningProgram();
};

// The per-user base folder that stands for C:\Brackenfield\Tolvane5: $HOME/Brackenfield/Tolvane5.
QString DefaultSettingsFolder();

} // namespace Tolvane5
