/*
 * Collects what a filing export needs (the papers, the folder, PDF/A and signing) and then reports
 * the export's progress and outcome in the same window. Pressing Export goes through
 * requestExport, which emits exportRequested only when a paper is ticked and a folder is named.
 * The caller then calls showExportStarted, showProgress and showExportFinished, in that order.
 * m_exporting is set by the first and cleared by the last; showProgress ignores calls outside that
 * span, and reject turns Close or Esc into cancelRequested while it is set. Each list row holds
 * its box name under kBoxName, which tickedBoxes, tickOnly and tickedNames use to map rows to
 * PrintBox entries and back.
 */
#include "exportdialog.h"

#include "common/dialogfont.h"
#include "common/fittoscreen.h"
#include "common/mnemonics.h"
#include "common/paperchoices.h"
#include "documents/printplan.h"
#include "packet/filingpacket.h"
#include "packet/packetpapers.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Tolvane5 {

namespace {

// The box of the print selection an entry of the list stands for.
constexpr int kBoxName = Qt::UserRole;

// The note on confidential papers puts the different handling in the list itself, so the user sees
// before exporting that those sheets get files of their own and are left out of the complete file.
QString PaperText(const PrintBox &box)
{
    QString text = PaperHeading(box);
    if (IsConfidentialPaper(box))
        text += QStringLiteral(" (filed apart: a file per sheet, never in the complete file)");
    return text;
}

} // namespace

// CustomizeWindowHint clears Qt's default title-bar hints, so only the title and the close button
// named here are shown.
TfrmExportForFiling::TfrmExportForFiling(const QString &attorney, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmExportForFiling"));
    setWindowTitle(QStringLiteral("Export for Filing"));
    setFont(DialogFont(14));
    auto *layout = new QVBoxLayout(this);

    auto *hint = new QLabel(
        QStringLiteral("Writes one PDF file per paper into the folder, named for the case, and "
                       "one complete file of the papers with a bookmark per paper. The "
                       "confidential sheets go into files of their own only."),
        this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    // The papers a lawyer files in each kind of case, one click each; Select All and Clear.
    const PaperChoices choices
        = MakePaperChoices(this, [this](const QStringList &boxes) { tickOnly(boxes); });
    // The presets call tickOnly, so a preset replaces every tick rather than adding to them. The
    // buttons are kept so that setChoicesEnabled can lock them during an export.
    presetButtons = choices.presets;
    btnSelectAll = choices.selectAll;
    btnClear = choices.clear;
    connect(btnSelectAll, &QPushButton::clicked, this, &TfrmExportForFiling::SelectAll);
    connect(btnClear, &QPushButton::clicked, this, &TfrmExportForFiling::Clear);
    layout->addLayout(choices.row);

    // The papers in the order of the court file, which is the order of the complete file.
    lstPapers = new QListWidget(this);
    lstPapers->setObjectName(QStringLiteral("lstPapers"));
    lstPapers->setAccessibleName(QStringLiteral("Papers to export"));
    // Rows follow PrintBoxes() order, which tickedBoxes relies on to return the papers in
    // court-file order. Each row starts unticked; the caller restores earlier ticks with tickOnly.
    for (const PrintBox &box : PrintBoxes()) {
        auto *item = new QListWidgetItem(PaperText(box), lstPapers);
        item->setData(kBoxName, QString::fromUtf16(box.name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(lstPapers, 1);

    auto *options = new QGridLayout;
    auto *folderLabel = new QLabel(QStringLiteral("Folder:"), this);
    folderLabel->setObjectName(QStringLiteral("lblFolder"));
    edtFolder = new QLineEdit(this);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    edtFolder->setAccessibleName(QStringLiteral("Folder of the packet"));
    folderLabel->setBuddy(edtFolder);
    btnBrowse = new QPushButton(QStringLiteral("Browse..."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    // Not auto-default, so Enter typed in the folder field presses Export, the dialog's default
    // button, rather than Browse.
    btnBrowse->setAutoDefault(false);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmExportForFiling::browseRequested);
    options->addWidget(folderLabel, 0, 0);
    options->addWidget(edtFolder, 0, 1);
    options->addWidget(btnBrowse, 0, 2);
    cbxPdfA = new QCheckBox(
        QStringLiteral("PDF/A-2b, for courts that require archival files (larger files)"), this);
    cbxPdfA->setObjectName(QStringLiteral("cbxPdfA"));
    // An empty attorney name falls back to "the attorney", so the checkbox never reads "/s/ " with
    // nothing after it.
    const QString signer = attorney.isEmpty() ? QStringLiteral("the attorney") : attorney;
    cbxSign = new QCheckBox(
        QStringLiteral("Signed for electronic filing: \"/s/ %1\" on the attorney's signature "
                       "lines (the applicants still sign by hand)")
            .arg(signer),
        this);
    cbxSign->setObjectName(QStringLiteral("cbxSign"));
    options->addWidget(cbxPdfA, 1, 0, 1, 3);
    options->addWidget(cbxSign, 2, 0, 1, 3);
    layout->addLayout(options);

    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setAccessibleName(QStringLiteral("Export progress"));
    // The bar, lstFiles and btnOpenFolder stay hidden until an export starts or has written files.
    barProgress->hide();
    layout->addWidget(barProgress);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    // Selectable, so the error lines that showExportFinished puts here can be copied.
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus);
    lstFiles = new QTreeWidget(this);
    lstFiles->setObjectName(QStringLiteral("lstFiles"));
    lstFiles->setAccessibleName(QStringLiteral("Files written and their sizes"));
    lstFiles->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Size")});
    lstFiles->setRootIsDecorated(false);
    // File takes the spare width and Size only as much as its text needs.
    lstFiles->header()->setStretchLastSection(false);
    lstFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lstFiles->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstFiles->hide();
    layout->addWidget(lstFiles, 1);

    auto *buttons = new QHBoxLayout;
    btnOpenFolder = new QPushButton(QStringLiteral("Open Folder"), this);
    btnOpenFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    btnOpenFolder->setAutoDefault(false);
    btnOpenFolder->hide();
    connect(btnOpenFolder, &QPushButton::clicked, this, &TfrmExportForFiling::openFolderRequested);
    btnExport = new QPushButton(QStringLiteral("Export"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setDefault(true);
    connect(btnExport, &QPushButton::clicked, this, &TfrmExportForFiling::requestExport);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    // Close goes through the overridden reject, so during an export it cancels instead of closing
    // the window.
    connect(btnClose, &QPushButton::clicked, this, &TfrmExportForFiling::reject);
    buttons->addWidget(btnOpenFolder);
    buttons->addStretch(1);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    resize(760, 560);
    FitToScreen(*this);
    AssignDialogMnemonics(this);
}

// Rows are walked in list order and each ticked row is resolved by the name stored under kBoxName.
QList<const PrintBox *> TfrmExportForFiling::tickedBoxes() const
{
    QList<const PrintBox *> ticked;
    for (int row = 0; row < lstPapers->count(); ++row) {
        const QListWidgetItem *item = lstPapers->item(row);
        if (item->checkState() == Qt::Checked)
            ticked.append(FindPrintBox(item->data(kBoxName).toString()));
    }
    return ticked;
}

// Each name is resolved through FindPrintBox and replaced by the box's stored name, so a name
// FindPrintBox accepts ticks its row even when spelled differently from it; names it cannot
// resolve are dropped. Every row is then set explicitly. For example, {"14_0", "unknown"} ticks
// the 14_0 row and unticks all the others.
void TfrmExportForFiling::tickOnly(const QStringList &names)
{
    QSet<QString> chosen;
    for (const QString &name : names) {
        if (const PrintBox *box = FindPrintBox(name))
            chosen.insert(QString::fromUtf16(box->name));
    }
    for (int row = 0; row < lstPapers->count(); ++row) {
        QListWidgetItem *item = lstPapers->item(row);
        item->setCheckState(
            chosen.contains(item->data(kBoxName).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

// Gives the short form that the remembered selection stores and that tickOnly takes back, for
// example a stored name "cbx14_0" becomes "14_0".
QStringList TfrmExportForFiling::tickedNames() const
{
    QStringList names;
    for (const PrintBox *box : tickedBoxes())
        names.append(QString::fromUtf16(box->name).mid(3)); // without "cbx"
    return names;
}

// Sets every row directly, confidential papers included, with no lookup through FindPrintBox.
void TfrmExportForFiling::SelectAll()
{
    for (int row = 0; row < lstPapers->count(); ++row)
        lstPapers->item(row)->setCheckState(Qt::Checked);
}

void TfrmExportForFiling::Clear()
{
    // An empty list matches no row, so every paper ends unticked.
    tickOnly({});
}

QString TfrmExportForFiling::folder() const
{
    // Trimmed, so a folder of only spaces counts as empty in requestExport.
    return edtFolder->text().trimmed();
}

void TfrmExportForFiling::setFolder(const QString &folder)
{
    // Shown with native separators; startExport converts the text back with fromNativeSeparators.
    edtFolder->setText(QDir::toNativeSeparators(folder));
}

bool TfrmExportForFiling::pdfA() const
{
    return cbxPdfA->isChecked();
}

bool TfrmExportForFiling::sign() const
{
    return cbxSign->isChecked();
}

// Checks the ticks first, then the folder, and stops at the first failure with a status line. The
// dialog never starts an export itself: it only emits exportRequested.
void TfrmExportForFiling::requestExport()
{
    if (tickedBoxes().isEmpty()) {
        lblStatus->setText(QStringLiteral("Tick the papers to export first."));
        return;
    }
    if (folder().isEmpty()) {
        lblStatus->setText(QStringLiteral("Name the folder the files go to first."));
        edtFolder->setFocus();
        return;
    }
    emit exportRequested();
}

void TfrmExportForFiling::setChoicesEnabled(bool enabled)
{
    // btnClose is left out on purpose, because it stays usable as Cancel while the export runs.
    for (QWidget *choice : std::initializer_list<QWidget *> {
             lstPapers, btnSelectAll, btnClear, edtFolder, btnBrowse, cbxPdfA, cbxSign, btnExport})
        choice->setEnabled(enabled);
    for (QPushButton *button : std::as_const(presetButtons))
        button->setEnabled(enabled);
}

void TfrmExportForFiling::showExportStarted()
{
    // Set first, so that from here on reject treats Close and Esc as Cancel.
    m_exporting = true;
    setChoicesEnabled(false);
    // The files of an earlier export in the same dialog are cleared, so the list shows only this
    // run's files.
    lstFiles->clear();
    lstFiles->hide();
    btnOpenFolder->hide();
    barProgress->setRange(0, 0); // busy until the first file is written
    barProgress->show();
    lblStatus->setText(QStringLiteral("Writing the files with LibreOffice..."));
    btnClose->setText(QStringLiteral("Cancel"));
    btnClose->setFocus();
}

void TfrmExportForFiling::showProgress(int done, int total)
{
    // Without this guard, a progress update that arrives after showExportFinished would overwrite
    // the final status. For done 3 and total 7, the bar runs 0..7 at 3 and the label reads "3 of 7
    // done".
    if (!m_exporting)
        return;
    barProgress->setRange(0, total);
    barProgress->setValue(done);
    lblStatus->setText(QStringLiteral("Writing the files with LibreOffice: %1 of %2 done...")
                           .arg(done)
                           .arg(total));
}

void TfrmExportForFiling::showExportFinished(const PacketResult &result)
{
    m_exporting = false;
    setChoicesEnabled(true);
    barProgress->hide();
    btnClose->setText(QStringLiteral("Close"));
    // Re-enabled because reject disables Close while the export is stopping.
    btnClose->setEnabled(true);
    qint64 bytes = 0;
    for (const PacketFile &file : result.files) {
        auto *row = new QTreeWidgetItem(
            lstFiles, {QFileInfo(file.path).fileName(), FileSizeText(file.bytes)});
        row->setToolTip(0, QDir::toNativeSeparators(file.path));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Running total of the sizes for the summary line, for example files of 100 and 250 bytes
        // give 350.
        bytes += file.bytes;
    }
    lstFiles->setVisible(!result.files.isEmpty());
    btnOpenFolder->setVisible(!result.files.isEmpty());
    QString status;
    // Three cases set the status. If the export was cancelled, it gives the count written. If
    // files were written, it gives the count, folder and total size. If there were neither files
    // nor errors, it stays empty. Errors are then appended under a heading that depends on whether
    // any file was written. For example, 2 files and 1 error give the summary, then "Not every
    // file was written:", then the error.
    if (result.cancelled)
        status = QStringLiteral("Cancelled. %1 of the files had been written.")
                     .arg(result.files.size());
    else if (!result.files.isEmpty())
        status = QStringLiteral("%1 files written to %2, %3 in all.")
                     .arg(result.files.size())
                     .arg(QDir::toNativeSeparators(folder()), FileSizeText(bytes));
    if (!result.errors.isEmpty()) {
        const QString heading = result.files.isEmpty()
            ? QStringLiteral("Nothing was written:")
            : QStringLiteral("Not every file was written:");
        status += (status.isEmpty() ? QString() : QStringLiteral("\n")) + heading + u'\n'
            + result.errors.join(u'\n');
    }
    lblStatus->setText(status);
    btnClose->setFocus();
}

void TfrmExportForFiling::reject()
{
    // Outside an export, Close and Esc close the dialog as usual.
    if (!m_exporting) {
        QDialog::reject();
        return;
    }
    // Close is disabled so the cancel is asked only once. The window stays open until
    // showExportFinished clears m_exporting and re-enables Close.
    lblStatus->setText(QStringLiteral("Stopping LibreOffice..."));
    btnClose->setEnabled(false);
    emit cancelRequested();
}

} // namespace Tolvane5
