#include "filecommands.h"

#include "case/casedocument.h"
#include "casefile.h"
#include "clientfile/clientfile.h"
#include "commandwindow.h"
#include "common/busycursor.h"
#include "common/userdialogs.h"
#include "convert/conversions.h"
#include "messages/reporterror.h"
#include "pages/pagescreen.h"
#include "recovery/recoverycopies.h"
#include "settings/settings.h"
#include "userfolders.h"
#include "window/clientfilename.h"
#include "window/recentfiles.h"

#include <QDir>
#include <QFileInfo>

#include <new>

namespace Tolvane5 {

namespace {

constexpr quint16 kDefaultCaseUnreadable = 11340;
constexpr quint16 kExtensionReplaced = 11010;
constexpr quint16 kStoreNotCreated = 11533;
constexpr quint16 kReopenFailed = 11544;

} // namespace

FileDialogRequest FileCommands::clientFileDialog(
    const QString &title, const QString &fileName) const
{
    const QString folder = FileDialogFolder(
        m_document.fileName(), m_window.folders().clientFiles, m_failedSaveFolder);
    return {title, AddPathDelimiter(folder), fileName, QStringLiteral("Tolvane5 Files (*.tl5)"),
        QStringLiteral("tl5")};
}

FileCommands::FileCommands(CaseDocument &document, CommandWindow &window)
    : m_document(document)
    , m_window(window)
    , m_access(window)
{ }

void FileCommands::replaceStore()
{
    m_window.pages().ClearPage();
    m_window.pages().forgetCurrentPage();
    m_document.replace();
}

void FileCommands::showFreshPage()
{
    m_window.pages().forgetCurrentPage();
    m_window.pages().DisplayAPage(0);
}

bool FileCommands::SaveChangesFirst()
{
    if (!m_document.isModified())
        return true;
    switch (m_window.dialogs().askToSaveChanges(m_window.dialogParent())) {
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::No:
        return true;
    case SaveChoice::Yes:
        break;
    }
    // Changes that could not be saved are not given up for another case.
    Save();
    return !m_document.isModified();
}

void FileCommands::New(bool internal)
{
    if (!SaveChangesFirst())
        return;
    replaceStore();
    const bool read
        = ReadCaseFile(DefaultCaseFilePath(m_window.folders().clientFiles), m_document.store())
              .read;
    // Whatever was read, the case is no longer the one of the current file name, so a later
    // Save can never write it over that file.
    m_document.setFileName(QString());
    // Open keeps the lock it asked for until it knows whether its file was read.
    if (!internal)
        m_access.release();
    if (read)
        m_document.setModified(false);
    else
        ReportError(kDefaultCaseUnreadable);
    if (!internal) {
        if (read)
            m_window.pages().CompleteCalculation(false);
        showFreshPage();
    }
}

void FileCommands::Open()
{
    if (!SaveChangesFirst())
        return;
    const QString path = m_window.dialogs().chooseFileToOpen(m_window.dialogParent(),
        clientFileDialog(QStringLiteral("Open File Dialog"), QStringLiteral("*.tl5")));
    if (path.isEmpty())
        return;
    std::optional<CaseClaim> claim = m_access.claimToOpen(path);
    if (!claim)
        return;
    m_document.setModified(false);
    New(true);
    const CaseFileRead read = ReadCaseFile(path, m_document.store());
    if (!read.read) {
        New(false);
        return;
    }
    takeReadCase(path, read, std::move(*claim));
    showFreshPage();
    m_window.pages().CompleteCalculation(false);
}

bool FileCommands::Save()
{
    m_window.pages().Components2Answers();
    // A case open read-only is saved under another name, never over the file another program
    // edits.
    if (m_document.fileName().isEmpty() || m_access.isReadOnly())
        return SaveAs();
    const bool saved = writeCase(m_document.fileName());
    return saved;
}

bool FileCommands::writeCase(const QString &path)
{
    QString failure;
    {
        BusyCursor busy;
        failure = SaveClientFile(path, m_document.store());
    }
    if (!failure.isEmpty()) {
        m_failedSaveFolder = QFileInfo(path).absolutePath();
        // The case stays marked as changed, so closing still asks to save it.
        m_window.dialogs().showFailure(
            m_window.dialogParent(), QStringLiteral("The case was not saved. %1").arg(failure));
        return false;
    }
    m_failedSaveFolder.clear();
    m_document.noteSaved(path);
    return true;
}

bool FileCommands::SaveAs()
{
    const QString chosen = m_window.dialogs().chooseFileToSave(m_window.dialogParent(),
        clientFileDialog(
            QStringLiteral("File|Save As Dialog"), QFileInfo(m_document.fileName()).fileName()));
    if (chosen.isEmpty())
        return false;
    const ClientFileName name = ForceClientFileExtension(chosen);
    if (name.extensionReplaced) {
        ReportError(kExtensionReplaced);
        // The dialog asked before overwriting the name chosen, not the name it became.
        if (QFileInfo::exists(name.path)
            && !m_window.dialogs().askYesNo(m_window.dialogParent(),
                QStringLiteral("%1 already exists. Do you want to replace it?")
                    .arg(QDir::toNativeSeparators(name.path))))
            return false;
    }
    m_window.pages().Components2Answers();
    std::optional<CaseClaim> claim = m_access.claimToSave(name.path);
    if (!claim)
        return false;
    // The case takes the new name only once it was written there: a failed save keeps the
    // name it had, and a path never written never enters the recent files.
    const bool saved = writeCase(name.path);
    if (saved) {
        m_access.take(std::move(*claim));
        if (PutOnTopOfRecentFiles(m_window.settings().recentFiles, name.path))
            m_window.recentFilesChanged();
    }
    return saved;
}

void FileCommands::Reopen(int position)
{
    QStringList &recentFiles = m_window.settings().recentFiles;
    if (position < 0 || position >= recentFiles.size())
        return;
    // A file that is gone replaces nothing: the case on screen stays, unasked.
    if (!QFileInfo::exists(recentFiles.at(position))) {
        offerToForgetMissingFile(recentFiles.at(position));
        return;
    }
    if (!SaveChangesFirst())
        return;
    std::optional<CaseClaim> claim = m_access.claimToOpen(recentFiles.at(position));
    if (!claim)
        return;
    const QString path = recentFiles.takeAt(position);
    PutOnTopOfRecentFiles(recentFiles, path);
    m_window.recentFilesChanged();

    try {
        readIntoFreshStore(path, std::move(*claim));
    } catch (const std::bad_alloc &) {
        ReportError(kStoreNotCreated);
        return;
    }
    showFreshPage();
}

bool FileCommands::readIntoFreshStore(const QString &path, CaseClaim claim)
{
    BusyCursor busy;
    replaceStore();
    const CaseFileRead read = ReadCaseFile(path, m_document.store());
    if (!read.read) {
        ReportError(kReopenFailed);
        // The store does not hold that file's case: a later Save must not write over it.
        m_document.setFileName(QString());
        m_access.release();
        return false;
    }
    takeReadCase(path, read, std::move(claim));
    return true;
}

void FileCommands::takeReadCase(const QString &path, const CaseFileRead &read, CaseClaim claim)
{
    if (read.whole) {
        m_access.take(std::move(claim));
        m_document.setFileName(path);
        m_document.setModified(false);
        if (PutOnTopOfRecentFiles(m_window.settings().recentFiles, path))
            m_window.recentFilesChanged();
        return;
    }
    // A case read in part is not that file's case any more: it opens untitled and changed, so a
    // Save asks for a name and never writes what is left over the damaged original.
    m_access.release();
    m_document.setFileName(QString());
    m_document.setModified(true);
}

void FileCommands::offerToForgetMissingFile(const QString &path)
{
    const bool forget = m_window.dialogs().askYesNo(m_window.dialogParent(),
        QStringLiteral("The case file %1 is no longer there: it was moved, renamed or deleted, "
                       "or its folder cannot be reached.\n\nRemove it from the list of recent "
                       "files?")
            .arg(QDir::toNativeSeparators(path)));
    if (!forget)
        return;
    m_window.settings().recentFiles.removeAll(path);
    m_window.recentFilesChanged();
}

void FileCommands::OpenFromCommandLine(const QString &path)
{
    if (!SaveChangesFirst())
        return;
    // A case open in another program and not wanted read-only: the default case stays.
    std::optional<CaseClaim> claim = m_access.claimToOpen(path);
    if (!claim)
        return;
    bool read = false;
    try {
        read = readIntoFreshStore(path, std::move(*claim));
    } catch (const std::bad_alloc &) {
        ReportError(kStoreNotCreated);
    }
    if (!read) {
        // What was read of a broken file is no case to work on: the default case is.
        New(false);
        return;
    }
    showFreshPage();
}

void FileCommands::Reload()
{
    const QString path = m_document.fileName();
    if (path.isEmpty())
        return;
    // The case stays this program's as it was: its lock, or read-only.
    CaseClaim same;
    same.current = true;
    same.readOnly = m_access.isReadOnly();
    readIntoFreshStore(path, std::move(same));
    showFreshPage();
}

FileCommands::Recovery FileCommands::Recover(
    const QString &copyPath, const QString &caseFile, QString *damage)
{
    if (!SaveChangesFirst())
        return Recovery::Cancelled;
    std::optional<CaseClaim> claim
        = caseFile.isEmpty() ? std::make_optional<CaseClaim>() : m_access.claimToOpen(caseFile);
    if (!claim)
        return Recovery::Cancelled;
    RecoveryCopyRead read;
    {
        BusyCursor busy;
        replaceStore();
        read = ReadRecoveryCopy(copyPath, m_document.store());
    }
    if (!read.whole) {
        if (damage)
            *damage = read.damage;
        // Nothing of a damaged copy is shown as if it were the case; what was on screen before
        // was given up at the save question.
        m_document.setModified(false);
        New(false);
        return Recovery::Damaged;
    }
    m_access.take(std::move(*claim));
    m_document.setFileName(caseFile);
    // Changed: the copy holds what was never saved, and the next Save writes the case's file.
    m_document.setModified(true);
    if (!caseFile.isEmpty() && PutOnTopOfRecentFiles(m_window.settings().recentFiles, caseFile))
        m_window.recentFilesChanged();
    showFreshPage();
    m_window.pages().CompleteCalculation(false);
    return Recovery::Recovered;
}

} // namespace Tolvane5
