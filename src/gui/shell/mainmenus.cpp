#include "mainmenus.h"

#include "answers/recentfiles.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// A path shown in a menu keeps its "&": doubled, it is no mnemonic.
QString menuText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MainMenus::MainMenus(QMainWindow *window)
    : QObject(window)
    , m_window(window)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *application
        = addMenu(nullptr, QStringLiteral("mnuApplication"), QStringLiteral("Application"));
    addAction(application, QStringLiteral("mnuQuit"), QStringLiteral("Quit"));
    application->menuAction()->setVisible(false);

    m_file = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    QAction *newCase = addAction(m_file, QStringLiteral("mnuNew"), QStringLiteral("&New"));
    QAction *open = addAction(m_file, QStringLiteral("mnuOpen"), QStringLiteral("&Open"));
    QAction *save = addAction(m_file, QStringLiteral("mnuSave"), QStringLiteral("&Save"));
    QAction *saveAs = addAction(m_file, QStringLiteral("mnuSaveAs"), QStringLiteral("Save &As"));
    newCase->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_file->addSeparator();
    QAction *previewPrint
        = addAction(m_file, QStringLiteral("mnuPreviewPrint"), QStringLiteral("&Preview/Print"));
    m_recentSeparator = m_file->addSeparator();
    m_recentSeparator->setObjectName(QStringLiteral("N1"));
    m_exit = addAction(m_file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));

    buildDisplayMenu(addMenu(nullptr, QStringLiteral("mnuDisplay"), QStringLiteral("&Display")));

    buildOptionsMenu(addMenu(nullptr, QStringLiteral("mnuOptions"), QStringLiteral("&Options")));
    buildHelpMenu(addMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help")));

    m_popup = new QMenu(window);
    m_popup->setObjectName(QStringLiteral("popMain"));
    addAction(m_popup, QStringLiteral("popOverride"), QStringLiteral("Override"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addAction(m_popup, QStringLiteral("popDontOverride"), QStringLiteral("Cancel Override"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m_popup->addSeparator();
    addAction(m_popup, QStringLiteral("popExpandTreeView"), QStringLiteral("Expand Tree View"));
    addAction(m_popup, QStringLiteral("popCollapseTreeView"), QStringLiteral("Collapse Tree View"));
    m_popup->addSeparator();
    m_popup->addActions({newCase, open, save, saveAs});
    m_popup->addSeparator();
    m_popup->addAction(previewPrint);
    // The popup's own shortcuts work wherever the window has the focus, as the menu bar's do.
    window->addAction(action(QStringLiteral("popOverride")));
    window->addAction(action(QStringLiteral("popDontOverride")));
}

bool MainMenus::isCommandShortcut(const QKeySequence &keys) const
{
    for (const QAction *entry : m_actions) {
        if (!entry->shortcut().isEmpty()
            && entry->shortcut().matches(keys) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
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
    const auto entries = DisplayMenuEntries();
    std::vector<QMenu *> parents {display};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const NavigationEntry &entry = entries[i];
        parents.resize(std::size_t(entry.depth) + 1);
        const QString name = QString::fromUtf16(entry.name);
        const QString caption = QString::fromUtf16(entry.caption);
        const bool heading = i + 1 < entries.size() && entries[i + 1].depth > entry.depth;
        if (heading) {
            parents.push_back(addMenu(parents.back(), name, caption));
            continue;
        }
        QAction *page = addAction(parents.back(), name, caption);
        connect(page, &QAction::triggered, this, [this, command = entry.command, tag = entry.tag] {
            emit navigationRequested(command, tag);
        });
    }
}

void MainMenus::buildOptionsMenu(QMenu *options)
{
    addAction(
        options, QStringLiteral("mnuSetHourlyRate"), QStringLiteral("Set Default Hourly Rate"));
    addAction(options, QStringLiteral("mnuSetWindowMagnification"),
        QStringLiteral("Set Window Magnification"));
    QMenu *folders = addMenu(options, QStringLiteral("mnuDefaultDirectories"),
        QStringLiteral("Set Default Directories"));
    // The tag says which folder the entry sets.
    addAction(folders, QStringLiteral("mnuClientFilesFolder"), QStringLiteral("Client files (TL5)"))
        ->setProperty("Tag", 1);
    addAction(
        folders, QStringLiteral("mnuRtfWorkFolder"), QStringLiteral("RTF Temporary Work Files"))
        ->setProperty("Tag", 3);
    options->addSeparator();
    addAction(options, QStringLiteral("mnuForceWord"), QStringLiteral("Force Word"))
        ->setCheckable(true);
    addAction(options, QStringLiteral("mnuForceWordpad"), QStringLiteral("Force Wordpad"))
        ->setCheckable(true);
    addAction(options, QStringLiteral("mnuInsertToday"), QStringLiteral("Insert Today"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    options->addSeparator();
    addAction(options, QStringLiteral("mnuFadeInPages"), QStringLiteral("Fade in pages"))
        ->setCheckable(true);
}

void MainMenus::buildHelpMenu(QMenu *help)
{
    addAction(help, QStringLiteral("mnuTableOfContents"), QStringLiteral("Table of Contents"))
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(help, QStringLiteral("mnuManual"), QStringLiteral("Manual"));
    addAction(help, QStringLiteral("mnuTutorial"), QStringLiteral("Tutorial"));
    addAction(help, QStringLiteral("mnuAbout"), QStringLiteral("About"));
}

void MainMenus::RebuildRecentMenu(QStringList &recentFiles)
{
    for (QAction *entry : std::as_const(m_recentEntries)) {
        m_file->removeAction(entry);
        delete entry;
    }
    m_recentEntries.clear();
    LimitRecentFiles(recentFiles);
    if (recentFiles.isEmpty())
        return;
    for (int i = 0; i < recentFiles.size(); ++i) {
        auto *entry = new QAction(menuText(RecentFileEntryText(i, recentFiles.at(i))), m_file);
        connect(entry, &QAction::triggered, this, [this, i] { emit reopenRequested(i); });
        m_file->insertAction(m_exit, entry);
        m_recentEntries.append(entry);
    }
    m_recentEntries.append(m_file->insertSeparator(m_exit));
}
