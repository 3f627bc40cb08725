#include "calloutcloser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace Tolvane5 {

CalloutCloser::CalloutCloser(QObject *parent)
    : QObject(parent)
{
    // The focus moving to another field closes them; a click on a callout or on the page
    // around it may give the focus to the scroll area that holds them, which leaves no field.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && !belongsToACallout(now) && !holdsACallout(now))
            closeAll();
    });
}

void CalloutCloser::opened(QWidget *callout, QWidget *button)
{
    m_open.append(OpenCallout {callout, button});
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
}

void CalloutCloser::closeAll()
{
    const QList<OpenCallout> open = std::exchange(m_open, {});
    for (const OpenCallout &entry : open) {
        if (entry.callout)
            entry.callout->hide();
    }
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
}

bool CalloutCloser::belongsToACallout(const QObject *object) const
{
    for (const OpenCallout &entry : m_open) {
        for (const QObject *walk = object; walk; walk = walk->parent()) {
            if (walk == entry.callout || walk == entry.button)
                return true;
        }
    }
    return false;
}

bool CalloutCloser::holdsACallout(const QWidget *widget) const
{
    for (const OpenCallout &entry : m_open) {
        if (entry.callout && widget->isAncestorOf(entry.callout))
            return true;
    }
    return false;
}

bool CalloutCloser::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            closeAll();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // The "?" button toggles its own callouts; a click on a callout keeps it.
        if (watched->isWidgetType() && !belongsToACallout(watched))
            closeAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tolvane5
