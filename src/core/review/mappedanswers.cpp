/*
 * Finds one answer's map entry by a binary search of the page's table, which must be sorted by
 * rising index.
 */
#include "mappedanswers.h"

#include <algorithm>

namespace Tolvane5 {

const MappedAnswer *FindMappedAnswer(int page, int index)
{
    const std::span<const MappedAnswer> answers = MappedAnswerTable(page);
    const auto found = std::lower_bound(answers.begin(), answers.end(), index,
        [](const MappedAnswer &answer, int wanted) { return answer.index < wanted; });
    // lower_bound gives the first entry that is not below `index`, and only an exact match counts.
    return found != answers.end() && found->index == index ? &*found : nullptr;
}

} // namespace Tolvane5
