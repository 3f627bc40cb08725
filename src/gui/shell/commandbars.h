#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>

class QAbstractButton;
class QAction;
class QFrame;
class QWidget;

namespace Tolvane5 {

class CommandActions;

// The toolbar of picture buttons and, under it, the bar of small text buttons. Each command has
// one button in each bar. A button runs its command's action and is shown, hidden, enabled or
// disabled as the action is; the override buttons slide in from the right each time they appear.
class CommandBars : public QObject
{
    Q_OBJECT

public:
    CommandBars(QWidget *parent, CommandActions &commands);

    QFrame *toolBar() const { return m_toolBar; }
    QFrame *smallBar() const { return m_smallBar; }

    // The picture button ("cbtnSave") or small button ("cbtnSmlSave") of that name.
    QAbstractButton *button(const QString &name) const { return m_buttons.value(name); }

private:
    void bind(QAbstractButton *button, QAction *action, bool slidesIn);
    void setButtonShown(QAbstractButton *button, bool shown, bool slideIn);

    CommandActions &m_commands;
    QFrame *m_toolBar;
    QFrame *m_smallBar;
    QHash<QString, QAbstractButton *> m_buttons;
    QHash<QAbstractButton *, int> m_homeX; // where a sliding button comes to rest
    QHash<QAbstractButton *, QPointer<QPropertyAnimation>> m_slides;
};

} // namespace Tolvane5
