#pragma once

#include "answers/pagecatalogue.h"

#include <array>
#include <span>

namespace Tolvane5 {

// What the answer maps (forms/maps/pageNN.tsv) say of every answer of a page: how it is entered,
// who fills it, whether a paper that prints the page needs it, where its text comes from and what
// it is. The table is generated from the maps (scripts/forms/make_answer_table.py writes
// mappedanswertable.cpp); the forms consistency test keeps the needed column true.

enum class AnswerKind {
    Text,
    Date,
    Amount,
    Percent,
    Whole,
    Number,
    Check,
    Radio,
    Memo,
    Combo,
    Caption
};
enum class FilledBy { User, UserCleared, Calc, CalcOverride, Printout };

// Whether a paper that prints the answer needs it filled in.
enum class Need {
    No, // the paper reads well without it
    Always,
    WhileTicked, // while every box of `ticks` (answers of the same page copy) is ticked
};

struct AnswerRef
{
    int page = -1; // -1: no answer
    int index = -1;
};

struct MappedAnswer
{
    int index;
    AnswerKind kind;
    FilledBy filledBy;
    Need need;
    std::array<int, 2> ticks; // unused places hold -1
    // Where a calculation takes the printed text from: the answers the lawyer fills in for it.
    std::array<AnswerRef, 2> sources;
    const char16_t *label; // what the answer is, in the words its meaning begins with
};

// The answers of a page as its map lists them, in rising index order; empty for a page without
// a map.
std::span<const MappedAnswer> MappedAnswerTable(int page);

// The map's entry of one answer; nullptr when the map has none.
const MappedAnswer *FindMappedAnswer(int page, int index);

inline bool IsCalculated(const MappedAnswer &answer)
{
    return answer.filledBy == FilledBy::Calc || answer.filledBy == FilledBy::CalcOverride;
}

} // namespace Tolvane5
