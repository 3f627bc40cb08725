/*
 * Runs Preview/Print from the selection dialog to its output. PreviewPrint asks which forms to
 * print, then hands the ticked boxes to sendToWordProcessor or saveAsPdf. Both build the RTF
 * through buildDocument, which completes the calculation, offers to review problems first and, if
 * the lawyer goes on, fills the document from the case store. A print that reaches its output is
 * recorded with KeepSnapshotOfPrint; one stopped by review, failure or cancel is not.
 */
#include "printcommands.h"

#include "case/casedocument.h"
#include "commandwindow.h"
#include "common/userdialogs.h"
#include "convert/conversions.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "documents/wordprocessor.h"
#include "documents/workfile.h"
#include "history/historycommands.h"
#include "pages/pagescreen.h"
#include "pdfexport.h"
#include "review/review.h"
#include "selectedformsdialog.h"
#include "settings/folders.h"
#include "settings/printselections.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace Tolvane5 {

PrintCommands::PrintCommands(CaseDocument &document, CommandWindow &window, ReviewShower showReview)
    : m_document(document)
    , m_window(window)
    , m_showReview(std::move(showReview))
{ }

void PrintCommands::PreviewPrint()
{
    QList<const PrintBox *> ticked;
    int result = 0;
    {
        // The dialog lives only in this block; its result and ticked boxes are copied out before
        // it is destroyed.
        TfrmSelectedForms dialog(m_window.dialogParent());
        // The papers chosen when the case was printed last come ticked again.
        dialog.tickOnly(RememberedPrintSelection(m_window.folders(), m_document.fileName()));
        result = m_window.dialogs().runDialog(dialog);
        ticked = dialog.tickedBoxes();
        // The selection is remembered only for an accepted or PDF run with something ticked, so a
        // cancel keeps the previous choice.
        if ((result == QDialog::Accepted || result == TfrmSelectedForms::SaveAsPdf)
            && !ticked.isEmpty())
            // Not remembered is no reason to stop the print: the next one starts unticked.
            RememberPrintSelection(m_window.folders(), m_document.fileName(), dialog.tickedNames());
    }
    // Any other result, such as Cancel, ends here.
    if (result != QDialog::Accepted && result != TfrmSelectedForms::SaveAsPdf)
        return;
    if (ticked.isEmpty()) {
        // An empty document would hand the word processor nothing, or an old work file.
        m_window.dialogs().showInformation(m_window.dialogParent(),
            QStringLiteral("No form was selected, so nothing was printed. Tick the forms you "
                           "want in Preview/Print and try again."));
        return;
    }
    if (result == TfrmSelectedForms::SaveAsPdf)
        saveAsPdf(ticked);
    else
        sendToWordProcessor(ticked);
}

bool PrintCommands::buildDocument(
    RtfDocument &document, const QList<const PrintBox *> &ticked, PrintTarget target)
{
    // Runs first so that the review and the build after it both see the completed calculation.
    m_window.pages().CompleteCalculation(true);
    if (ChoosesToReviewFirst(Review(m_document.store(), ticked), target, m_window.dialogs(),
            m_window.dialogParent())) {
        m_showReview(ticked);
        return false;
    }
    // The heading gives the case file's name without its folder, and today's date.
    const PrintoutHeading heading {
        QFileInfo(m_document.fileName()).fileName(), QDate::currentDate()};
    BuildPrintDocument(m_document.store(), document, ticked, heading);
    return true;
}

void PrintCommands::sendToWordProcessor(const QList<const PrintBox *> &ticked)
{
    const Folders &folders = m_window.folders();
    RtfDocument document(m_document.store(), folders.templates, folders.pageData);
    if (!buildDocument(document, ticked, PrintTarget::WordProcessor))
        return;
    const QString workFile = ChooseWorkFile(folders.rtfWork);
    if (const QString failure = document.SaveDocument(workFile); !failure.isEmpty()) {
        m_window.dialogs().showFailure(m_window.dialogParent(),
            QStringLiteral("The forms could not be written. %1").arg(failure));
        return;
    }
    // The snapshot is kept only when the word processor was started.
    if (m_window.dialogs().startWordProcessor(
            workFile, folders.rtfWork, m_window.wordProcessorChoice().chosen()))
        KeepSnapshotOfPrint(m_window, m_document, PrintAction::PreviewPrint, ticked);
}

QString PrintCommands::suggestedPdfPath() const
{
    // Beside the case, named after it; an untitled case, or one in a folder the user cannot
    // write (an installed example), suggests the client file folder.
    const QFileInfo caseFile(m_document.fileName());
    // Example: /cases/Smith.v2.tl5 gives Smith.v2.pdf, since completeBaseName drops only the last
    // suffix, and an untitled case gives forms.pdf.
    const QString name = m_document.fileName().isEmpty()
        ? QStringLiteral("forms.pdf")
        : caseFile.completeBaseName() + QStringLiteral(".pdf");
    const QFileInfo caseFolder(caseFile.absolutePath());
    const bool besideTheCase
        = !m_document.fileName().isEmpty() && caseFolder.isDir() && caseFolder.isWritable();
    // When the case's folder is missing or not writable, the name is joined to the client file
    // folder through AddPathDelimiter.
    return besideTheCase ? caseFile.dir().filePath(name)
                         : AddPathDelimiter(m_window.folders().clientFiles) + name;
}

void PrintCommands::saveAsPdf(const QList<const PrintBox *> &ticked)
{
    const QString suggested = suggestedPdfPath();
    // The path is asked for before anything is built, so cancelling costs no calculation.
    const QString pdfPath = m_window.dialogs().chooseFileToSave(m_window.dialogParent(),
        {QStringLiteral("Save as PDF"), QFileInfo(suggested).path(), suggested,
            QStringLiteral("PDF Files (*.pdf)"), QStringLiteral("pdf")});
    if (pdfPath.isEmpty())
        return;

    const Folders &folders = m_window.folders();
    RtfDocument document(m_document.store(), folders.templates, folders.pageData);
    if (!buildDocument(document, ticked, PrintTarget::PdfFile))
        return;
    // The document goes to a scratch file of its own, so the work file the word processor may
    // have open is left alone.
    QTemporaryDir scratch;
    // QTemporaryDir deletes the scratch folder and its forms.rtf when scratch goes out of scope at
    // the end of this method, after the conversion has read it.
    QString failure = scratch.isValid()
        ? document.SaveDocument(scratch.filePath(QStringLiteral("forms.rtf")))
        : QStringLiteral("No temporary folder could be made: %1").arg(scratch.errorString());
    // The conversion runs only when the RTF was written, and either failure leads to the same
    // message.
    if (failure.isEmpty())
        failure = ConvertToPdfShowingProgress(
            m_window.dialogParent(), scratch.filePath(QStringLiteral("forms.rtf")), pdfPath);
    if (!failure.isEmpty()) {
        m_window.dialogs().showFailure(m_window.dialogParent(),
            QStringLiteral("The PDF file was not written. %1").arg(failure));
        return;
    }
    // The print is recorded before the question, so the snapshot does not depend on the answer.
    KeepSnapshotOfPrint(m_window, m_document, PrintAction::SaveAsPdf, ticked, pdfPath);
    if (!m_window.dialogs().askYesNo(m_window.dialogParent(),
            QStringLiteral("The forms were saved as %1.\n\nOpen the PDF file now?")
                .arg(QDir::toNativeSeparators(pdfPath))))
        return;
    // Opening is left to the desktop's handler for .pdf files.
    if (!m_window.dialogs().openWithDesktop(QUrl::fromLocalFile(pdfPath)))
        m_window.dialogs().showWarning(m_window.dialogParent(),
            QStringLiteral("There is no application associated with the given filename "
                           "extension."));
}

} // namespace Tolvane5
