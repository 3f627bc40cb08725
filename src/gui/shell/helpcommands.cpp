/*
 * Carries out the Help menu commands for the window handed in. Online help goes to the help path
 * on the configured update site; without a site that has a host, the installed tutorial is tried,
 * then an information box is shown. The manual and the tutorial open through
 * openInstalledDocument, which checks that the file exists and is readable before handing it to
 * the desktop, so each failure gets its own warning.
 */
#include "helpcommands.h"

#include "aboutdialog.h"
#include "common/userdialogs.h"
#include "convert/conversions.h"
#include "settings/folders.h"
#include "updatesite.h"

#include <QFileInfo>
#include <QUrl>

namespace Tolvane5 {

namespace {

const QString kOnlineHelpPath = QStringLiteral("/help/tolvane5/default.htm");

} // namespace

HelpCommands::HelpCommands(QWidget *window, const Folders &folders, UserDialogs &dialogs)
    : m_window(window)
    , m_folders(folders)
    , m_dialogs(dialogs)
{ }

QString HelpCommands::manualPath() const
{
    return m_folders.program + QStringLiteral("tolvane5.pdf");
}

QString HelpCommands::tutorialPath() const
{
    return AddPathDelimiter(m_folders.program) + QStringLiteral("Help/tutorial/tutorial_toc.htm");
}

void HelpCommands::TableofContentsClick()
{
    const UpdateSite site = ReadUpdateSite(m_folders.program);
    // A site counts only with a host: a configured base address without one falls back to the
    // local tutorial as well.
    if (!site.configured() || site.base.host().isEmpty()) {
        // Without a web site the help on this computer stands in: the tutorial opens on its
        // table of contents, which leads to the manual too.
        const QFileInfo tutorial(tutorialPath());
        if (tutorial.isReadable()
            && m_dialogs.openWithDesktop(QUrl::fromLocalFile(tutorial.absoluteFilePath())))
            return;
        // Reached when the tutorial is missing or unreadable, or the desktop could not open it.
        m_dialogs.showInformation(m_window,
            QStringLiteral("No online help is set up for this installation. The manual and the "
                           "tutorial of the Help menu are on this computer."));
        return;
    }
    // The browser reports its own failures.
    m_dialogs.openWithDesktop(site.address(kOnlineHelpPath));
}

void HelpCommands::Manual1Click()
{
    openInstalledDocument(manualPath());
}

void HelpCommands::TutorialClick()
{
    openInstalledDocument(tutorialPath());
}

void HelpCommands::AboutBoxClick()
{
    TfrmAboutDlg about(m_window);
    m_dialogs.runDialog(about);
}

void HelpCommands::openInstalledDocument(const QString &path)
{
    const QFileInfo document(path);
    // Checked in this order so that a missing file and a refused access give different warnings.
    if (!document.exists()) {
        m_dialogs.showWarning(m_window, QStringLiteral("The specified file was not found."));
        return;
    }
    if (!document.isReadable()) {
        m_dialogs.showWarning(
            m_window, QStringLiteral("The operating system denied access to the specified file."));
        return;
    }
    if (!m_dialogs.openWithDesktop(QUrl::fromLocalFile(document.absoluteFilePath())))
        m_dialogs.showWarning(m_window,
            QStringLiteral("There is no application associated with the given filename "
                           "extension."));
}

} // namespace Tolvane5
