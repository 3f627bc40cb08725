/*
 * Holds the state that one review run shares across its rules, and reads worksheet cells and page
 * answers the way the entry fields do, with fast paths for the forms the program itself stores.
 * The constructor fixes the papers under review in print-selection order. The rules then ask for
 * page copies, typed worksheet cells and dated answers; each is read once and kept in a hash for
 * the rest of the run. Findings go through add, which drops a repeat of the same place and
 * sentence, and findings() returns them ordered by paper and severity. The case is held by const
 * reference, so the caches are kept for the life of the context and never refreshed.
 */
#include "reviewcontext.h"

#include "answers/answerstore.h"
#include "convert/conversions.h"
#include "documents/printplan.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

// Every worksheet column that cell() may be asked for; a column missing here trips the assertion
// in cell().
constexpr TypedColumn kTypedColumns[] = {
    {WorksheetKind::Kin, KinColumn::BirthDate, EntryValueKind::Date, u"date of birth"},
    {WorksheetKind::Kin, KinColumn::Amount, EntryValueKind::Amount, u"amount"},
    {WorksheetKind::Accounting, AccountingColumn::Amount, EntryValueKind::Amount, u"amount"},
    {WorksheetKind::Time, TimeColumn::Date, EntryValueKind::Date, u"date"},
    {WorksheetKind::Time, TimeColumn::Hours, EntryValueKind::Hours, u"time spent (hrs)"},
    {WorksheetKind::Time, TimeColumn::HourlyRate, EntryValueKind::Amount, u"hourly rate"},
};

// The worksheet windows store a figure as "$1,250.00" or "1.50" and a date as typed, mostly
// "04/12/1971"; the calculations write "1,250.00". These forms are read without the general
// readers, which a stress case asks thousands of times; anything else goes to them. Both read
// these forms alike (a test proves it).
std::optional<QDate> quickDate(QStringView text)
{
    // The shape must be m/d/yyyy with a one- or two-digit month and day: the first slash at index
    // 1 or 2, the second one or two characters later, and exactly four characters after it. For
    // "04/12/1971": first is 2, second is 5, and 10 - 5 = 5. With no slash, first is -1 and the
    // first test fails.
    const qsizetype first = text.indexOf(u'/');
    const qsizetype second = text.indexOf(u'/', first + 1);
    if (first < 1 || first > 2 || second - first < 2 || second - first > 3
        || text.size() - second != 5)
        return std::nullopt;
    // Parses a run of ASCII digits. Any other character gives -1, which makes quickDate give up
    // and sends the text to the general reader.
    const auto number = [](QStringView part) {
        int value = 0;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const int month = number(text.first(first));
    const int day = number(text.sliced(first + 1, second - first - 1));
    const int year = number(text.sliced(second + 1));
    if (month < 0 || day < 0 || year < 0)
        return std::nullopt;
    return QDate(year, month, day); // invalid for a day that does not exist, as the reader says
}

// Blank as the entry fields count it: nothing but characters of code 32 or less.
bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 32; });
}

// Only amounts and hours have a quick form, and an amount may carry one leading dollar sign. A
// figure above the largest an entry field takes (9,999.99 hours, 999,999,999.99 dollars) is not
// taken here, so the general reader decides on it.
std::optional<double> quickFigure(EntryValueKind kind, QStringView text)
{
    if (kind == EntryValueKind::Amount && text.startsWith(u'$'))
        text = text.mid(1);
    if (kind != EntryValueKind::Amount && kind != EntryValueKind::Hours)
        return std::nullopt;
    const std::optional<double> value = ReadPlainFigure(text);
    const double largest = kind == EntryValueKind::Hours ? 9'999.99 : 999'999'999.99;
    return value && *value <= largest ? value : std::nullopt;
}

// A date cell keeps number and cents at 0. For a figure, a quick read counts as readable.
// Otherwise readability comes from the entry reader of that kind, the value comes from ReadAmount,
// and an unreadable cell counts as 0.
CellValue readCell(EntryValueKind kind, const QString &text, const QDate &today)
{
    CellValue value;
    if (kind == EntryValueKind::Date) {
        value.date = ReadDate(text, today);
        value.readable = isBlank(text) || value.date.isValid();
        return value;
    }
    // The figure as the calculations read it: the hours as entered, an amount to the cent.
    if (const std::optional<double> quick = quickFigure(kind, text)) {
        value.number = *quick;
    } else {
        value.readable = isBlank(text) || ReadEntryNumber(kind, text).has_value();
        value.number = value.readable ? ReadAmount(text).value_or(0) : 0;
    }
    // Cents are derived from the number on both paths, so a blank or unreadable cell has 0 cents.
    value.cents = ToCents(value.number);
    return value;
}

} // namespace

std::span<const TypedColumn> TypedColumns()
{
    return kTypedColumns;
}

QDate ReadDate(const QString &text, const QDate &today)
{
    const std::optional<QDate> quick = quickDate(text);
    return quick ? *quick : ReadEntryDate(text, today);
}

bool IsReadable(EntryValueKind kind, const QString &text, const QDate &today)
{
    // Blank is tested first, as in readCell, so an all-space text never reaches a reader.
    if (isBlank(text))
        return true;
    if (kind == EntryValueKind::Date)
        return ReadDate(text, today).isValid();
    return quickFigure(kind, text) || ReadEntryNumber(kind, text);
}

ReviewContext::ReviewContext(
    const TAnswer &store_, const QList<const PrintBox *> &papers, const QDate &today_)
    : store(store_)
    , grids(store_.worksheets())
    , today(today_)
{
    // Walks the whole print selection rather than the list given. This way m_papers follows
    // court-file order and holds each paper once, whatever the order or repeats of the argument.
    for (const PrintBox &paper : PrintBoxes()) {
        if (papers.contains(&paper))
            m_papers.append(&paper);
    }
}

const PrintBox *ReviewContext::firstReviewed(const QList<const PrintBox *> &papers) const
{
    // Position in m_papers decides, not position in the argument.
    for (const PrintBox *paper : m_papers) {
        if (papers.contains(paper))
            return paper;
    }
    return nullptr;
}

const QList<PaperCopy> &ReviewContext::copiesOf(const PrintBox &paper)
{
    auto found = m_copies.find(&paper);
    if (found == m_copies.end())
        found = m_copies.insert(&paper, PrintedCopies(store, paper));
    return *found;
}

const WorksheetGrid &ReviewContext::grid(WorksheetKind worksheet) const
{
    // Time, and any value the switch does not name, falls to the time worksheet.
    switch (worksheet) {
    case WorksheetKind::Kin:
        return grids.KSchedList;
    case WorksheetKind::Accounting:
        return grids.ASchedList;
    case WorksheetKind::Time:
        break;
    }
    return grids.TSchedList;
}

const CellValue &ReviewContext::cell(WorksheetKind worksheet, int column, int row)
{
    // Worksheet times 100 plus column, which stays distinct while columns are below 100. The first
    // request for a column reads all of its rows at once, so every later row of that column is a
    // lookup.
    const int key = int(worksheet) * 100 + column;
    auto found = m_cells.find(key);
    if (found == m_cells.end()) {
        const auto typed
            = std::find_if(kTypedColumns, std::end(kTypedColumns), [&](const TypedColumn &entry) {
                  return entry.worksheet == worksheet && entry.column == column;
              });
        Q_ASSERT(typed != std::end(kTypedColumns));
        const WorksheetGrid &cells = grid(worksheet);
        QList<CellValue> values;
        values.reserve(cells.rowCount());
        for (int each = 0; each < cells.rowCount(); ++each)
            values.append(readCell(typed->kind, cells.cell(column, each), today));
        found = m_cells.insert(key, values);
    }
    // row must be below the row count the grid had when the column was first read.
    return found->at(row);
}

const QString &ReviewContext::text(int page, int index, int copy) const
{
    return store.Page(page, copy).text(index);
}

bool ReviewContext::ticked(int page, int index, int copy) const
{
    // A box counts as ticked only when its answer is exactly an upper-case X, with no spaces.
    return text(page, index, copy) == u"X";
}

QDate ReviewContext::date(int page, int index, int copy)
{
    // Cached by page, copy and answer index, so each field is parsed once however many date rules
    // ask for it.
    const qint64 key = AnswerKey(page, copy, index);
    auto found = m_dates.constFind(key);
    if (found == m_dates.cend())
        found = m_dates.insert(key, ReadDate(text(page, index, copy), today));
    return *found;
}

void ReviewContext::add(
    Severity severity, const PrintBox &paper, const FindingPlace &place, const QString &sentence)
{
    // A tab separates place from sentence in the key. The first add wins, and a later identical
    // one is dropped even when it comes under another paper or severity.
    const QString said = place.text() + u'\t' + sentence;
    if (m_said.contains(said))
        return;
    m_said.insert(said);
    m_findings.append({severity, &paper, place, sentence});
}

QList<Finding> ReviewContext::findings() const
{
    QList<Finding> sorted = m_findings;
    // Sort key is the paper's position in m_papers, then the severity's enum value, lower first.
    // stable_sort keeps the order of adding among equal keys. A paper not under review has index
    // -1 and sorts before all others.
    const auto order = [this](const Finding &finding) {
        return std::pair(m_papers.indexOf(finding.paper), int(finding.severity));
    };
    std::stable_sort(sorted.begin(), sorted.end(),
        [&order](const Finding &a, const Finding &b) { return order(a) < order(b); });
    return sorted;
}

} // namespace Tolvane5
