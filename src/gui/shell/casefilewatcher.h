#pragma once

#include "files/fileidentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;
class FileCommands;

// Tells the user at once when the open case's client file changes on disk, because another
// program saved, moved or deleted it, and offers to read it again. Changes not saved here are
// never given up without that question. The file system's notices come at once for files of this
// computer; a slow look at the file covers shared folders, whose changes made elsewhere send none.
class CaseFileWatcher : public QObject
{
    Q_OBJECT

public:
    CaseFileWatcher(CaseDocument &document, FileCommands &files, CommandWindow &window);

    // Compares the file with the version the case was read from or saved as, and asks the user
    // about a change.
    void check();

private:
    // The case's file as it is now is the version the case holds.
    void follow();
    void watch();
    void tellGone();
    void askToReload();

    CaseDocument &m_document;
    FileCommands &m_files;
    CommandWindow &m_window;
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a save of another program comes as several notices
    QTimer m_poll;
    QString m_path;
    FileIdentity m_known;
    bool m_asking = false;
};

} // namespace Tolvane5
