/*
 * Builds the main window's menu bar and its context menu from the shared command actions,
 * registering every menu and action under its object name in m_menus and m_actions. The Display
 * menu also gets a tree of page entries from DisplayMenuEntries, whose items emit
 * navigationRequested with the entry's command and tag. The File menu's recent files are rebuilt
 * by RebuildRecentMenu, which inserts them just above Exit, so the constructor must have set
 * m_file and m_exit first.
 */
#include "mainmenus.h"

#include "common/mnemonics.h"
#include "window/recentfiles.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace Tolvane5 {

namespace {

// A path shown in a menu keeps its "&": doubled, it is no mnemonic.
QString menuText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MainMenus::MainMenus(QMainWindow *window, CommandActions &commands)
    : QObject(window)
    , m_window(window)
    , m_commands(commands)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *application
        = addMenu(nullptr, QStringLiteral("mnuApplication"), QStringLiteral("Application"));
    addCommands(application, {Command::Quit});
    // Quit sits in a hidden menu: its action stays in the bar and in m_actions, but no Application
    // menu is shown.
    application->menuAction()->setVisible(false);

    m_file = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addCommands(m_file, {Command::New, Command::Open, Command::Save, Command::SaveAs});
    m_file->addSeparator();
    addCommands(m_file, {Command::PreviewPrint, Command::ExportForFiling, Command::History});
    // This separator closes off the commands above the recent files, which RebuildRecentMenu
    // inserts between it and Exit.
    m_recentSeparator = m_file->addSeparator();
    m_recentSeparator->setObjectName(QStringLiteral("N1"));
    m_exit = commands.action(Command::Exit);
    addCommands(m_file, {Command::Exit});

    QMenu *edit = addMenu(nullptr, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    addCommands(edit, {Command::Undo, Command::Redo});
    edit->addSeparator();
    addCommands(edit, {Command::Cut, Command::Copy, Command::Paste});
    edit->addSeparator();
    addCommands(edit, {Command::SelectAll});

    buildDisplayMenu(addMenu(nullptr, QStringLiteral("mnuDisplay"), QStringLiteral("&Display")));
    buildOptionsMenu(addMenu(nullptr, QStringLiteral("mnuOptions"), QStringLiteral("&Options")));
    addCommands(addMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help")),
        {Command::TableOfContents, Command::Manual, Command::Tutorial, Command::About});

    m_popup = new QMenu(window);
    m_popup->setObjectName(QStringLiteral("popMain"));
    addCommands(m_popup, {Command::Override, Command::CancelOverride});
    m_popup->addSeparator();
    addCommands(m_popup, {Command::ExpandTree, Command::CollapseTree});
    m_popup->addSeparator();
    addCommands(m_popup, {Command::New, Command::Open, Command::Save, Command::SaveAs});
    m_popup->addSeparator();
    addCommands(m_popup, {Command::PreviewPrint});

    AssignMnemonics(bar);
    AssignMnemonics(m_popup);
}

void MainMenus::addCommands(QMenu *menu, std::initializer_list<Command> commands)
{
    for (const Command command : commands) {
        QAction *entry = m_commands.action(command);
        menu->addAction(entry);
        m_actions.insert(entry->objectName(), entry);
    }
}

QAction *MainMenus::addAction(QMenu *menu, const QString &name, const QString &text)
{
    QAction *entry = menu->addAction(text);
    entry->setObjectName(name);
    m_actions.insert(name, entry);
    return entry;
}

QMenu *MainMenus::addMenu(QMenu *parent, const QString &name, const QString &text)
{
    QMenu *menu = parent ? parent->addMenu(text) : m_window->menuBar()->addMenu(text);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    m_actions.insert(name, menu->menuAction());
    return menu;
}

void MainMenus::buildDisplayMenu(QMenu *display)
{
    addCommands(display,
        {Command::FindField, Command::ReviewBeforeFiling, Command::CaseFigures,
            Command::CourtPaperPreview});
    display->addSeparator();
    // The page commands of the tool bar, for the keyboard.
    addCommands(display, {Command::Prior, Command::Next, Command::Refresh, Command::Recalculate});
    display->addSeparator();
    const auto entries = DisplayMenuEntries();
    std::vector<QMenu *> parents {display};
    // Entries come in tree order, each with a depth; parents[d] is the menu for depth d, so
    // resizing to depth + 1 drops the submenus that have ended. Example: depths 0, 1, 1, 0 make
    // the first a submenu holding the next two, and the fourth an item back in Display.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const NavigationEntry &entry = entries[i];
        parents.resize(std::size_t(entry.depth) + 1);
        const QString name = QString::fromUtf16(entry.name);
        const QString caption = QString::fromUtf16(entry.caption);
        // An entry is a heading when the next one is deeper; a heading gets a submenu and no
        // action, so its command and tag go unused.
        const bool heading = i + 1 < entries.size() && entries[i + 1].depth > entry.depth;
        if (heading) {
            parents.push_back(addMenu(parents.back(), name, caption));
            continue;
        }
        QAction *page = addAction(parents.back(), name, caption);
        // The command and tag are captured by value, so each item emits its own pair.
        connect(page, &QAction::triggered, this, [this, command = entry.command, tag = entry.tag] {
            emit navigationRequested(command, tag);
        });
    }
}

void MainMenus::buildOptionsMenu(QMenu *options)
{
    addCommands(options, {Command::SetHourlyRate, Command::SetWindowMagnification});
    addCommands(addMenu(options, QStringLiteral("mnuDefaultDirectories"),
                    QStringLiteral("Set Default Directories")),
        {Command::ClientFilesFolder, Command::RtfWorkFolder});
    options->addSeparator();
    addCommands(options, {Command::ForceWord, Command::ForceWordPad, Command::InsertToday});
    options->addSeparator();
    addCommands(options, {Command::FadeInPages});
}

void MainMenus::RebuildRecentMenu(QStringList &recentFiles)
{
    // The old entries and their trailing separator, all kept in m_recentEntries, are removed and
    // deleted before the list is read again.
    for (QAction *entry : std::as_const(m_recentEntries)) {
        m_file->removeAction(entry);
        delete entry;
    }
    m_recentEntries.clear();
    // LimitRecentFiles gets the caller's list itself, not a copy, so whatever it changes stays in
    // the settings.
    LimitRecentFiles(recentFiles);
    // With no files no separator is added either, so Exit follows the N1 separator alone.
    if (recentFiles.isEmpty())
        return;
    for (int i = 0; i < recentFiles.size(); ++i) {
        auto *entry = new QAction(menuText(RecentFileEntryText(i, recentFiles.at(i))), m_file);
        // Each entry emits its position, not its path, so the menu must be rebuilt whenever the
        // list changes, or a position would name another file.
        connect(entry, &QAction::triggered, this, [this, i] { emit reopenRequested(i); });
        m_file->insertAction(m_exit, entry);
        m_recentEntries.append(entry);
    }
    // The separator above Exit is kept in m_recentEntries too, so the next rebuild removes it with
    // the entries.
    m_recentEntries.append(m_file->insertSeparator(m_exit));
    // Mnemonics are assigned again so that the new entries get theirs.
    AssignMnemonics(m_file);
}

} // namespace Tolvane5
