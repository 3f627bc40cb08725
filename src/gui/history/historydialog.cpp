/*
 * Builds the File > History dialog. The upper table lists the print snapshots, and the lower one
 * the fields and rows where the selected snapshot differs from the case now. Selecting a print
 * reads its kept copy into a temporary CaseData, compares it with the current store and fills the
 * lower table. Open as New Case is enabled only when that copy was read whole. The dialog then
 * ends with OpenAsNewCase, and selected() gives the snapshot to open.
 */
#include "historydialog.h"

#include "answers/casedata.h"
#include "common/busycursor.h"
#include "common/fittoscreen.h"
#include "common/mnemonics.h"
#include "recovery/momenttext.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace Tolvane5 {

namespace {

// Both tables are read-only lists, chosen a whole row at a time with at most one row selected,
// with wrapped cells and no row numbers.
QTableWidget *newTable(
    QWidget *parent, const QString &name, const QString &accessibleName, const QStringList &headers)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(true);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->hide();
    // The corner button goes with the row numbers; a screen reader may still meet it.
    table->setCornerButtonEnabled(false);
    if (auto *corner = table->findChild<QAbstractButton *>())
        corner->setAccessibleName(QStringLiteral("Corner of the table"));
    table->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table for the next control, as in every dialog.
    table->setTabKeyNavigation(false);
    return table;
}

// Each cell also carries its text as a tooltip, so a value cut short by its column can still be
// read whole. The table owns every item set here.
void setRow(QTableWidget *table, int row, const QStringList &cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        item->setToolTip(cells.at(column));
        table->setItem(row, column, item);
    }
}

// The label of the differences says what the table holds; its letter stays the same.
QString differencesLabel(const QString &state)
{
    // With the state "none.", the label reads "Differences from the case now: none." and D is its
    // Alt key.
    return QStringLiteral("&Differences from the case now: %1").arg(state);
}

} // namespace

TfrmHistory::TfrmHistory(PrintSnapshotList snapshots, const TAnswer &now, FieldLabels labels,
    const QString &caseFile, QWidget *parent)
    : QDialog(parent)
    , m_snapshots(std::move(snapshots))
    , m_now(now)
    , m_caseFile(caseFile)
    , m_labels(std::move(labels))
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(
        QStringLiteral("History of What Was Printed: %1").arg(RecoveredCaseName(caseFile)));
    auto *layout = new QVBoxLayout(this);

    auto *printsLabel = new QLabel(QStringLiteral("&Printed, newest first:"), this);
    tblPrints = newTable(this, QStringLiteral("tblPrints"), QStringLiteral("Prints of the case"),
        {QStringLiteral("When"), QStringLiteral("Done"), QStringLiteral("Saved to"),
            QStringLiteral("Papers")});
    // The label's P moves the focus to the prints table.
    printsLabel->setBuddy(tblPrints);
    lblDamaged = new QLabel(this);
    lblDamaged->setObjectName(QStringLiteral("lblDamaged"));
    lblDamaged->setWordWrap(true);
    // Damage notes can be selected and copied, but not edited.
    lblDamaged->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lblDifferences = new QLabel(this);
    lblDifferences->setObjectName(QStringLiteral("lblDifferences"));
    lblDifferences->setWordWrap(true);
    tblDifferences = newTable(this, QStringLiteral("tblDifferences"),
        QStringLiteral("Differences of the print from the case now"),
        {QStringLiteral("Page or worksheet"), QStringLiteral("Field"), QStringLiteral("As printed"),
            QStringLiteral("Now")});
    lblDifferences->setBuddy(tblDifferences);
    // Page names and memos are long: every column takes a share of the width and wraps, so the
    // values stay in sight whatever the width of the screen.
    tblDifferences->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows grow to their wrapped content, so a long memo shows at its full height.
    tblDifferences->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Close has the reject role, so Close and Escape both end the dialog as Rejected.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    btnOpenAsNew
        = buttons->addButton(QStringLiteral("Open as &New Case"), QDialogButtonBox::ActionRole);
    btnOpenAsNew->setObjectName(QStringLiteral("btnOpenAsNew"));
    btnOpenAsNew->setToolTip(QStringLiteral(
        "Opens the case as it was printed, untitled: your case file stays as it is."));
    // Close gets its own C here, which AssignDialogMnemonics keeps.
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Close"));

    layout->addWidget(printsLabel);
    // The prints take 2 shares of spare height and the differences 3.
    layout->addWidget(tblPrints, 2);
    layout->addWidget(lblDamaged);
    layout->addWidget(lblDifferences);
    layout->addWidget(tblDifferences, 3);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // done() ends exec() with OpenAsNewCase, the value that HistoryCommands checks.
    connect(btnOpenAsNew, &QPushButton::clicked, this, [this] { done(OpenAsNewCase); });
    // Every change of the selected print recomputes the differences.
    connect(tblPrints, &QTableWidget::itemSelectionChanged, this, &TfrmHistory::showDifferences);

    // This is called after the connection, so its selectRow(0) fills the differences through the
    // signal.
    showPrints();
    resize(900, 620);
    // The dialog has a layout, so FitToScreen only bounds 900 x 620 by the screen's free area.
    FitToScreen(*this);
    // Mnemonics come last, once every label and button has its final text.
    AssignDialogMnemonics(this);
}

void TfrmHistory::showPrints()
{
    tblPrints->setRowCount(int(m_snapshots.snapshots.size()));
    for (int row = 0; row < tblPrints->rowCount(); ++row) {
        const PrintSnapshot &snapshot = m_snapshots.snapshots[std::size_t(row)];
        // Cases of the same file name in other folders share the history folder: a print of
        // another one says which.
        QString done = PrintActionName(snapshot.action);
        // A snapshot that names no case file is taken to be this case's.
        if (!snapshot.caseFile.isEmpty() && snapshot.caseFile != m_caseFile)
            done += QStringLiteral(", from %1").arg(QDir::toNativeSeparators(snapshot.caseFile));
        setRow(tblPrints, row,
            {MomentText(snapshot.printedAt), done, QDir::toNativeSeparators(snapshot.output),
                snapshot.papers.join(QStringLiteral(", "))});
    }
    // The first three columns fit their content, and Papers, the last, stretches to the rest of
    // the width.
    tblPrints->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tblPrints->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tblPrints->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lblDamaged->setText(m_snapshots.damaged.join(u'\n'));
    lblDamaged->setVisible(!m_snapshots.damaged.isEmpty());
    // With no prints there is no selection change, so the differences are filled directly and the
    // label asks for a print.
    if (tblPrints->rowCount() > 0)
        tblPrints->selectRow(0);
    else
        showDifferences();
}

// Returns a copy of the snapshot on the first selected item's row. Rows match the order of
// m_snapshots.snapshots because showPrints fills them in that order and the table is not sorted.
std::optional<PrintSnapshot> TfrmHistory::selected() const
{
    const QList<QTableWidgetItem *> items = tblPrints->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return m_snapshots.snapshots[std::size_t(items.first()->row())];
}

void TfrmHistory::showDifferences()
{
    // The table is cleared and the button disabled first, so every early return leaves no stale
    // rows and no button for a print that cannot be opened.
    tblDifferences->setRowCount(0);
    btnOpenAsNew->setEnabled(false);
    const std::optional<PrintSnapshot> snapshot = selected();
    if (!snapshot) {
        lblDifferences->setText(differencesLabel(QStringLiteral("choose a print above.")));
        return;
    }
    QList<SnapshotDifference> differences;
    {
        // The block bounds the lives of busy and of the copy read into then, which both end before
        // the table is filled.
        BusyCursor busy;
        // The case as printed, for as long as it is compared.
        auto then = std::make_unique<CaseData>();
        const RecoveryCopyRead read = ReadPrintSnapshot(*snapshot, then->store());
        // A copy not read whole can be neither compared nor opened, and read.damage says why.
        if (!read.whole) {
            lblDifferences->setText(differencesLabel(
                QStringLiteral("none can be shown. The copy of the case kept with this print is "
                               "damaged (%1), so it can neither be compared nor opened.")
                    .arg(read.damage)));
            return;
        }
        // The copy's store is compared against the current store, and differences are named by
        // m_labels.
        differences = SnapshotDifferences(then->store(), m_now, m_labels);
    }
    btnOpenAsNew->setEnabled(true);
    if (differences.isEmpty()) {
        lblDifferences->setText(
            differencesLabel(QStringLiteral("none. The case is as it was printed.")));
        return;
    }
    // One difference reads "1 field or row.", and seven read "7 fields or rows.".
    lblDifferences->setText(differencesLabel(differences.size() == 1
            ? QStringLiteral("1 field or row.")
            : QStringLiteral("%1 fields or rows.").arg(differences.size())));
    tblDifferences->setRowCount(int(differences.size()));
    for (int row = 0; row < tblDifferences->rowCount(); ++row) {
        const SnapshotDifference &d = differences.at(row);
        // The cells follow the headers: where, field, the value as printed, then the value now.
        setRow(tblDifferences, row, {d.where, d.field, d.then, d.now});
    }
}

} // namespace Tolvane5
