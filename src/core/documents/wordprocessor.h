#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Tolvane5 {

// The hand-off to the word processor. "Word" is LibreOffice Writer found on the PATH; "WordPad"
// is the desktop's default application for RTF files. The system never waits for either.

// The program names of LibreOffice Writer looked for on the PATH, in order.
QStringList WriterProgramNames();

// The path of LibreOffice Writer, or empty when it is not installed.
QString FindWriter();

// Whether LibreOffice Writer is installed.
bool WordInstalled();

enum class WordProcessor { Writer, DefaultApplication };

// Writer when it was found or is forced, unless the default application is forced; forcing the
// default application wins.
WordProcessor ChooseWordProcessor(bool wordFound, bool forceWord, bool forceWordPad);

// The user's choice of word processor, as the Options menu keeps it for the program's life.
struct WordProcessorChoice
{
    bool wordFound = false; // LibreOffice Writer was found at start-up
    bool forceWord = false;
    bool forceWordPad = false;

    WordProcessor chosen() const { return ChooseWordProcessor(wordFound, forceWord, forceWordPad); }
};

// Opens the file with the desktop's default application; provided by the desktop program.
using OpenWithDefaultApplication = std::function<bool(const QString &filePath)>;

// Opens `filePath` in the chosen word processor with `folder` as its working folder; reports
// code 11550 and returns false when it cannot be started.
bool StartWordProcessor(const QString &filePath, const QString &folder, WordProcessor choice,
    const OpenWithDefaultApplication &openWithDefault);

} // namespace Tolvane5
