#pragma once

#include "answers/casedata.h"
#include "calc/calculate.h"
#include "messages/reporterror.h"
#include "navigationtables.h"
#include "pages/pagehost.h"
#include "settings/folders.h"
#include "settings/settings.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class CommandBars;
class CopyForms;
class FileCommands;
class MainMenus;
class NavigationTree;
class PageScreen;
class QSplitter;
class UserDialogs;

// The program's one window and the owner of everything that lives as long as the program: the
// case, the folders, the settings and the state of what is shown. Every command starts here and
// ends with UpdateMenuItems.
class TfrmMain : public QMainWindow, public PageHost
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

    CaseData &caseData() { return m_case; }
    const Folders &folders() const { return m_folders; }
    Settings &settings() { return m_settings; }
    const QString &currentFileName() const { return m_currentFileName; }
    void setCurrentFileName(const QString &path) { m_currentFileName = path; }

    PageScreen &pages() { return *m_pages; }
    FileCommands &fileCommands() { return *m_files; }
    CopyForms &copyForms() { return *m_copies; }
    NavigationTree *tree() const { return m_tree; }
    MainMenus &menus() { return *m_menus; }
    CommandBars &commandBars() { return *m_bars; }
    QSplitter *splitter() const { return m_splitter; }

    void RebuildRecentMenu();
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
    void setTreeWidth(int width);

    UserDialogs &m_dialogs;
    ScopedErrorPresenter m_presenter;
    BusyCursorHook m_previousBusyCursor;
    Folders m_folders;
    Settings m_settings;
    CaseData m_case;
    bool m_modified = false;
    QString m_currentFileName;
    bool m_shown = false;

    MainMenus *m_menus = nullptr;
    CommandBars *m_bars = nullptr;
    NavigationTree *m_tree = nullptr;
    QSplitter *m_splitter = nullptr;
    PageScreen *m_pages = nullptr;
    std::unique_ptr<CopyForms> m_copies;
    std::unique_ptr<FileCommands> m_files;
};
