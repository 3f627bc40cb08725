#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QPropertyAnimation>

class QAbstractButton;
class QFrame;
class QWidget;

// The toolbar of picture buttons and, under it, the bar of small text buttons. Each command has
// one button in each bar; the two of a pair are always shown or hidden together.
class CommandBars : public QObject
{
    Q_OBJECT

public:
    explicit CommandBars(QWidget *parent);

    QFrame *toolBar() const { return m_toolBar; }
    QFrame *smallBar() const { return m_smallBar; }

    // The picture button ("cbtnSave") or small button ("cbtnSmlSave") of that name.
    QAbstractButton *button(const QString &name) const { return m_buttons.value(name); }

    // Shows or hides both buttons of a command ("Prior", "Next", "Refresh").
    void setCommandShown(const QString &command, bool shown);
    // The override buttons slide in from the right each time they appear.
    void setOverrideShown(bool overrideShown, bool cancelShown);

signals:
    // A button of either bar was clicked: "cbtnSave", "cbtnSmlSave" ...
    void commandClicked(const QString &buttonName);

private:
    void setButtonShown(QAbstractButton *button, bool shown, bool slideIn);

    QFrame *m_toolBar;
    QFrame *m_smallBar;
    QHash<QString, QAbstractButton *> m_buttons;
    QHash<QAbstractButton *, int> m_homeX; // where a sliding button comes to rest
    QHash<QAbstractButton *, QPointer<QPropertyAnimation>> m_slides;
};
