/*
 * Turns one recorded step into what undo shows: a name for the Edit menu, whether the user made
 * it, and where it is seen; it also puts either side back into the store. Name and place come from
 * the first match in a fixed order: a worksheet change, then a changed counter of a named form,
 * then the named or first user answer. Worksheet steps are classified by comparing row lists, and
 * copy steps by comparing counter values. Answers count as the user's by their override flags and
 * by the answer maps' FilledBy.
 */
#include "casechange.h"

#include "answers/copycommands.h"
#include "review/mappedanswers.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace Tolvane5 {

namespace {

// The forms the user adds copies to, by the names the Edit menu gives them.
struct NamedForm
{
    int tag;
    const char16_t *name;
};

// Only counters of these three tags name a copy step. A changed counter of any other form is
// skipped by copyStep, so naming falls through to the answers.
constexpr std::array<NamedForm, 3> kNamedForms = {{
    {1200, u"Form 22.3"},
    {2700, u"Form 15.7"},
    {3200, u"the Confidential Information Sheet"},
}};

struct FormOfCounter
{
    MultiCopyForm form;
    QString name;
};

// Matches each listed form's counter. It returns nothing when no listed tag yields a multi-copy
// form with this counter.
std::optional<FormOfCounter> formOfCounter(CopyCounter counter)
{
    for (const NamedForm &named : kNamedForms) {
        const std::optional<MultiCopyForm> form = MultiCopyFormOfTag(named.tag);
        if (form && form->counter == counter)
            return FormOfCounter {*form, QString::fromUtf16(named.name)};
    }
    return std::nullopt;
}

QString worksheetName(WorksheetKind kind)
{
    switch (kind) {
    case WorksheetKind::Kin:
        return u"the Kin and Claimants worksheet"_s;
    case WorksheetKind::Accounting:
        return u"the Accounting worksheet"_s;
    case WorksheetKind::Time:
        // Time breaks out so that the name after the switch covers it and any value outside the
        // enum.
        break;
    }
    return u"the Time and Services worksheet"_s;
}

const MappedAnswer *mappedAnswer(int page, int copy, int index)
{
    // The later copies of some pages have a screen of their own, and its map.
    return FindMappedAnswer(ScreenFileNumber(page, copy), index);
}

QString answerLabel(const AnswerChange &change)
{
    if (const MappedAnswer *mapped = mappedAnswer(change.page, change.copy, change.index))
        return QString::fromUtf16(mapped->label);
    // The fallback names the answer and page but not the copy.
    return u"Answer %1 of Page %2"_s.arg(change.index).arg(change.page);
}

bool isOverrideChange(const AnswerChange &change)
{
    return change.before.obj.OvRide != change.after.obj.OvRide;
}

// How the rows of a worksheet differ: the first row that differs and what happened there.
struct RowDifference
{
    enum class Kind { Added, Inserted, Deleted, Changed, Cleared, Several };

    Kind kind = Kind::Several;
    int row = 0;
};

// True when, from `from` on, each row of the shorter grid equals the next row of the longer one,
// that is when the longer grid has one extra row at `from`. With `from` equal to the shorter row
// count the loop does not run, which marks an appended row.
bool rowsShifted(const WorksheetGrid &longer, const WorksheetGrid &shorter, int from)
{
    for (int row = from; row < shorter.rowCount(); ++row) {
        if (longer.row(row + 1) != shorter.row(row))
            return false;
    }
    return true;
}

RowDifference rowDifference(const WorksheetGrid &before, const WorksheetGrid &after)
{
    const int was = before.rowCount();
    const int is = after.rowCount();
    int first = 0;
    // After this, first is the first row that differs, or the shorter count when one grid begins
    // with the whole of the other.
    while (first < std::min(was, is) && before.row(first) == after.row(first))
        ++first;
    // Tested before deletion, so 2 rows becoming one empty row reads as Cleared, not Deleted.
    if (is == 1 && after.rowIsEmpty(0) && was > 1)
        return {RowDifference::Kind::Cleared, 0};
    // Before A,B and after A,X,B give first 1; after[2] equals before[1], so the result is
    // Inserted at 1 ("Insert Row 2"). After A,B,C gives first 2, which equals was, so the result
    // is Added.
    if (is == was + 1 && rowsShifted(after, before, first))
        return {first == was ? RowDifference::Kind::Added : RowDifference::Kind::Inserted, first};
    if (is == was - 1 && rowsShifted(before, after, first))
        return {RowDifference::Kind::Deleted, first};
    // With equal counts, scan back from the end. A,B,C becoming A,X,C stops at last 1 == first, so
    // the result is Changed at 1. Two or more differing rows fall through to Several.
    if (is == was) {
        int last = is - 1;
        while (last > first && before.row(last) == after.row(last))
            --last;
        if (last == first)
            return {RowDifference::Kind::Changed, first};
    }
    return {RowDifference::Kind::Several, first};
}

QString worksheetStepName(const WorksheetChange &change)
{
    const RowDifference difference = rowDifference(change.before, change.after);
    const QString worksheet = worksheetName(change.kind);
    // Rows are shown one-based.
    const int row = difference.row + 1;
    switch (difference.kind) {
    case RowDifference::Kind::Added:
        return u"Add Row %1 to %2"_s.arg(row).arg(worksheet);
    case RowDifference::Kind::Inserted:
        return u"Insert Row %1 in %2"_s.arg(row).arg(worksheet);
    case RowDifference::Kind::Deleted:
        return u"Delete Row %1 of %2"_s.arg(row).arg(worksheet);
    case RowDifference::Kind::Changed:
        return u"Change Row %1 of %2"_s.arg(row).arg(worksheet);
    case RowDifference::Kind::Cleared:
        return u"Clear %1"_s.arg(worksheet);
    case RowDifference::Kind::Several:
        break;
    }
    return u"Change %1"_s.arg(worksheet);
}

// The first copy of a form's page that the change touches; -1 for none.
int firstChangedCopy(const CaseChange &change, int page)
{
    int first = -1;
    for (const AnswerChange &answer : change.answers) {
        if (answer.page == page && (first == -1 || answer.copy < first))
            first = answer.copy;
    }
    return first;
}

struct CopyStep
{
    FormOfCounter form;
    bool added = false;
    int copy = 0; // the copy added, or the copy deleted
};

// Only the first changed counter of a named form counts. An added copy is the old count, so 2
// becoming 3 names copy index 2. A deleted copy is the lowest copy of the form's page with changed
// answers, or else the new count.
std::optional<CopyStep> copyStep(const CaseChange &change)
{
    for (const CounterChange &counter : change.counters) {
        std::optional<FormOfCounter> form = formOfCounter(counter.counter);
        if (!form || counter.before == counter.after)
            continue;
        const bool added = counter.after > counter.before;
        const int changed = firstChangedCopy(change, form->form.page);
        const int copy = added ? counter.before : (changed >= 0 ? changed : counter.after);
        return CopyStep {std::move(*form), added, copy};
    }
    return std::nullopt;
}

// The answer the user changed that names the step: an override first, then an entry.
const AnswerChange *firstUserAnswer(const CaseChange &change)
{
    // An override change wins even when an ordinary entry comes earlier in the list.
    const auto overridden = std::find_if(change.answers.cbegin(), change.answers.cend(),
        [](const AnswerChange &answer) { return isOverrideChange(answer); });
    if (overridden != change.answers.cend())
        return &*overridden;
    const auto entered = std::find_if(change.answers.cbegin(), change.answers.cend(),
        [](const AnswerChange &answer) { return IsEnteredAnswer(answer); });
    return entered != change.answers.cend() ? &*entered : nullptr;
}

qsizetype enteredCount(const CaseChange &change)
{
    return std::count_if(change.answers.cbegin(), change.answers.cend(),
        [](const AnswerChange &answer) { return IsEnteredAnswer(answer); });
}

// Keeps the row inside the grid; an empty grid gives row 0.
int clampedRow(int row, const WorksheetGrid &grid)
{
    return std::clamp(row, 0, std::max(0, grid.rowCount() - 1));
}

} // namespace

bool IsEnteredAnswer(const AnswerChange &change)
{
    // An override on either side makes the answer the user's before any map is consulted.
    if (isOverrideChange(change) || change.before.obj.OvRide || change.after.obj.OvRide)
        return true;
    const MappedAnswer *mapped = mappedAnswer(change.page, change.copy, change.index);
    // An answer no map knows is kept as the user's: undo would rather offer too much than lose
    // an entry.
    if (!mapped)
        return true;
    switch (mapped->filledBy) {
    case FilledBy::User:
    case FilledBy::UserCleared:
        return true;
    // These are answers the next calculation or printout writes again, so they do not make a step
    // the user's.
    case FilledBy::Calc:
    case FilledBy::CalcOverride:
    case FilledBy::Printout:
        break;
    }
    return false;
}

void CaseChange::nameAfter(int page, int copy, int index)
{
    m_namedPage = page;
    m_namedCopy = copy;
    m_namedIndex = index;
}

const AnswerChange *CaseChange::namedAnswer() const
{
    const auto named = std::find_if(answers.cbegin(), answers.cend(), [this](const auto &answer) {
        return answer.page == m_namedPage && answer.copy == m_namedCopy
            && answer.index == m_namedIndex;
    });
    // When nameAfter was never called, or its answer is not in the list, the step is named after
    // the first user answer.
    return named != answers.cend() ? &*named : firstUserAnswer(*this);
}

bool CaseChange::isEmpty() const
{
    return answers.isEmpty() && counters.isEmpty() && pageCounts.isEmpty() && worksheets.isEmpty();
}

bool CaseChange::isMadeByUser() const
{
    // A changed counter of a form outside kNamedForms, with nothing else, does not count as the
    // user's.
    return !worksheets.isEmpty() || copyStep(*this) || firstUserAnswer(*this);
}

void CaseChange::apply(TAnswer &store, bool after) const
{
    // Every list is written with the side chosen by `after`; undo and redo differ only in that
    // flag.
    for (const AnswerChange &answer : answers)
        store.Page(answer.page, answer.copy).at(answer.index)
            = after ? answer.after : answer.before;
    for (const CounterChange &counter : counters)
        store.counter(counter.counter) = after ? counter.after : counter.before;
    for (const PageCountChange &count : pageCounts)
        store.PgCt(count.page) = after ? count.after : count.before;
    for (const WorksheetChange &worksheet : worksheets)
        store.worksheets().grid(worksheet.kind) = after ? worksheet.after : worksheet.before;
}

QString CaseChange::name() const
{
    if (!worksheets.isEmpty())
        return worksheetStepName(worksheets.constFirst());
    if (const std::optional<CopyStep> step = copyStep(*this)) {
        return step->added ? u"Add a Copy of %1"_s.arg(step->form.name)
                           : u"Delete Copy %1 of %2"_s.arg(step->copy + 1).arg(step->form.name);
    }
    const AnswerChange *named = namedAnswer();
    if (!named)
        return u"Recalculation"_s;
    if (isOverrideChange(*named)) {
        return named->after.obj.OvRide ? u"Override %1"_s.arg(answerLabel(*named))
                                       : u"Cancel Override of %1"_s.arg(answerLabel(*named));
    }
    const qsizetype entered = enteredCount(*this);
    // "Changes to N Fields" appears only when more than one answer was entered and no index was
    // named (m_namedIndex keeps its -1). Three entered answers with no index give "Changes to 3
    // Fields".
    return entered > 1 && m_namedIndex < 0 ? u"Changes to %1 Fields"_s.arg(entered)
                                           : answerLabel(*named);
}

ChangePlace CaseChange::place(bool undone) const
{
    ChangePlace place;
    if (!worksheets.isEmpty()) {
        const WorksheetChange &worksheet = worksheets.constFirst();
        place.kind = ChangePlace::Kind::Worksheet;
        place.worksheet = worksheet.kind;
        // The row is clamped against the grid that will be showing. Deleting row 2 of 3, when
        // redone, leaves 2 rows, so the place is row 1.
        place.row = clampedRow(rowDifference(worksheet.before, worksheet.after).row,
            undone ? worksheet.before : worksheet.after);
        return place;
    }
    if (const std::optional<CopyStep> step = copyStep(*this)) {
        place.kind = ChangePlace::Kind::Answer;
        place.page = step->form.form.page;
        place.copy = step->copy;
        return place;
    }
    if (const AnswerChange *named = namedAnswer()) {
        place.kind = ChangePlace::Kind::Answer;
        place.page = named->page;
        place.copy = named->copy;
        place.index = named->index;
    }
    // A step with no named or user answer leaves the kind None.
    return place;
}

} // namespace Tolvane5
