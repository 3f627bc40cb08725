#include "snapshotdifferences.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "answers/pagecatalogue.h"
#include "review/mappedanswers.h"
#include "worksheets/worksheets.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Tolvane5 {

namespace {

int fieldKey(int page, int index)
{
    return page * 1000 + index;
}

QString tickText(const QString &answer)
{
    return IsTickedAnswer(answer) ? QStringLiteral("ticked") : QStringLiteral("not ticked");
}

// The columns a lawyer fills in, with the names the worksheet windows give them. The kin
// worksheet's summary of the wrongful-death forms is left out: the calculation writes it from
// the marks.
struct ComparedColumn
{
    int column;
    const char16_t *name;
    bool mark = false; // "X" when ticked
};

constexpr ComparedColumn kKinColumns[] = {
    {KinColumn::Name, u"Name"},
    {KinColumn::Address, u"Address"},
    {KinColumn::City, u"City/State/ZIP"},
    {KinColumn::Relationship, u"Relationship"},
    {KinColumn::BirthDate, u"Birth Date"},
    {KinColumn::Form14_0Kin, u"14.0 Kin", true},
    {KinColumn::Form14_0Survivor, u"14.0 Survivor", true},
    {KinColumn::Form14_1, u"14.1 Waiver/Consent", true},
    {KinColumn::Form14_2, u"14.2 Judgment Entry", true},
    {KinColumn::Form14_3, u"14.3 Distribution Report", true},
    {KinColumn::Form22_1, u"22.1 Waiver/Consent", true},
    {KinColumn::Amount, u"Amount"},
};
constexpr ComparedColumn kAccountingColumns[] = {
    {AccountingColumn::Description, u"Description"},
    {AccountingColumn::WrongfulDeathCategory, u"Wrongful Death"},
    {AccountingColumn::MinorsCategory, u"Claims of Minors"},
    {AccountingColumn::Amount, u"Amount"},
};
constexpr ComparedColumn kTimeColumns[] = {
    {TimeColumn::Description, u"Description"},
    {TimeColumn::Date, u"Date of Service"},
    {TimeColumn::Hours, u"Time Spent (hrs)"},
    {TimeColumn::HourlyRate, u"Hourly Rate"},
};

struct ComparedWorksheet
{
    WorksheetKind kind;
    const char16_t *name; // as its window's caption names it
    std::span<const ComparedColumn> columns;
    std::span<const int> summary; // the columns that say which row a whole row is
};

constexpr int kKinSummary[] = {KinColumn::Name, KinColumn::Relationship, KinColumn::Amount};
constexpr int kAccountingSummary[] = {AccountingColumn::Description, AccountingColumn::Amount};
constexpr int kTimeSummary[] = {TimeColumn::Date, TimeColumn::Description, TimeColumn::Hours};

constexpr ComparedWorksheet kWorksheets[] = {
    {WorksheetKind::Kin, u"Kin/Claimant Worksheet", kKinColumns, kKinSummary},
    {WorksheetKind::Accounting, u"Accounting Worksheet", kAccountingColumns, kAccountingSummary},
    {WorksheetKind::Time, u"Time/Services Worksheet", kTimeColumns, kTimeSummary},
};

QString cellShown(const ComparedColumn &column, const QString &cell)
{
    return column.mark ? tickText(cell) : MemoDisplayText(cell);
}

// A row of a worksheet by what the lawyer filled in, with its place in the grid. Empty rows
// print nothing and are left out.
struct Row
{
    int number; // counted from 1, as the window shows it
    QStringList cells; // the compared columns
};

std::vector<Row> filledRows(const WorksheetGrid &grid, const ComparedWorksheet &sheet)
{
    std::vector<Row> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.rowIsEmpty(r))
            continue;
        Row row {r + 1, {}};
        for (const ComparedColumn &column : sheet.columns)
            row.cells.append(grid.cell(column.column, r));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString rowSummary(const Row &row, const ComparedWorksheet &sheet)
{
    QStringList parts;
    for (const int wanted : sheet.summary) {
        const auto column = std::find_if(sheet.columns.begin(), sheet.columns.end(),
            [wanted](const ComparedColumn &c) { return c.column == wanted; });
        const QString text = row.cells.at(column - sheet.columns.begin()).trimmed();
        if (!text.isEmpty())
            parts.append(MemoDisplayText(text).replace(u'\n', u' '));
    }
    return parts.join(QStringLiteral(", "));
}

// Past this many pairs of rows to weigh (two worksheets of 2,000 rows each, all different), the
// rows between the same first and last rows pair up by position: a worksheet rewritten so
// widely is read row by row anyway.
constexpr std::size_t kMostComparedRowPairs = 2000 * 2000;

// The pairs of equal rows among then[from, from + n) and now[from, from + m), by the longest
// common subsequence, appended in order.
void appendLongestCommonRows(const std::vector<Row> &then, const std::vector<Row> &now,
    std::size_t from, std::size_t n, std::size_t m,
    std::vector<std::pair<std::size_t, std::size_t>> &same)
{
    if (n * m > kMostComparedRowPairs)
        return;
    std::vector<int> lengths((n + 1) * (m + 1), 0);
    const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    const auto equal
        = [&](std::size_t i, std::size_t j) { return then[from + i].cells == now[from + j].cells; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            lengths[at(i, j)] = equal(i, j)
                ? lengths[at(i + 1, j + 1)] + 1
                : std::max(lengths[at(i + 1, j)], lengths[at(i, j + 1)]);
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (equal(i, j)) {
            same.emplace_back(from + i++, from + j++);
        } else if (lengths[at(i + 1, j)] >= lengths[at(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Which rows of `then` and `now` are the same row: a row inserted in the middle is one row added,
// not every later row changed. Pairs of indices, in order.
std::vector<std::pair<std::size_t, std::size_t>> sameRows(
    const std::vector<Row> &then, const std::vector<Row> &now)
{
    std::vector<std::pair<std::size_t, std::size_t>> same;
    std::size_t head = 0;
    while (head < then.size() && head < now.size() && then[head].cells == now[head].cells) {
        same.emplace_back(head, head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < then.size() - head && tail < now.size() - head
        && then[then.size() - 1 - tail].cells == now[now.size() - 1 - tail].cells)
        ++tail;
    // The rows between are usually few.
    appendLongestCommonRows(
        then, now, head, then.size() - head - tail, now.size() - head - tail, same);
    for (std::size_t k = tail; k > 0; --k)
        same.emplace_back(then.size() - k, now.size() - k);
    return same;
}

void compareWorksheet(const WorksheetGrid &thenGrid, const WorksheetGrid &nowGrid,
    const ComparedWorksheet &sheet, QList<SnapshotDifference> &differences)
{
    const std::vector<Row> then = filledRows(thenGrid, sheet);
    const std::vector<Row> now = filledRows(nowGrid, sheet);
    const QString where = QString::fromUtf16(sheet.name);
    // Between two rows that stayed, the rows that went and came: as many as pair up were
    // changed, the rest removed or added.
    const auto gap = [&](std::size_t thenFrom, std::size_t thenTo, std::size_t nowFrom,
                         std::size_t nowTo) {
        const std::size_t paired = std::min(thenTo - thenFrom, nowTo - nowFrom);
        for (std::size_t k = 0; k < paired; ++k) {
            const Row &old = then[thenFrom + k];
            const Row &row = now[nowFrom + k];
            const QString rowName = old.number == row.number
                ? QStringLiteral("Row %1").arg(row.number)
                : QStringLiteral("Row %1 (row %2 when printed)").arg(row.number).arg(old.number);
            for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
                if (old.cells.at(c) == row.cells.at(c))
                    continue;
                const ComparedColumn &column = sheet.columns[c];
                differences.append(
                    {where, rowName + QStringLiteral(", ") + QString::fromUtf16(column.name),
                        cellShown(column, old.cells.at(c)), cellShown(column, row.cells.at(c))});
            }
        }
        for (std::size_t k = thenFrom + paired; k < thenTo; ++k)
            differences.append({where, QStringLiteral("Row %1 removed").arg(then[k].number),
                rowSummary(then[k], sheet), QString()});
        for (std::size_t k = nowFrom + paired; k < nowTo; ++k)
            differences.append({where, QStringLiteral("Row %1 added").arg(now[k].number), QString(),
                rowSummary(now[k], sheet)});
    };
    std::size_t thenAt = 0;
    std::size_t nowAt = 0;
    for (const auto &[i, j] : sameRows(then, now)) {
        gap(thenAt, i, nowAt, j);
        thenAt = i + 1;
        nowAt = j + 1;
    }
    gap(thenAt, then.size(), nowAt, now.size());
}

// The copies of a page the client file holds; none for a page whose count is negative.
int copiesSaved(const TAnswer &store, int page)
{
    return std::min(store.PgCt(page), LastCopy) + 1;
}

void comparePages(const TAnswer &then, const TAnswer &now, const FieldLabels &labels,
    QList<SnapshotDifference> &differences)
{
    for (int page = 0; page < PageCount; ++page) {
        const int thenCopies = copiesSaved(then, page);
        const int nowCopies = copiesSaved(now, page);
        for (int copy = 0; copy < std::max(thenCopies, nowCopies); ++copy) {
            for (const MappedAnswer &mapped : MappedAnswerTable(page)) {
                if (mapped.index >= AnswerCount(page) || mapped.filledBy == FilledBy::Printout)
                    continue;
                // A copy a case does not hold reads as empty answers, as its client file would.
                const Answer none;
                const Answer &old
                    = copy < thenCopies ? then.Page(page, copy).at(mapped.index) : none;
                const Answer &answer
                    = copy < nowCopies ? now.Page(page, copy).at(mapped.index) : none;
                const bool calculated = IsCalculated(mapped);
                if (calculated && !old.obj.OvRide && !answer.obj.OvRide)
                    continue;
                if (old.text == answer.text && old.obj.OvRide == answer.obj.OvRide)
                    continue;
                const auto shown = [&](const Answer &a) {
                    const QString text = labels.shown(page, mapped.index, a.text);
                    return calculated && !a.obj.OvRide ? text + QStringLiteral(" (calculated)")
                                                       : text;
                };
                QString where = labels.where(page, mapped.index);
                if (PageAt(page).kind != PageKind::Single || copy > 0)
                    where += QStringLiteral(", copy %1").arg(copy + 1);
                differences.append(
                    {where, labels.label(page, mapped.index), shown(old), shown(answer)});
            }
        }
    }
}

} // namespace

FieldLabels::FieldLabels(const QList<FindEntry> &pageFields)
{
    // A label that stands before two fields of a page (a box and the amount beside it) tells
    // them apart only with what each field holds.
    QHash<QString, int> labelUses;
    for (const FindEntry &entry : pageFields)
        ++labelUses[QString::number(entry.page) + u' ' + entry.label];
    for (const FindEntry &entry : pageFields) {
        if (entry.kind != FindEntry::Kind::Field || !IsPageNumber(entry.page))
            continue;
        // Every bound control's Tag ends in its answer index: edits carry kind x 1000 + index,
        // boxes of an estimate 1000 + index, the other controls the index itself.
        const int key = fieldKey(entry.page, entry.tag % 1000);
        const bool shared = labelUses.value(QString::number(entry.page) + u' ' + entry.label) > 1;
        if (!m_fields.contains(key))
            m_fields.insert(key, {shared ? entry.title() : entry.label, entry.where, entry.tag});
        if (!m_pages.contains(entry.page))
            m_pages.insert(entry.page, entry.where);
    }
}

QString FieldLabels::where(int page, int index) const
{
    if (const auto field = m_fields.constFind(fieldKey(page, index)); field != m_fields.cend())
        return field->where;
    return m_pages.value(page, QStringLiteral("Page %1").arg(page));
}

QString FieldLabels::label(int page, int index) const
{
    if (const auto field = m_fields.constFind(fieldKey(page, index)); field != m_fields.cend())
        return field->label;
    if (const MappedAnswer *mapped = FindMappedAnswer(page, index))
        return QString::fromUtf16(mapped->label);
    return QStringLiteral("Answer %1").arg(index);
}

QString FieldLabels::shown(int page, int index, const QString &answer) const
{
    const MappedAnswer *mapped = FindMappedAnswer(page, index);
    if (mapped && (mapped->kind == AnswerKind::Check || mapped->kind == AnswerKind::Radio))
        return tickText(answer);
    if (mapped && mapped->kind == AnswerKind::Memo)
        return MemoDisplayText(answer);
    const auto field = m_fields.constFind(fieldKey(page, index));
    if (field != m_fields.cend() && field->tag >= 1000)
        return EditDisplayText(field->tag, answer, false).value_or(answer);
    return answer;
}

QList<SnapshotDifference> SnapshotDifferences(
    const TAnswer &then, const TAnswer &now, const FieldLabels &labels)
{
    QList<SnapshotDifference> differences;
    comparePages(then, now, labels, differences);
    for (const ComparedWorksheet &sheet : kWorksheets)
        compareWorksheet(then.worksheets().grid(sheet.kind), now.worksheets().grid(sheet.kind),
            sheet, differences);
    return differences;
}

} // namespace Tolvane5
