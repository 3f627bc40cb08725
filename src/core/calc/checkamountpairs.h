#pragma once

#include "calccontext.h"
#include "pagewriter.h"

#include <array>
#include <span>

namespace Tolvane5 {

// Check-and-amount pairs: a check box answer followed by the answers it switches on. When the
// box passes its test each answer gets its value; when it does not, each is emptied.

using PairValue = QString (*)(CalcContext &);

struct PairAnswer
{
    int answer = -1;
    PairValue value = nullptr;
};

struct CheckAmountPair
{
    int check;
    std::array<PairAnswer, 4> answers; // unused places have no value
};

enum class PairTest {
    IsX, // the box is exactly "X"
    NotEmpty, // the box holds any text at all
};
enum class PairWrites { Guarded, Always };

void ApplyPairs(CalcContext &context, const PageWriter &page,
    std::span<const CheckAmountPair> pairs, PairTest test, PairWrites writes);

// Values of pair answers, as table entries.
template<double TAnswer::*Field>
QString AmountOf(CalcContext &context);

template<int Page, int Index>
QString AnswerOf(CalcContext &context)
{
    return context.store.Page(Page, 0).text(Index);
}

// A total of the store as the Float2Dollar text every calculated amount is written as.
QString DollarsOf(double amount);

template<double TAnswer::*Field>
QString AmountOf(CalcContext &context)
{
    return DollarsOf(context.store.*Field);
}

} // namespace Tolvane5
