#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace Tolvane5 {

// Closes the help callouts of a page as a person expects: Esc, a click anywhere but on a callout
// or its "?" button, or the focus moving to another field closes every one that is open.
class CalloutCloser : public QObject
{
    Q_OBJECT

public:
    explicit CalloutCloser(QObject *parent = nullptr);

    // A callout was opened by `button`; it stays open until one of the above happens.
    void opened(QWidget *callout, QWidget *button);
    // Closes every open callout.
    void closeAll();
    bool anyOpen() const { return !m_open.isEmpty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToACallout(const QObject *object) const;
    bool holdsACallout(const QWidget *widget) const;

    struct OpenCallout
    {
        QPointer<QWidget> callout;
        QPointer<QWidget> button;
    };
    QList<OpenCallout> m_open;
    bool m_watching = false;
};

} // namespace Tolvane5
