// The properties of the settings target: any text reads to sane values, and what the writer makes
// of them reads back the same.
#include "fuzzchecks.h"

#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "silentreports.h"

#include <cmath>

namespace Tolvane5 {

namespace {

// The lines of a settings file besides its recent files: the eight of the classic list and the
// named settings after it ("FadeInPages=1").
constexpr qsizetype kClassicLines = 8;
// With kClassicLines and the recent files this gives the exact line count expected below; three
// recent files mean 8 + 3 + 1 = 12 lines.
constexpr qsizetype kNamedSettings = 1;

} // namespace

QString CheckSettingsInput(QByteArrayView bytes)
{
    // Collects every report of both reads and both writes; the count is checked last, so a fault
    // in the values or the bytes is returned before it.
    SilentReports reports;
    // The same program folder for the first read and the read-back, so the folder comparison below
    // depends only on the text.
    const QString programFolder = QStringLiteral("/opt/tolvane5/bin");
    Settings settings;
    Folders folders = Folders::ForProgramFolder(programFolder);
    const QString text = DecodeFileText(bytes.toByteArray());
    ParseSettingsFile(text, settings, folders);
    if (!std::isfinite(settings.defaultHourlyRate))
        return QStringLiteral("the hourly rate is not finite");
    // Written as a negated range so that NaN, for which both comparisons are false, fails as well.
    if (!(settings.windowMagnification >= 0.75 && settings.windowMagnification <= 4))
        return QStringLiteral("the magnification is %1").arg(settings.windowMagnification);
    // At most one recent file per line-break character plus 10; a text holding two LF and no CR
    // allows 12.
    if (settings.recentFiles.size() > text.count(u'\n') + text.count(u'\r') + 10)
        return QStringLiteral("%1 recent files from a text of %2 characters")
            .arg(settings.recentFiles.size())
            .arg(text.size());

    const QByteArray written = EncodeFileText(SettingsFileText(settings, folders));
    const qsizetype lines = kClassicLines + settings.recentFiles.size() + kNamedSettings;
    // All three counts must equal the expected lines, so every line ends in CR LF and no CR or LF
    // stands alone; 12 lines need 12 "\r\n", 12 '\n' and 12 '\r'.
    if (written.count("\r\n") != lines || written.count('\n') != lines
        || written.count('\r') != lines)
        return QStringLiteral("the written file has %1 lines, not %2")
            .arg(written.count('\n'))
            .arg(lines);

    Settings again;
    Folders foldersAgain = Folders::ForProgramFolder(programFolder);
    // A fresh Settings and Folders, so nothing from the first read carries into the second.
    ParseSettingsFile(DecodeFileText(written), again, foldersAgain);
    if (again.recentFiles != settings.recentFiles
        || again.wordProcessorProgram != settings.wordProcessorProgram
        || foldersAgain.clientFiles != folders.clientFiles
        || FormatScientific(again.windowMagnification)
            != FormatScientific(settings.windowMagnification)
        || FormatScientific(again.defaultHourlyRate) != FormatScientific(settings.defaultHourlyRate)
        || again.fadeInPages != settings.fadeInPages)
        return QStringLiteral("the written settings read back differently");
    // Writing what was read back must give the very same bytes: one round trip reaches a fixed
    // point.
    if (EncodeFileText(SettingsFileText(again, foldersAgain)) != written)
        return QStringLiteral("writing the settings again gives other bytes");
    if (reports.count() != 0)
        return QStringLiteral("reading settings reported %1 errors").arg(reports.count());
    return {};
}

} // namespace Tolvane5
