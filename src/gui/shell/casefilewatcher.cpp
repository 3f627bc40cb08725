/*
 * Watches the open case's file and its folder, and polls the file as well. Each file system notice
 * restarts a short settle timer, and both timers lead to check. check compares the file's identity
 * with m_known, which follow resets from the document's name whenever this program saves, renames
 * or replaces the case. A difference is asked about once: m_known and the watch are renewed before
 * the question, and m_asking turns away checks that arrive while it is shown.
 */
#include "casefilewatcher.h"

#include "case/casedocument.h"
#include "commandwindow.h"
#include "common/commandboundary.h"
#include "common/userdialogs.h"
#include "filecommands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <chrono>

namespace Tolvane5 {

namespace {

using namespace std::chrono_literals;

constexpr auto kSettle = 300ms;
constexpr auto kPoll = 5s;

} // namespace

CaseFileWatcher::CaseFileWatcher(CaseDocument &document, FileCommands &files, CommandWindow &window)
    : m_document(document)
    , m_files(files)
    , m_window(window)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettle);
    m_poll.setInterval(kPoll);
    connect(&m_settle, &QTimer::timeout, this, &CaseFileWatcher::check);
    connect(&m_poll, &QTimer::timeout, this, &CaseFileWatcher::check);
    // A burst of notices keeps restarting the single-shot timer, so only one check comes, 300 ms
    // after the last notice.
    const auto settle = [this] { m_settle.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, settle);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, settle);
    // Whatever this program reads or writes is the known version.
    connect(&m_document, &CaseDocument::renamed, this, &CaseFileWatcher::follow);
    connect(&m_document, &CaseDocument::saved, this, &CaseFileWatcher::follow);
    connect(&m_document, &CaseDocument::replaced, this, &CaseFileWatcher::follow);
}

void CaseFileWatcher::follow()
{
    m_path = m_document.fileName();
    // An untitled case has no file: its identity is empty, and watch stops the polling.
    m_known = m_path.isEmpty() ? FileIdentity() : FileIdentity::Of(m_path);
    watch();
}

void CaseFileWatcher::watch()
{
    // A file replaced by a save is a new file: the old watch went with the old one.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (m_path.isEmpty()) {
        m_poll.stop();
        return;
    }
    // The folder is watched as well, so a file that is deleted, renamed or created again is still
    // noticed; a missing file cannot be watched itself.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_poll.start();
}

void CaseFileWatcher::check()
{
    if (m_path.isEmpty() || m_asking)
        return;
    const FileIdentity now = FileIdentity::Of(m_path);
    if (now == m_known)
        return;
    // A question waits until the dialog open now (a worksheet, another question) is closed.
    if (QApplication::activeModalWidget()) {
        // Tried again after the settle delay, until no modal dialog is open.
        m_settle.start();
        return;
    }
    // Taken as known before asking, so whichever answer is given, the same change is not asked
    // about again.
    m_known = now;
    watch();
    m_asking = true;
    // Clears the flag however the question ends, a thrown failure included.
    const auto asked = qScopeGuard([this] { m_asking = false; });
    RunCommand(m_window.dialogs(), m_window.dialogParent(), [this, &now] {
        if (now.exists)
            askToReload();
        else
            tellGone();
    });
}

void CaseFileWatcher::tellGone()
{
    m_window.dialogs().showWarning(m_window.dialogParent(),
        QStringLiteral("The client file %1 was moved, renamed or deleted by another program.\n\n"
                       "The case is still open here: save it to keep it.")
            .arg(QDir::toNativeSeparators(m_path)));
    // Only this window holds the case now: closing asks to save it, and a recovery copy keeps it.
    m_document.setModified(true);
}

void CaseFileWatcher::askToReload()
{
    const QString name = QFileInfo(m_path).fileName();
    const bool changedHere = m_document.isModified();
    const QString question = changedHere
        ? QStringLiteral("%1 was changed by another program, and the case here has changes that "
                         "are not saved.\n\nReload the case from the file and give up your "
                         "changes, or keep your version? Saving your version replaces what the "
                         "other program saved.")
              .arg(name)
        : QStringLiteral("%1 was changed by another program.\n\nReload the case from the file?")
              .arg(name);
    const QStringList buttons = changedHere
        ? QStringList {QStringLiteral("Reload and Give Up My Changes"),
            QStringLiteral("Keep My Version")}
        : QStringList {QStringLiteral("Reload"), QStringLiteral("Keep This Version")};
    // Button 0 means reload in both sets of buttons; any other answer keeps the case here as it
    // is.
    if (m_window.dialogs().askChoice(m_window.dialogParent(), question, buttons) == 0)
        m_files.Reload();
}

} // namespace Tolvane5
