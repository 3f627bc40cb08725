#pragma once

#include <QString>

class QWidget;

namespace Tolvane5 {

class UserDialogs;
struct Folders;

// The Help menu: the online help of the maker's site, the manual and the tutorial beside the
// program, and the about box.
class HelpCommands
{
public:
    HelpCommands(QWidget *window, const Folders &folders, UserDialogs &dialogs);

    // The online help of the maker's site; without a site, the tutorial's table of contents.
    void TableofContentsClick();
    void Manual1Click();
    void TutorialClick();
    void AboutBoxClick();

    QString manualPath() const;
    QString tutorialPath() const;

private:
    // Opens an installed document with the desktop's application for it; a document that is
    // missing, unreadable or has no application is explained to the user.
    void openInstalledDocument(const QString &path);

    QWidget *m_window;
    const Folders &m_folders;
    UserDialogs &m_dialogs;
};

} // namespace Tolvane5
