#pragma once

#include "navigationtables.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class QAction;
class QKeySequence;
class QMainWindow;
class QMenu;

// The main menu and the popup menu of the page's edits. Entries are looked up by name; the
// Display menu's page entries report the command and page tag they stand for.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    explicit MainMenus(QMainWindow *window);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QMenu *popup() const { return m_popup; }
    // Whether the keys are the shortcut of one of the window's commands: those win over what a
    // field would do with the same keys (a line edit's Ctrl+E and Ctrl+U, say).
    bool isCommandShortcut(const QKeySequence &keys) const;

    // The entries "1 path" to "9 path" of the File menu below the separator N1, with a
    // separator after them when there are any; the list keeps at most nine paths.
    void RebuildRecentMenu(QStringList &recentFiles);
    QList<QAction *> recentFileEntries() const { return m_recentEntries; }

signals:
    void navigationRequested(NavigationCommand command, int tag);
    void reopenRequested(int position);

private:
    QAction *addAction(QMenu *menu, const QString &name, const QString &text);
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &text);
    void buildDisplayMenu(QMenu *display);
    void buildOptionsMenu(QMenu *options);
    void buildHelpMenu(QMenu *help);

    QMainWindow *m_window;
    QMenu *m_popup = nullptr;
    QMenu *m_file = nullptr;
    QAction *m_recentSeparator = nullptr; // N1
    QAction *m_exit = nullptr;
    QList<QAction *> m_recentEntries; // the entries and their closing separator
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
};
