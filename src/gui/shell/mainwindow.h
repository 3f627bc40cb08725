#pragma once

#include "case/casedocument.h"
#include "commandwindow.h"
#include "documents/wordprocessor.h"
#include "messages/reporterror.h"
#include "navigationtables.h"
#include "pages/pagehost.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "worksheets/worksheethost.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QSplitter;

namespace Tolvane5 {

class Autosave;
class CaseFileWatcher;
class CommandActions;
class CommandBars;
class CopyForms;
class EditCommands;
class FieldFinder;
class FileCommands;
class HistoryCommands;
class PacketCommands;
class HelpCommands;
class MainMenus;
class NavigationTree;
class OptionCommands;
class PageScreen;
class PreviewDock;
class PrintCommands;
class RecoveryCommands;
class ReviewPanels;
class UndoHistory;
class UserDialogs;

// The program's one window and the owner of everything that lives as long as the program: the
// case document, the folders, the settings and the state of what is shown. Every command starts
// here; the menus and the caption follow the case document's signals (UpdateMenuItems).
class TfrmMain : public QMainWindow, public PageHost, public WorksheetHost, public CommandWindow
{
    Q_OBJECT

public:
    // Runs start-up: the user's folders, the default case file, the settings.
    TfrmMain(const Folders &folders, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // PageHost
    CaseDocument &document() override { return m_document; }
    UserDialogs &dialogs() override { return m_dialogs; }
    void saveOpenWorksheet() override;
    void selectTreeItem(const QString &name) override;
    void showToolBar() override;
    void showOverrideCommands(bool overrideShown, bool cancelShown) override;
    QMenu *pagePopupMenu() override;
    void noteUserChange(int index) override;

    // WorksheetHost
    Worksheets &worksheets() override { return m_document.worksheets(); }
    void setModified(bool modified) override { m_document.setModified(modified); }
    double defaultHourlyRate() const override { return m_settings.defaultHourlyRate; }
    void recalculateAfterWorksheet() override;
    void noteWorksheetChanged(bool edited) override;
    QList<QAction *> editActions() override;

    // CommandWindow
    QWidget *dialogParent() override { return this; }
    PageScreen &pages() override { return *m_pages; }
    Folders &folders() override { return m_folders; }
    Settings &settings() override { return m_settings; }
    WordProcessorChoice &wordProcessorChoice() override { return m_wordProcessor; }
    void recentFilesChanged() override { RebuildRecentMenu(); }
    void caseAccessChanged() override { UpdateMenuItems(); }
    void applyMagnification(double magnification) override;

    // The menus, the toolbar and the caption as the case, the page shown and the options are.
    void UpdateMenuItems();

    TAnswer &store() { return m_document.store(); }
    bool isModified() const { return m_document.isModified(); }
    const QString &currentFileName() const { return m_document.fileName(); }
    void setCurrentFileName(const QString &path) { m_document.setFileName(path); }
    FileCommands &fileCommands() { return *m_files; }
    PrintCommands &printCommands() { return *m_print; }
    HistoryCommands &historyCommands() { return *m_history; }
    PacketCommands &packetCommands() { return *m_packet; }
    OptionCommands &optionCommands() { return *m_options; }
    HelpCommands &helpCommands() { return *m_help; }
    FieldFinder &fieldFinder() { return *m_finder; }
    // The case's undo stack, and the Edit menu's commands over it and the focused field.
    UndoHistory &undoHistory() { return *m_undo; }
    EditCommands &editCommands() { return *m_edit; }
    // The Review and Figures panels beside the page.
    ReviewPanels &reviewPanels() { return *m_review; }
    // The court paper of the page shown, beside the page.
    PreviewDock &previewDock() { return *m_preview; }
    Autosave &autosave() { return *m_autosave; }
    CaseFileWatcher &caseFileWatcher() { return *m_watcher; }
    RecoveryCommands &recoveryCommands() { return *m_recovery; }
    CopyForms &copyForms() { return *m_copies; }
    NavigationTree *tree() const { return m_tree; }
    // The window's commands, one action each; the menus and the command bars show them.
    CommandActions &commands() { return *m_commands; }
    MainMenus &menus() { return *m_menus; }
    CommandBars &commandBars() { return *m_bars; }
    QSplitter *splitter() const { return m_splitter; }

    void RebuildRecentMenu();
    // Opens the client file the program was started with, as Reopen opens a recent one.
    void OpenClientFileAtStart(const QString &path);
    // The work of a start: the unsaved changes that programs which died left are offered first,
    // then the client file the program was started with (empty for none) opens, in a window of
    // its own when this one took a recovered case of another file.
    void StartWork(const QString &clientFile);
    // The work of a window started for one recovery copy: it recovers that copy.
    void RecoverAtStart(const QString &copyPath);

    void DisplayKinWorksheet();
    void DisplayAccountingWorksheet();
    void DisplayTimeWorksheet();

    // The word processor that receives the forms: LibreOffice Writer when it was found at
    // start-up or is forced, unless the desktop's default application is forced.
    WordProcessor wordProcessor() const { return m_wordProcessor.chosen(); }
    bool wordFound() const { return m_wordProcessor.wordFound; }
    void setWordFound(bool found) { m_wordProcessor.wordFound = found; }
    bool forceWord() const { return m_wordProcessor.forceWord; }
    void setForceWord(bool force) { m_wordProcessor.forceWord = force; }
    bool forceWordPad() const { return m_wordProcessor.forceWordPad; }
    void setForceWordPad(bool force) { m_wordProcessor.forceWordPad = force; }
    void PriorClick();
    void NextClick();
    // Sizes and places the window for a screen of that size and gives the tree its width.
    void fitToScreen(const QRect &screen);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter moves to the next field; Page Up and Page Down scroll the page by half a view.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void connectCommands();
    // Connects UpdateMenuItems to everything that changes what the menus show.
    void followTheCase();
    void StartUp();
    void firstShow();
    void runCommand(const std::function<void()> &command);
    void runNavigation(NavigationCommand command, int tag);
    void runUpdateCheck();
    void setTreeWidth(int width);
    void fitTreeToPage();

    UserDialogs &m_dialogs;
    ScopedErrorPresenter m_presenter;
    Folders m_folders;
    Settings m_settings;
    CaseDocument m_document;
    bool m_shown = false;
    WordProcessorChoice m_wordProcessor;

    CommandActions *m_commands = nullptr;
    MainMenus *m_menus = nullptr;
    CommandBars *m_bars = nullptr;
    NavigationTree *m_tree = nullptr;
    QSplitter *m_splitter = nullptr;
    PageScreen *m_pages = nullptr;
    std::unique_ptr<CopyForms> m_copies;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<ReviewPanels> m_review;
    PreviewDock *m_preview = nullptr;
    std::unique_ptr<PrintCommands> m_print;
    std::unique_ptr<HistoryCommands> m_history;
    std::unique_ptr<PacketCommands> m_packet;
    std::unique_ptr<OptionCommands> m_options;
    std::unique_ptr<HelpCommands> m_help;
    std::unique_ptr<FieldFinder> m_finder;
    std::unique_ptr<UndoHistory> m_undo;
    std::unique_ptr<EditCommands> m_edit; // follows m_undo's stack: goes first
    // They follow the case document and the file commands: they go first.
    std::unique_ptr<Autosave> m_autosave;
    std::unique_ptr<CaseFileWatcher> m_watcher;
    std::unique_ptr<RecoveryCommands> m_recovery;
};

} // namespace Tolvane5
