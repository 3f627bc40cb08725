#pragma once

#include "answers/casedata.h"
#include "calc/calculate.h"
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

class CommandBars;
class CopyForms;
class FileCommands;
class HelpCommands;
class MainMenus;
class NavigationTree;
class OptionCommands;
class PageScreen;
class PrintCommands;
class QSplitter;
class UserDialogs;

// The program's one window and the owner of everything that lives as long as the program: the
// case, the folders, the settings and the state of what is shown. Every command starts here and
// ends with UpdateMenuItems.
class TfrmMain : public QMainWindow, public PageHost, public WorksheetHost
{
    Q_OBJECT

public:
    // Runs start-up: the user's folders, the default case file, the settings.
    TfrmMain(const Folders &folders, UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // PageHost
    TAnswer &store() override { return m_case.store(); }
    bool isModified() const override { return m_modified; }
    void setModified(bool modified) override { m_modified = modified; }
    UserDialogs &dialogs() override { return m_dialogs; }
    void UpdateMenuItems() override;
    void selectTreeItem(const QString &name) override;
    void showToolBar() override;
    void showOverrideCommands(bool overrideShown, bool cancelShown) override;
    QMenu *pagePopupMenu() override;

    // WorksheetHost
    Worksheets &worksheets() override { return m_case.worksheets(); }
    double defaultHourlyRate() const override { return m_settings.defaultHourlyRate; }
    void recalculateAfterWorksheet() override;

    CaseData &caseData() { return m_case; }
    const Folders &folders() const { return m_folders; }
    // The folders the Options menu may change: the client file folder and the RTF work folder.
    Folders &changeableFolders() { return m_folders; }
    Settings &settings() { return m_settings; }
    const QString &currentFileName() const { return m_currentFileName; }
    void setCurrentFileName(const QString &path) { m_currentFileName = path; }

    PageScreen &pages() { return *m_pages; }
    FileCommands &fileCommands() { return *m_files; }
    PrintCommands &printCommands() { return *m_print; }
    OptionCommands &optionCommands() { return *m_options; }
    HelpCommands &helpCommands() { return *m_help; }
    CopyForms &copyForms() { return *m_copies; }
    NavigationTree *tree() const { return m_tree; }
    MainMenus &menus() { return *m_menus; }
    CommandBars &commandBars() { return *m_bars; }
    QSplitter *splitter() const { return m_splitter; }

    void RebuildRecentMenu();
    // Opens the client file the program was started with, as Reopen opens a recent one.
    void OpenClientFileAtStart(const QString &path);

    void DisplayKinWorksheet();
    void DisplayAccountingWorksheet();
    void DisplayTimeWorksheet();

    // The page panel at a new scale, at once; the settings file keeps it at exit.
    void applyMagnification(double magnification);

    // The word processor that receives the forms: LibreOffice Writer when it was found at
    // start-up or is forced, unless the desktop's default application is forced.
    WordProcessor wordProcessor() const;
    bool wordFound() const { return m_wordFound; }
    void setWordFound(bool found) { m_wordFound = found; }
    bool forceWord() const { return m_forceWord; }
    void setForceWord(bool force) { m_forceWord = force; }
    bool forceWordPad() const { return m_forceWordPad; }
    void setForceWordPad(bool force) { m_forceWordPad = force; }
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
    void StartUp();
    void firstShow();
    void runCommand(const std::function<void()> &command);
    void runNavigation(NavigationCommand command, int tag);
    void runBarCommand(const QString &command);
    void runUpdateCheck();
    void setTreeWidth(int width);
    void fitTreeToPage();

    UserDialogs &m_dialogs;
    ScopedErrorPresenter m_presenter;
    BusyCursorHook m_previousBusyCursor;
    Folders m_folders;
    Settings m_settings;
    CaseData m_case;
    bool m_modified = false;
    QString m_currentFileName;
    bool m_shown = false;
    bool m_wordFound = false;
    bool m_forceWord = false;
    bool m_forceWordPad = false;

    MainMenus *m_menus = nullptr;
    CommandBars *m_bars = nullptr;
    NavigationTree *m_tree = nullptr;
    QSplitter *m_splitter = nullptr;
    PageScreen *m_pages = nullptr;
    std::unique_ptr<CopyForms> m_copies;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<PrintCommands> m_print;
    std::unique_ptr<OptionCommands> m_options;
    std::unique_ptr<HelpCommands> m_help;
};
