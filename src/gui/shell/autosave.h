#pragma once

#include "recovery/recoverycopies.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace Tolvane5 {

class CaseDocument;
class UserDialogs;

// Keeps a recovery copy of the open case while it has unsaved changes: a few seconds after the
// user stops changing it, and at least every minute while the changes go on. The copy goes when
// the case is saved, replaced or closed cleanly, or its changes are given up. It follows the case
// document's signals alone, so every kind of change schedules it, whoever makes it.
class Autosave : public QObject
{
    Q_OBJECT

public:
    struct Timing
    {
        std::chrono::milliseconds quiet {3000}; // after the last change
        std::chrono::milliseconds longest {60000}; // after the first change not yet kept
    };

    // `contents` gives the case as Save would write it; a failure is shown over `dialogParent`.
    Autosave(CaseDocument &document, std::function<QByteArray()> contents,
        const QString &recoveryFolder, UserDialogs &dialogs, QWidget *dialogParent);

    void setTiming(const Timing &timing) { m_timing = timing; }
    // A key was typed into the case: the copy waits until the typing pauses.
    void noteTyping();
    // The changes were saved or given up: the copy goes.
    void discard();
    // Keeps the copy of a case just recovered from it, in its slot, from now on.
    void adopt(LeftRecoveryCopy &&copy);

    bool hasCopy() const { return m_keeper.hasCopy(); }
    QString copyPath() const { return hasCopy() ? m_keeper.slot().copyPath() : QString(); }

signals:
    // A recovery copy was written.
    void copyWritten();

private:
    void schedule();
    void write();

    CaseDocument &m_document;
    std::function<QByteArray()> m_contents;
    RecoveryCopyKeeper m_keeper;
    UserDialogs &m_dialogs;
    QWidget *m_parent;
    Timing m_timing;
    QTimer m_timer;
    QElapsedTimer m_pendingSince; // invalid while every change is kept
    QByteArray m_keptDigest; // of the copy written last
    bool m_failureShown = false;
};

} // namespace Tolvane5
