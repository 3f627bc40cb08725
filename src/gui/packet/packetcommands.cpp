/*
 * Runs File > Export for Filing. It opens the dialog with the remembered ticks and a suggested
 * folder, and answers the dialog's signals. On Export, startExport remembers the ticks,
 * recalculates the case and may offer Review first. It then builds the packet on this thread and
 * runs WritePreparedPacket through RunWhileWindowsStayAlive, while the dialog shows progress and
 * can set a shared cancel flag. If the lawyer chooses Review, the ticked papers wait in m_toReview
 * until the dialog has closed. An export that wrote files and was not cancelled is kept as a
 * history snapshot.
 */
#include "packetcommands.h"

#include "case/casedocument.h"
#include "common/userdialogs.h"
#include "common/workerthread.h"
#include "exportdialog.h"
#include "history/historycommands.h"
#include "packet/filingpacket.h"
#include "packet/packetpapers.h"
#include "pages/pagescreen.h"
#include "review/printquestion.h"
#include "review/review.h"
#include "settings/folders.h"
#include "settings/printselections.h"
#include "shell/commandwindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <atomic>
#include <memory>

namespace Tolvane5 {

PacketCommands::PacketCommands(
    CaseDocument &document, CommandWindow &window, ReviewShower showReview)
    : m_document(document)
    , m_window(window)
    , m_showReview(std::move(showReview))
{ }

// For example, a case file "/cases/Smith.case" in a writable folder gives "/cases/Smith filing
// packet", while an untitled case gives "Filing packet" inside the client files folder.
QString PacketCommands::suggestedFolder() const
{
    const QFileInfo caseFile(m_document.fileName());
    const QString name = m_document.fileName().isEmpty()
        ? QStringLiteral("Filing packet")
        : caseFile.completeBaseName() + QStringLiteral(" filing packet");
    const QFileInfo caseFolder(caseFile.absolutePath());
    const bool besideTheCase
        = !m_document.fileName().isEmpty() && caseFolder.isDir() && caseFolder.isWritable();
    return besideTheCase ? caseFile.dir().filePath(name)
                         : QDir(m_window.folders().clientFiles).filePath(name);
}

void PacketCommands::ExportForFiling()
{
    // What is typed on the page shown is part of the case, its attorney too.
    m_window.pages().Components2Answers();
    // Cleared so that papers from an earlier run are not shown in Review again.
    m_toReview.clear();
    TfrmExportForFiling dialog(
        PacketCaseOf(m_document.store(), m_document.fileName()).attorney, m_window.dialogParent());
    // The papers chosen when the case was printed or exported last come ticked again.
    dialog.tickOnly(RememberedPrintSelection(m_window.folders(), m_document.fileName()));
    dialog.setFolder(suggestedFolder());
    // Each handler uses the dialog as its context, so the connections end with the dialog, which
    // lives on this stack frame until runDialog returns.
    QObject::connect(&dialog, &TfrmExportForFiling::exportRequested, &dialog,
        [this, &dialog] { startExport(dialog); });
    QObject::connect(&dialog, &TfrmExportForFiling::browseRequested, &dialog,
        [this, &dialog] { chooseFolder(dialog); });
    QObject::connect(&dialog, &TfrmExportForFiling::openFolderRequested, &dialog, [this, &dialog] {
        if (!m_window.dialogs().openWithDesktop(QUrl::fromLocalFile(dialog.folder())))
            m_window.dialogs().showWarning(
                &dialog, QStringLiteral("There is no application that opens folders."));
    });
    // Review is shown only after the dialog has closed, never over it.
    m_window.dialogs().runDialog(dialog);
    if (!m_toReview.isEmpty())
        m_showReview(m_toReview);
}

void PacketCommands::chooseFolder(TfrmExportForFiling &dialog)
{
    const QString chosen = m_window.dialogs().chooseFolder(
        &dialog, QStringLiteral("Folder of the Filing Packet"), dialog.folder());
    if (!chosen.isEmpty())
        dialog.setFolder(chosen);
}

void PacketCommands::startExport(TfrmExportForFiling &dialog)
{
    const QList<const PrintBox *> ticked = dialog.tickedBoxes();
    // Not remembered is no reason to stop: the next export starts unticked.
    RememberPrintSelection(m_window.folders(), m_document.fileName(), dialog.tickedNames());
    // Recalculated before Review so that the review judges the current results.
    m_window.pages().CompleteCalculation(true);
    if (ChoosesToReviewFirst(Review(m_document.store(), ticked), PrintTarget::PdfFile,
            m_window.dialogs(), &dialog)) {
        m_toReview = ticked;
        // Closing the dialog ends runDialog in ExportForFiling, which then passes m_toReview to
        // showReview.
        dialog.done(QDialog::Rejected);
        return;
    }

    const Folders &folders = m_window.folders();
    // The folder text is shown with native separators and is converted back here for the request.
    PacketRequest request {ticked, QDir::fromNativeSeparators(dialog.folder()), folders.templates,
        folders.pageData, QFileInfo(m_document.fileName()).fileName(), QDate::currentDate(), {}};
    request.options.pdfA = dialog.pdfA();
    request.options.sign = dialog.sign();
    dialog.showExportStarted();
    // The papers are built here, where the case lives; LibreOffice converts them meanwhile the
    // window answers, which is only the dialog's Cancel.
    auto packet = std::make_shared<PreparedPacket>(PreparePacket(m_document.store(), request));
    // The flag is shared: the cancel handler holds a copy, and the worker reads it through the raw
    // pointer in options while this frame keeps it alive.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    PacketOptions options = request.options;
    options.cancelled = cancelled.get();
    // Progress is posted as a queued call, so the dialog is updated only on its own thread.
    options.progress = [&dialog](int done, int total) {
        QMetaObject::invokeMethod(
            &dialog, [&dialog, done, total] { dialog.showProgress(done, total); },
            Qt::QueuedConnection);
    };
    const QMetaObject::Connection cancel = QObject::connect(&dialog,
        &TfrmExportForFiling::cancelRequested, &dialog, [cancelled] { *cancelled = true; });
    PacketResult result;
    // The worker fills result by reference, and the lines below read it once this call has
    // returned.
    RunWhileWindowsStayAlive(
        [packet, options, &result] { result = WritePreparedPacket(*packet, options); });
    // The progress the worker posted last is shown before the end.
    QCoreApplication::sendPostedEvents(&dialog);
    // Disconnected so that a later Close after the export no longer touches this run's flag.
    QObject::disconnect(cancel);
    dialog.showExportFinished(result);
    // A snapshot is kept when at least one file was written and the export was not cancelled, even
    // if some papers failed.
    if (!result.files.isEmpty() && !result.cancelled)
        KeepSnapshotOfPrint(
            m_window, m_document, PrintAction::ExportForFiling, ticked, request.folder);
}

} // namespace Tolvane5
