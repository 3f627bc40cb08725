/*
 * Carries out the Options menu commands on state held by the CommandWindow: its settings, its
 * folders and its word processor choice. The dialog commands run their dialog through the window's
 * dialogs() and change nothing unless it is accepted. The two Force commands flip a flag and tell
 * listeners through wordProcessorChoiceChanged.
 */
#include "optioncommands.h"

#include "commandwindow.h"
#include "common/userdialogs.h"
#include "documents/wordprocessor.h"
#include "hourlyratedialog.h"
#include "settings/settings.h"
#include "userfolders.h"
#include "windowscaledialog.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

// These are the only tags DefaultFileLocation acts on; any other tag returns before a dialog
// opens.
constexpr int kClientFilesTag = 1;
constexpr int kRtfWorkTag = 3;

} // namespace

OptionCommands::OptionCommands(CommandWindow &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{ }

void OptionCommands::SetHourlyRateClick()
{
    TfrmHourlyRate dialog(m_window.settings().defaultHourlyRate, m_window.dialogParent());
    if (m_window.dialogs().runDialog(dialog) == QDialog::Accepted)
        m_window.settings().defaultHourlyRate = dialog.hourlyRate();
}

void OptionCommands::SetWindowMagnificationClick()
{
    TfrmWindowScale dialog(m_window.settings().windowMagnification, m_window.dialogParent());
    if (m_window.dialogs().runDialog(dialog) != QDialog::Accepted)
        return;
    // A page below half its size could no longer be read, at 0 not even seen.
    m_window.applyMagnification(
        std::max(dialog.magnification(), TfrmWindowScale::SmallestMagnification));
}

void OptionCommands::DefaultFileLocation(int tag)
{
    Folders &folders = m_window.folders();
    QString *folder = nullptr;
    QString title;
    if (tag == kClientFilesTag) {
        folder = &folders.clientFiles;
        title = QStringLiteral("Select client file folder (TL5)");
    } else if (tag == kRtfWorkTag) {
        folder = &folders.rtfWork;
        title = QStringLiteral("Select temporary send to word processor folder (RTF)");
    } else {
        return;
    }
    // The chooser starts at the current folder, and an empty answer counts as cancelled, leaving
    // the folder as it was.
    const QString chosen = m_window.dialogs().chooseFolder(m_window.dialogParent(), title, *folder);
    if (chosen.isEmpty())
        return;
    *folder = chosen;
    // New cases start from the default case file of the client file folder: a folder without
    // one gets a copy of the installed one.
    if (tag == kClientFilesTag) {
        // A failure here is reported, but the newly chosen folder stays set.
        if (const QString problem = ProvideDefaultCaseFile(folders, chosen); !problem.isEmpty())
            m_window.dialogs().showFailure(m_window.dialogParent(), problem);
    }
}

void OptionCommands::ForceWordClick()
{
    WordProcessorChoice &choice = m_window.wordProcessorChoice();
    // The flag is flipped rather than set, so each click undoes the last; the two flags are kept
    // apart from each other.
    choice.forceWord = !choice.forceWord;
    emit wordProcessorChoiceChanged();
}

void OptionCommands::ForceWordPadClick()
{
    WordProcessorChoice &choice = m_window.wordProcessorChoice();
    choice.forceWordPad = !choice.forceWordPad;
    emit wordProcessorChoiceChanged();
}

} // namespace Tolvane5
