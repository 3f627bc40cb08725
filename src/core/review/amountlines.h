#pragma once

#include "answers/answerstore.h"
#include "money.h"
#include "reviewpapers.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace Tolvane5 {

class ReviewContext;
struct FindingPlace;
struct PrintBox;

// What the rules of the papers' arithmetic share: an amount line as a paper prints it, read to the
// cent, and the accounting totals it stands for.

using Total = double TAnswer::*;

// An amount line of a paper: the box that prints it (-1: printed always) and the answer. A line
// without a page is one the paper does not have.
struct AmountLine
{
    int page;
    int tick;
    int answer;
};
inline constexpr AmountLine kNoLine {-1, -1, -1};

// Whether the paper prints the line: it has it, and its box is ticked.
bool IsPrinted(const ReviewContext &context, const AmountLine &line);
// The amount the line prints; none when it does not read as one.
std::optional<Cents> AmountOf(const ReviewContext &context, const AmountLine &line);
// The accounting totals added (unused places hold nullptr).
Cents TotalOf(const ReviewContext &context, const std::array<Total, 2> &totals);

FindingPlace AnswerPlace(const AmountLine &line);
// The line's box, or its answer when it has none.
FindingPlace BoxPlace(const AmountLine &line);

// A fraction as the papers print a percentage: 33.333%.
QString PercentText(double fraction);

// The entries of a rule's table that belong to a paper (each entry names its paper's box).
template<typename Entry>
QList<const Entry *> EntriesOf(std::span<const Entry> table, const PrintBox &paper)
{
    QList<const Entry *> entries;
    for (const Entry &entry : table) {
        if (IsPaper(paper, entry.paper))
            entries.append(&entry);
    }
    return entries;
}

} // namespace Tolvane5
