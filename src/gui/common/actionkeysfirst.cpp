/*
 * Gives a window's actions their shortcut keys ahead of its text fields. An application-wide event
 * filter is parented to the window and goes with it. It watches ShortcutOverride events from that
 * window's widgets and, when the keys match an enabled action, leaves the event unaccepted so Qt
 * runs the shortcut rather than the field's own handling.
 */
#include "actionkeysfirst.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace Tolvane5 {

namespace {

class ActionKeysFirst : public QObject
{
public:
    ActionKeysFirst(QWidget *window, const QList<QAction *> &actions)
        : QObject(window)
        , m_window(window)
    {
        for (QAction *action : actions)
            m_actions.append(action);
        // The filter sits on the application because ShortcutOverride is sent to the focused
        // widget itself. The window check in eventFilter confines it to this window.
        qApp->installEventFilter(this);
    }

    ~ActionKeysFirst() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        QList<QAction *> actions;
        // A QPointer becomes null once its action is deleted, so only live actions are matched.
        for (const QPointer<QAction> &action : std::as_const(m_actions)) {
            if (action)
                actions.append(action);
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!IsShortcutOf(actions, QKeySequence(key->keyCombination())))
            return false;
        // Not taken by the field: the window's shortcut runs.
        event->ignore();
        return true;
    }

private:
    QWidget *m_window;
    QList<QPointer<QAction>> m_actions;
};

} // namespace

void GiveKeysToActions(QWidget *window, const QList<QAction *> &actions)
{
    new ActionKeysFirst(window, actions);
}

bool IsShortcutOf(const QList<QAction *> &actions, const QKeySequence &keys)
{
    for (const QAction *action : actions) {
        if (!action->isEnabled())
            continue;
        for (const QKeySequence &shortcut : action->shortcuts()) {
            if (shortcut.matches(keys) == QKeySequence::ExactMatch)
                return true;
        }
    }
    return false;
}

} // namespace Tolvane5
