#pragma once

#include "commandactions.h"
#include "navigationtables.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <initializer_list>

class QAction;
class QMainWindow;
class QMenu;

namespace Tolvane5 {

// The main menu and the popup menu of the page's edits, made of the window's command actions.
// Entries can be looked up by name; the Display menu's page entries report the command and page
// tag they stand for.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QMainWindow *window, CommandActions &commands);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QMenu *popup() const { return m_popup; }

    // The entries "1 path" to "9 path" of the File menu below the separator N1, with a
    // separator after them when there are any; the list keeps at most nine paths.
    void RebuildRecentMenu(QStringList &recentFiles);
    QList<QAction *> recentFileEntries() const { return m_recentEntries; }

signals:
    void navigationRequested(NavigationCommand command, int tag);
    void reopenRequested(int position);

private:
    // Places the actions of the commands in the menu, in that order.
    void addCommands(QMenu *menu, std::initializer_list<Command> commands);
    QAction *addAction(QMenu *menu, const QString &name, const QString &text);
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &text);
    void buildDisplayMenu(QMenu *display);
    void buildOptionsMenu(QMenu *options);

    QMainWindow *m_window;
    CommandActions &m_commands;
    QMenu *m_popup = nullptr;
    QMenu *m_file = nullptr;
    QAction *m_recentSeparator = nullptr; // N1
    QAction *m_exit = nullptr;
    QList<QAction *> m_recentEntries; // the entries and their closing separator
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
};

} // namespace Tolvane5
