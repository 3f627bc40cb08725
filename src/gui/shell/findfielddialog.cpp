/*
 * Builds the Find Field dialog: a search box, a list of matches and a count line over the entries
 * handed in. Each change of the search text runs showMatches, which refills m_matches from
 * FindMatches, cuts it to kMostShown and selects the first row. chosen reads the selected row back
 * out of m_matches, so the list rows and m_matches must stay in the same order. Up, Down, Page Up
 * and Page Down typed in the search box are passed to the list by the event filter, so the
 * selection moves while the focus stays in the box.
 */
#include "findfielddialog.h"

#include "common/fittoscreen.h"
#include "common/mnemonics.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tolvane5 {

namespace {

// The list shows at most this many matches: a word of two letters finds hundreds, and the
// user types on.
constexpr qsizetype kMostShown = 200;

} // namespace

TfrmFindField::TfrmFindField(QList<FindEntry> entries, QWidget *parent)
    : QDialog(parent)
    , m_entries(std::move(entries))
{
    setObjectName(QStringLiteral("frmFindField"));
    setWindowTitle(QStringLiteral("Find Field"));
    auto *layout = new QVBoxLayout(this);

    auto *prompt = new QLabel(QStringLiteral("Field, worksheet column or command:"), this);
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setPlaceholderText(QStringLiteral("for example: date of death, county, kin"));
    edtSearch->setClearButtonEnabled(true);
    prompt->setBuddy(edtSearch);
    lstMatches = new QListWidget(this);
    lstMatches->setObjectName(QStringLiteral("lstMatches"));
    lstMatches->setAccessibleName(QStringLiteral("Fields found"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Go"));

    layout->addWidget(prompt);
    layout->addWidget(edtSearch);
    layout->addWidget(lstMatches, 1);
    layout->addWidget(lblCount);
    layout->addWidget(buttons);

    connect(edtSearch, &QLineEdit::textChanged, this, &TfrmFindField::showMatches);
    // Enter or a double click on a match accepts, as Go does; chosen then reads the list's current
    // row.
    connect(lstMatches, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Up and Down in the search box move through the matches, so the hands stay on the keys.
    edtSearch->installEventFilter(this);
    // Run once with an empty query, so the count line shows its prompt before anything is typed
    // and the list holds what FindMatches gives for an empty query.
    showMatches(QString());
    lstMatches->setWordWrap(true);
    lstMatches->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMatches->setAlternatingRowColors(true);
    resize(760, 460);
    FitToScreen(*this);
    AssignDialogMnemonics(this);
}

std::optional<FindEntry> TfrmFindField::chosen() const
{
    // Row -1 means nothing is selected, as after a search that found nothing, and gives no entry.
    const int row = lstMatches->currentRow();
    if (row < 0 || row >= m_matches.size())
        return std::nullopt;
    return m_matches.at(row);
}

bool TfrmFindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown
            || key == Qt::Key_PageUp) {
            // The key event itself goes to the list, which moves its current row; returning true
            // keeps the search box from handling it too. Other keys reach the box as usual.
            QCoreApplication::sendEvent(lstMatches, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFindField::showMatches(const QString &query)
{
    m_matches = FindMatches(m_entries, query);
    const qsizetype found = m_matches.size();
    // found keeps the count from before the cut, so that 350 matches show 200 rows and the line
    // "350 found; the first 200 are shown".
    if (found > kMostShown)
        m_matches.resize(kMostShown);
    lstMatches->clear();
    for (const FindEntry &entry : std::as_const(m_matches)) {
        // Two lines: what it is, and under it where it stands.
        auto *item = new QListWidgetItem(entry.title() + QStringLiteral("\n    ") + entry.where);
        item->setToolTip(entry.title());
        lstMatches->addItem(item);
    }
    // The first match is selected, so Go or Enter takes it without the user moving the selection.
    if (!m_matches.isEmpty())
        lstMatches->setCurrentRow(0);
    // A blank query asks for a word whatever the list holds, before found is looked at.
    if (query.trimmed().isEmpty())
        lblCount->setText(QStringLiteral("Type a word of what you are looking for."));
    else if (found == 0)
        lblCount->setText(QStringLiteral("Nothing found."));
    else if (found > kMostShown)
        lblCount->setText(QStringLiteral("%1 found; the first %2 are shown. Type more to narrow "
                                         "them down.")
                              .arg(found)
                              .arg(kMostShown));
    else
        lblCount->setText(
            found == 1 ? QStringLiteral("1 found.") : QStringLiteral("%1 found.").arg(found));
}

} // namespace Tolvane5
