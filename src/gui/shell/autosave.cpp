#include "autosave.h"

#include "case/casedocument.h"
#include "common/commandboundary.h"
#include "common/userdialogs.h"

#include <QCryptographicHash>

#include <algorithm>

namespace Tolvane5 {

Autosave::Autosave(CaseDocument &document, std::function<QByteArray()> contents,
    const QString &recoveryFolder, UserDialogs &dialogs, QWidget *dialogParent)
    : m_document(document)
    , m_contents(std::move(contents))
    , m_keeper(recoveryFolder)
    , m_dialogs(dialogs)
    , m_parent(dialogParent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A failure is shown, never thrown into the event loop.
        RunCommand(m_dialogs, m_parent, [this] { write(); });
    });
    connect(&m_document, &CaseDocument::answersChanged, this, &Autosave::schedule);
    connect(&m_document, &CaseDocument::calculated, this, &Autosave::schedule);
    connect(&m_document, &CaseDocument::modifiedChanged, this, [this](bool modified) {
        if (modified)
            schedule();
        else
            discard();
    });
    connect(&m_document, &CaseDocument::saved, this, &Autosave::discard);
    // Another case, or the same one under another name: the copy of what was there goes, since
    // the save question came first; a new copy follows the next change.
    connect(&m_document, &CaseDocument::replaced, this, &Autosave::discard);
    connect(&m_document, &CaseDocument::renamed, this, &Autosave::discard);
}

void Autosave::noteTyping()
{
    schedule();
}

void Autosave::schedule()
{
    if (!m_document.isModified())
        return;
    if (!m_pendingSince.isValid())
        m_pendingSince.start();
    const auto waited = std::chrono::milliseconds(m_pendingSince.elapsed());
    const auto wait
        = std::clamp(m_timing.longest - waited, std::chrono::milliseconds(0), m_timing.quiet);
    m_timer.start(wait);
}

void Autosave::write()
{
    m_pendingSince.invalidate();
    if (!m_document.isModified())
        return;
    const QByteArray contents = m_contents();
    const QByteArray digest = QCryptographicHash::hash(contents, QCryptographicHash::Sha256);
    if (m_keeper.hasCopy() && digest == m_keptDigest)
        return; // the copy holds these changes already
    const QString failure = m_keeper.write(m_document.fileName(), contents);
    if (failure.isEmpty()) {
        m_keptDigest = digest;
        m_failureShown = false;
        emit copyWritten();
        return;
    }
    // Once, until a copy can be written again: the user must know the changes are not kept.
    if (!m_failureShown) {
        m_failureShown = true;
        m_dialogs.showWarning(m_parent,
            QStringLiteral("Tolvane5 cannot keep a recovery copy of your unsaved changes: %1\n\n"
                           "Save the case to keep them.")
                .arg(failure));
    }
}

void Autosave::discard()
{
    m_timer.stop();
    m_pendingSince.invalidate();
    m_keptDigest.clear();
    m_keeper.discard();
}

void Autosave::adopt(LeftRecoveryCopy &&copy)
{
    m_keeper.adopt(std::move(copy));
    m_keptDigest.clear();
    schedule();
}

} // namespace Tolvane5
