/*
 * Keeps a copy of a store's answers, page counts, copy counters and worksheets. update compares
 * the live store with that copy, returns the differences as a CaseChange and overwrites the copy,
 * so the next update reports only newer changes. A page's handed-out copies lie in one run, so
 * answer position i is copy i / perCopy and index i % perCopy.
 */
#include "casesnapshot.h"

#include <algorithm>
#include <span>

namespace Tolvane5 {

namespace {

// The answers of copies 0 to the highest handed out lie one after the other in the store.
std::span<const Answer> answersHandedOut(const TAnswer &store, int page)
{
    const int highest = store.PAnsw->highestCopyHandedOut(page);
    // A page with no copy handed out gives an empty span. Highest copy 1 with 40 answers per copy
    // gives 80 answers.
    if (highest < 0)
        return {};
    return {store.Page(page, 0).begin(), std::size_t(highest + 1) * std::size_t(AnswerCount(page))};
}

bool sameAnswer(const Answer &one, const Answer &other)
{
    // Only the override flag and the text are compared.
    return one.obj.OvRide == other.obj.OvRide && one.text == other.text;
}

} // namespace

CaseSnapshot::CaseSnapshot(const TAnswer &store)
    : m_worksheets(store.worksheets())
{
    for (int page = 0; page < PageCount; ++page) {
        const std::span<const Answer> answers = answersHandedOut(store, page);
        m_answers[std::size_t(page)].assign(answers.begin(), answers.end());
        m_pageCounts[std::size_t(page)] = store.PgCt(page);
    }
    for (const NamedCopyCounter &counter : kCopyCounters)
        m_counters[std::size_t(CopyCounterIndex(counter.counter))] = store.counter(counter.counter);
}

CaseChange CaseSnapshot::update(const TAnswer &store)
{
    CaseChange change;
    const Answer empty;
    for (int page = 0; page < PageCount; ++page) {
        std::vector<Answer> &taken = m_answers[std::size_t(page)];
        const std::span<const Answer> now = answersHandedOut(store, page);
        // Covers the longer side; the missing side counts as a default Answer. A new copy's empty
        // answers then report nothing, and a vanished copy reports only its non-empty answers.
        const std::size_t count = std::max(taken.size(), now.size());
        const int perCopy = AnswerCount(page);
        // A copy handed out since holds the empty answers it was created with until changed.
        for (std::size_t i = 0; i < count; ++i) {
            const Answer &before = i < taken.size() ? taken[i] : empty;
            const Answer &after = i < now.size() ? now[i] : empty;
            if (sameAnswer(before, after))
                continue;
            // With 40 answers per copy, i 85 is copy 2, index 5.
            change.answers.append({page, int(i) / perCopy, int(i) % perCopy, before, after});
            if (i < taken.size())
                taken[i] = after;
        }
        // The copy grows by the new copies' answers or shrinks to the live size, so it matches the
        // store again.
        if (now.size() > taken.size())
            taken.insert(taken.end(), now.begin() + std::ptrdiff_t(taken.size()), now.end());
        else
            taken.resize(now.size());

        qint32 &pageCount = m_pageCounts[std::size_t(page)];
        if (pageCount != store.PgCt(page)) {
            change.pageCounts.append({page, pageCount, store.PgCt(page)});
            pageCount = store.PgCt(page);
        }
    }
    for (const NamedCopyCounter &named : kCopyCounters) {
        qint32 &counter = m_counters[std::size_t(CopyCounterIndex(named.counter))];
        if (counter != store.counter(named.counter)) {
            change.counters.append({named.counter, counter, store.counter(named.counter)});
            counter = store.counter(named.counter);
        }
    }
    // Each worksheet is compared whole, and both whole grids go into the change.
    for (const WorksheetKind kind :
        {WorksheetKind::Kin, WorksheetKind::Accounting, WorksheetKind::Time}) {
        WorksheetGrid &taken = m_worksheets.grid(kind);
        const WorksheetGrid &now = store.worksheets().grid(kind);
        if (taken == now)
            continue;
        change.worksheets.append({kind, taken, now});
        taken = now;
    }
    return change;
}

} // namespace Tolvane5
