#pragma once

#include "casechange.h"

#include <array>
#include <vector>

namespace Tolvane5 {

// A case as it stood at one moment: every answer of the copies handed out, the copy counters,
// the copies the client file saves and the three worksheets. Comparing it with the case later
// gives what changed in between, whatever command changed it, so every kind of step is found
// the same way.
class CaseSnapshot
{
public:
    explicit CaseSnapshot(const TAnswer &store);

    // What changed in `store` since the snapshot was taken or last brought up to date; the
    // snapshot then holds the store as it is now.
    CaseChange update(const TAnswer &store);

private:
    // Per page, the answers of copies 0 to the highest handed out, in the order of the store.
    std::array<std::vector<Answer>, PageCount> m_answers;
    std::array<qint32, PageCount> m_pageCounts {};
    std::array<qint32, CopyCounterCount> m_counters {};
    Worksheets m_worksheets;
};

} // namespace Tolvane5
