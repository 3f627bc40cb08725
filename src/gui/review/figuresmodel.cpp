/*
 * Builds the figure lines of the case review from CaseFigures and shows them in a two-column tree
 * model, where each group is a bold heading row whose children are label and amount rows.
 * FigureGroupsOf turns the figures into three groups, with a single "No settlement entered" line
 * where a claim has no amounts. setGroups compares the new lines with the previous ones by heading
 * and label only. When they match, it rewrites the existing items and returns false; otherwise it
 * rebuilds every row and returns true.
 */
#include "figuresmodel.h"

#include "convert/numberformat.h"

#include <QBrush>
#include <QFont>

namespace Tolvane5 {

namespace {

const QColor kFaultColour(0xC0, 0x00, 0x00);

// Whether the lines are the same but for their figures.
bool sameLines(const QList<FigureGroup> &one, const QList<FigureGroup> &other)
{
    // Amounts are not compared, so lists that differ only in their figures count as the same and
    // setGroups can update in place.
    if (one.size() != other.size())
        return false;
    for (qsizetype group = 0; group < one.size(); ++group) {
        const QList<FigureLine> &a = one.at(group).lines;
        const QList<FigureLine> &b = other.at(group).lines;
        if (one.at(group).heading != other.at(group).heading || a.size() != b.size())
            return false;
        for (qsizetype line = 0; line < a.size(); ++line) {
            if (a.at(line).label != b.at(line).label)
                return false;
        }
    }
    return true;
}

bool isEmpty(const ClaimFigures &claim)
{
    // Empty only when gross, net and every deduction are zero; a negative amount makes the claim
    // non-empty.
    if (claim.gross != 0 || claim.net != 0)
        return false;
    for (const CategoryFigure &deduction : claim.deductions) {
        if (deduction.amount != 0)
            return false;
    }
    return true;
}

QList<FigureLine> claimLines(const ClaimFigures &claim)
{
    // The lines run gross, then one "Less" line per deduction in list order, then net; two
    // deductions give four lines.
    QList<FigureLine> lines {{QStringLiteral("Gross settlement"), DollarAmount(claim.gross)}};
    for (const CategoryFigure &deduction : claim.deductions)
        lines.append(
            {QStringLiteral("Less ") + deduction.category, DollarAmount(deduction.amount)});
    lines.append({QStringLiteral("Net proceeds"), DollarAmount(claim.net)});
    return lines;
}

const FigureLine kNoSettlement {QStringLiteral("No settlement entered"), {}};

QStandardItem *readOnlyItem()
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    return item;
}

} // namespace

QString DollarAmount(Cents cents)
{
    // The sign goes before the dollar sign: -1234 cents gives "-$" followed by what Dollars gives
    // for 1234.
    return cents < 0 ? QStringLiteral("-$") + Dollars(-cents)
                     : QStringLiteral("$") + Dollars(cents);
}

QList<FigureGroup> FigureGroupsOf(const CaseFigures &figures)
{
    FigureGroup death {QStringLiteral("Wrongful death and survival"), {}};
    // The death group shows its lines when the claim or any of these three figures is non-zero;
    // figures.allocated is not checked.
    const bool nothingAllocated = figures.wrongfulDeathAllocation == 0
        && figures.survivalAllocation == 0 && figures.unallocated == 0;
    if (isEmpty(figures.wrongfulDeath) && nothingAllocated) {
        death.lines.append(kNoSettlement);
    } else {
        death.lines = claimLines(figures.wrongfulDeath);
        death.lines.append({QStringLiteral("Wrongful-death allocation"),
            DollarAmount(figures.wrongfulDeathAllocation)});
        death.lines.append(
            {QStringLiteral("Survival allocation"), DollarAmount(figures.survivalAllocation)});
        death.lines.append({QStringLiteral("Sum of the shares"), DollarAmount(figures.allocated)});
        // The third member marks the line as a fault whenever anything is left unallocated, which
        // fill paints red and bold.
        death.lines.append({QStringLiteral("Left unallocated"), DollarAmount(figures.unallocated),
            figures.unallocated != 0});
    }

    FigureGroup minor {QStringLiteral("Claim of a minor or adult ward"), {}};
    minor.lines = isEmpty(figures.minorsAndWards) ? QList<FigureLine> {kNoSettlement}
                                                  : claimLines(figures.minorsAndWards);

    FigureGroup time {QStringLiteral("Attorney's time"),
        {{QStringLiteral("Hours"), FormatFixed(figures.hours, 2)},
            {QStringLiteral("Value of the time"), DollarAmount(figures.timeValue)}}};
    return {death, minor, time};
}

FiguresModel::FiguresModel(QObject *parent)
    : QStandardItemModel(0, 2, parent)
{
    setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Amount")});
}

void FiguresModel::fill(QStandardItem *label, QStandardItem *figure, const FigureLine &line)
{
    label->setText(line.label);
    figure->setText(line.figure);
    figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QStandardItem *item : {label, figure}) {
        // Colour and bold are cleared as well as set, because setGroups reuses items that may have
        // shown a fault before.
        item->setData(line.fault ? QVariant(QBrush(kFaultColour)) : QVariant(), Qt::ForegroundRole);
        QFont font = item->font();
        font.setBold(line.fault);
        item->setFont(font);
    }
    // A label cut short in a narrow panel reads whole when the pointer rests on it.
    label->setToolTip(line.fault ? line.label
                + QStringLiteral(": the wrongful-death net proceeds less the two allocations. It "
                                 "must be $0.00 before the papers are filed.")
                                 : line.label);
}

bool FiguresModel::setGroups(const QList<FigureGroup> &groups)
{
    // In place, no rows are removed or inserted, so attached views see only data changes.
    if (sameLines(groups, m_groups)) {
        for (qsizetype group = 0; group < groups.size(); ++group) {
            // Headings are the top-level rows in group order, so row `group` is the heading of
            // that group.
            QStandardItem *heading = item(int(group));
            const QList<FigureLine> &lines = groups.at(group).lines;
            for (qsizetype line = 0; line < lines.size(); ++line)
                fill(heading->child(int(line), LabelColumn),
                    heading->child(int(line), FigureColumn), lines.at(line));
        }
        m_groups = groups;
        return false;
    }
    m_groups = groups;
    // Every old row goes before the new ones are appended, so each heading's row equals its group
    // index, as the in-place branch expects.
    removeRows(0, rowCount());
    for (const FigureGroup &group : groups) {
        QStandardItem *heading = readOnlyItem();
        heading->setText(group.heading);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        for (const FigureLine &line : group.lines) {
            QStandardItem *label = readOnlyItem();
            QStandardItem *figure = readOnlyItem();
            fill(label, figure, line);
            heading->appendRow({label, figure});
        }
        appendRow(heading);
    }
    return true;
}

} // namespace Tolvane5
