/*
 * Builds the Review tree from a list of findings. setFindings sorts positions into the list by
 * paper and severity, adds a bold row for each paper and a child row for each finding, and titles
 * each paper row once its findings are in. Rows store only indices, into m_findings and into
 * PrintBoxes(), so findingAt, paperAt and indexOf turn rows back into findings and papers. The
 * free functions give the counts, words and colours the panels show.
 */
#include "findingsmodel.h"

#include "documents/printplan.h"
#include "review/reviewpapers.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace Tolvane5 {

namespace {

constexpr int kFindingRole = Qt::UserRole + 1; // a finding's position in the list
constexpr int kPaperRole = Qt::UserRole + 2; // a paper's position in the court file

constexpr Severity kSeverities[] = {Severity::Must, Severity::Check, Severity::Note};

int courtFilePosition(const PrintBox *paper)
{
    // Pointer difference into PrintBoxes(); the paper must point into that array, and paperAt adds
    // the number back to its start.
    return int(paper - PrintBoxes().data());
}

bool saySame(const Finding &one, const Finding &other)
{
    // A finding equal in these four fields counts as the same, for setFindings and for indexOf.
    return one.severity == other.severity && one.paper == other.paper && one.place == other.place
        && one.sentence == other.sentence;
}

QStandardItem *readOnlyItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

QString FindingCounts(const QList<Finding> &findings)
{
    QStringList counts;
    // kSeverities orders the parts, most urgent first; a severity with no findings adds nothing: 2
    // Must and 3 Note give "2 to fix, 3 notes".
    for (const Severity severity : kSeverities) {
        const qsizetype count = CountFindings(findings, severity);
        if (count == 0)
            continue;
        switch (severity) {
        case Severity::Must:
            counts.append(QStringLiteral("%1 to fix").arg(count));
            break;
        case Severity::Check:
            counts.append(QStringLiteral("%1 to check").arg(count));
            break;
        case Severity::Note:
            counts.append(
                count == 1 ? QStringLiteral("1 note") : QStringLiteral("%1 notes").arg(count));
            break;
        }
    }
    return counts.join(QStringLiteral(", "));
}

QString SeverityWords(Severity severity)
{
    switch (severity) {
    case Severity::Must:
        return QStringLiteral("Must fix");
    case Severity::Check:
        return QStringLiteral("Check");
    case Severity::Note:
        // Note breaks to the return below, which also answers any value outside the three cases.
        break;
    }
    return QStringLiteral("Note");
}

QColor SeverityColour(Severity severity)
{
    switch (severity) {
    case Severity::Must:
        return QColor(0xB0, 0x00, 0x20);
    case Severity::Check:
        return QColor(0x8A, 0x50, 0x00);
    case Severity::Note:
        break;
    }
    return QColor(0x2F, 0x5D, 0x8A);
}

FindingsModel::FindingsModel(QObject *parent)
    : QStandardItemModel(0, 1, parent)
{
    setHorizontalHeaderLabels({QStringLiteral("Problems")});
}

bool FindingsModel::setFindings(const QList<Finding> &findings)
{
    // The four-iterator std::equal also compares lengths, so an added or dropped finding counts as
    // a change; an equal list leaves rows, selection and scrolling untouched.
    if (std::equal(
            findings.cbegin(), findings.cend(), m_findings.cbegin(), m_findings.cend(), saySame))
        return false;
    m_findings = findings;
    removeRows(0, rowCount());

    // The papers in the order of the court file; within one, what must be fixed first.
    QList<int> order(m_findings.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting positions, not findings, keeps each row's kFindingRole pointing at its place in
    // m_findings; stable_sort keeps findings of one paper and severity in their given order.
    std::stable_sort(order.begin(), order.end(), [this](int one, int other) {
        const Finding &a = m_findings.at(one);
        const Finding &b = m_findings.at(other);
        if (a.paper != b.paper)
            return courtFilePosition(a.paper) < courtFilePosition(b.paper);
        return int(a.severity) < int(b.severity);
    });

    QStandardItem *paperRow = nullptr;
    QList<Finding> ofPaper;
    // A paper's title needs its counts, known only after its last finding, so the row is made
    // empty and named when the next paper starts or the loop ends.
    const auto closePaper = [&] {
        if (paperRow)
            paperRow->setText(PaperTitle(*ofPaper.constFirst().paper, Capital::Yes)
                + QStringLiteral(": ") + FindingCounts(ofPaper));
        ofPaper.clear();
    };
    for (const int position : std::as_const(order)) {
        const Finding &finding = m_findings.at(position);
        // Sorting brought each paper's findings together, so a new paper row starts only where the
        // paper changes.
        if (!paperRow || finding.paper != ofPaper.constFirst().paper) {
            closePaper();
            paperRow = readOnlyItem(QString());
            QFont bold = paperRow->font();
            bold.setBold(true);
            paperRow->setFont(bold);
            paperRow->setData(courtFilePosition(finding.paper), kPaperRole);
            appendRow(paperRow);
        }
        ofPaper.append(finding);
        QStandardItem *row = readOnlyItem(finding.sentence);
        row->setData(position, kFindingRole);
        row->setData(int(finding.severity), SeverityRole);
        row->setData(SeverityWords(finding.severity) + QStringLiteral(": ") + finding.sentence,
            Qt::AccessibleTextRole);
        paperRow->appendRow(row);
    }
    closePaper();
    return true;
}

const Finding *FindingsModel::findingAt(const QModelIndex &index) const
{
    const QVariant position = index.data(kFindingRole);
    if (!position.isValid())
        return nullptr;
    return &m_findings.at(position.toInt());
}

const PrintBox *FindingsModel::paperAt(const QModelIndex &index) const
{
    const QVariant position = index.data(kPaperRole);
    if (!position.isValid())
        return nullptr;
    return PrintBoxes().data() + position.toInt();
}

QModelIndex FindingsModel::indexOf(const Finding &finding) const
{
    const QModelIndex paper = indexOf(finding.paper);
    if (!paper.isValid())
        return {};
    for (int row = 0; row < rowCount(paper); ++row) {
        const QModelIndex child = index(row, 0, paper);
        // Every child of a paper row is a finding, so findingAt does not return nullptr here.
        if (saySame(*findingAt(child), finding))
            return child;
    }
    return {};
}

QModelIndex FindingsModel::indexOf(const PrintBox *paper) const
{
    // A linear pass over the paper rows, matching by pointer after paperAt rebuilds each one from
    // its position.
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        if (paperAt(top) == paper)
            return top;
    }
    return {};
}

} // namespace Tolvane5
