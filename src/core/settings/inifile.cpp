#include "settings.h"

#include "convert/conversions.h"
#include "convert/numberformat.h"
#include "convert/positionalreader.h"
#include "convert/textcodec.h"
#include "files/savefile.h"
#include "files/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Tolvane5 {

namespace {

// A magnification below this makes the pages unreadable; such a value starts as 1.
constexpr double kSmallestMagnification = 0.75;
// A damaged file must not blow the page panel up beyond any screen.
constexpr double kLargestMagnification = 4;
constexpr int kRecentFilesShown = 9;
constexpr QStringView kFadeInPages = u"FadeInPages=";
constexpr QStringView kTreeWidth = u"TreeWidth=";
constexpr QStringView kReviewPanel = u"ReviewPanel=";
constexpr QStringView kFiguresPanel = u"FiguresPanel=";
constexpr QStringView kPreviewPanel = u"PreviewPanel=";
// A tree wider than this is a damaged line, not a choice.
constexpr int kWidestTree = 4000;

bool holdsLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Each item keeps its one line: a text with a line break in it (a folder name can have one)
// would shift every later line, so it is written as `replacement` instead, or as an empty line.
QString oneLine(const QString &text, const QString &replacement)
{
    if (!holdsLineBreak(text))
        return text;
    return holdsLineBreak(replacement) ? QString() : replacement;
}

} // namespace

QString SettingsFilePath(const Folders &folders)
{
    return AddPathDelimiter(folders.settings) + QStringLiteral("tolvane5.ini");
}

QString SettingsFileText(const Settings &settings, const Folders &folders)
{
    // A recent file whose path has a line break cannot be written as one line; it is left out
    // of the list (the file itself is untouched and opens from the Open dialog).
    QStringList recent;
    for (const QString &path : settings.recentFiles) {
        if (!holdsLineBreak(path))
            recent.append(path);
    }
    QStringList lines = {
        FormatScientific(settings.defaultHourlyRate),
        oneLine(folders.clientFiles, Folders::ForProgramFolder(folders.program).clientFiles),
        oneLine(folders.templates, QString()),
        oneLine(folders.ptf, QString()),
        oneLine(folders.pageScreens, QString()),
        oneLine(settings.wordProcessorProgram, Settings().wordProcessorProgram),
        FormatScientific(settings.windowMagnification),
        QString::number(recent.size()),
    };
    lines += recent;
    lines += kFadeInPages.toString() + (settings.fadeInPages ? u'1' : u'0');
    if (settings.treeWidth > 0)
        lines += kTreeWidth.toString() + QString::number(settings.treeWidth);
    if (settings.reviewPanelShown)
        lines += kReviewPanel.toString() + u'1';
    if (settings.figuresPanelShown)
        lines += kFiguresPanel.toString() + u'1';
    if (settings.previewPanelShown)
        lines += kPreviewPanel.toString() + u'1';
    return JoinLinesCrLf(lines);
}

void ParseSettingsFile(const QString &text, Settings &settings, Folders &folders)
{
    PositionalReader in(text);
    settings.defaultHourlyRate = in.readReal();
    folders.clientFiles = in.readText();
    for (int i = 0; i < 3; ++i)
        in.skipLine(); // the folders follow the running program, not the file
    settings.wordProcessorProgram = in.readText();
    const double magnification = in.readReal();
    settings.windowMagnification = magnification < kSmallestMagnification
        ? 1
        : std::min(magnification, kLargestMagnification);
    // A count beyond the lines of the file reads empty entries. Past the end of the file the
    // reading stops at the nine entries the menu can show, so a damaged count cannot run away.
    const qint32 count = in.readInteger().value_or(0);
    settings.recentFiles.clear();
    for (qint32 i = 0; i < count; ++i) {
        if (in.atEnd() && i >= kRecentFilesShown)
            break;
        settings.recentFiles.append(in.readText());
    }
    // The named settings after the list; one that is missing keeps its default.
    settings.fadeInPages = Settings().fadeInPages;
    settings.treeWidth = Settings().treeWidth;
    settings.reviewPanelShown = Settings().reviewPanelShown;
    settings.figuresPanelShown = Settings().figuresPanelShown;
    settings.previewPanelShown = Settings().previewPanelShown;
    while (!in.atEnd()) {
        const QString line = in.readText();
        if (line.startsWith(kFadeInPages))
            settings.fadeInPages = line.mid(kFadeInPages.size()).trimmed() != u"0";
        else if (line.startsWith(kTreeWidth)) {
            const int width = line.mid(kTreeWidth.size()).trimmed().toInt();
            settings.treeWidth = width > 0 && width <= kWidestTree ? width : 0;
        } else if (line.startsWith(kReviewPanel)) {
            settings.reviewPanelShown = line.mid(kReviewPanel.size()).trimmed() == u"1";
        } else if (line.startsWith(kFiguresPanel)) {
            settings.figuresPanelShown = line.mid(kFiguresPanel.size()).trimmed() == u"1";
        } else if (line.startsWith(kPreviewPanel)) {
            settings.previewPanelShown = line.mid(kPreviewPanel.size()).trimmed() == u"1";
        }
    }
}

QString ReadINI(Settings &settings, Folders &folders)
{
    const QString path = SettingsFilePath(folders);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(folders.settings);
        WriteINI(settings, folders);
        return {};
    }
    QByteArray bytes;
    const QString problem = ReadFileContents(path, bytes);
    if (problem.isEmpty())
        ParseSettingsFile(DecodeFileText(bytes), settings, folders);
    return problem;
}

QString WriteINI(const Settings &settings, const Folders &folders)
{
    return SaveFileContents(
        SettingsFilePath(folders), EncodeFileText(SettingsFileText(settings, folders)));
}

} // namespace Tolvane5
