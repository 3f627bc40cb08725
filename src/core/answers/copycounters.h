#pragma once

#include <array>

namespace Tolvane5 {

// The copy counters of TAnswer: how many copies of a multi-copy or continuation page are in use.
// TAnswer keeps them in one array indexed by CopyCounter; these are their names.

enum class CopyCounter {
    None, // a page without a counter
    NoOfForm14_0a,
    NoOfForm14_0b,
    NoOfForm14_1,
    NoOfForm14_2,
    NoOfForm14_3,
    NoOfForm15_7,
    NoOfForm22_1,
    NoOfForm22_3,
    NoOfMedExps,
    NoOfSuitExps,
    NoOfCPID,
};

inline constexpr int CopyCounterCount = 11;

// The place of a counter in TAnswer's array.
constexpr int CopyCounterIndex(CopyCounter counter)
{
    return int(counter) - 1;
}

struct NamedCopyCounter
{
    CopyCounter counter;
    const char16_t *name;
};

// Every counter with its name, in the order of the array.
inline constexpr std::array<NamedCopyCounter, CopyCounterCount> kCopyCounters = {{
    {CopyCounter::NoOfForm14_0a, u"NoOfForm14_0a"},
    {CopyCounter::NoOfForm14_0b, u"NoOfForm14_0b"},
    {CopyCounter::NoOfForm14_1, u"NoOfForm14_1"},
    {CopyCounter::NoOfForm14_2, u"NoOfForm14_2"},
    {CopyCounter::NoOfForm14_3, u"NoOfForm14_3"},
    {CopyCounter::NoOfForm15_7, u"NoOfForm15_7"},
    {CopyCounter::NoOfForm22_1, u"NoOfForm22_1"},
    {CopyCounter::NoOfForm22_3, u"NoOfForm22_3"},
    {CopyCounter::NoOfMedExps, u"NoOfMedExps"},
    {CopyCounter::NoOfSuitExps, u"NoOfSuitExps"},
    {CopyCounter::NoOfCPID, u"NoOfCPID"},
}};

static_assert(
    [] {
        for (int i = 0; i < CopyCounterCount; ++i) {
            if (CopyCounterIndex(kCopyCounters[std::size_t(i)].counter) != i)
                return false;
        }
        return true;
    }(),
    "kCopyCounters lists the counters in the order of the enum");

} // namespace Tolvane5
