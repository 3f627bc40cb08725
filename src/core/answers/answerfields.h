/*
 * Names the nineteen double totals of TAnswer with pointers to their members, so a listing can
 * read each total of any store in one loop with store.*field, as the totals command does. The
 * array size is fixed at 19: a shorter initializer list would leave the last entries with a null
 * name and a null field.
 */
#pragma once

#include "answerstore.h"

#include <array>

namespace Tolvane5 {

// The totals of TAnswer by name, in declaration order, for listings. The copy counters have their
// name table in copycounters.h.

struct NamedTotal
{
    const char16_t *name;
    // A pointer to a member, applied to a TAnswer with .* or ->*.
    double TAnswer::*field;
};

inline constexpr std::array<NamedTotal, 19> kTotalFields = {{
    {u"TtlWDSettlement", &TAnswer::TtlWDSettlement},
    {u"TtlFuneralBurial", &TAnswer::TtlFuneralBurial},
    {u"TtlFiduciaryFees", &TAnswer::TtlFiduciaryFees},
    {u"TtlWDAttorneyFees", &TAnswer::TtlWDAttorneyFees},
    {u"TtlWDSuitExpenses", &TAnswer::TtlWDSuitExpenses},
    {u"TtlHospMedExps", &TAnswer::TtlHospMedExps},
    {u"TtlSubrogation", &TAnswer::TtlSubrogation},
    {u"NetWDProceeds", &TAnswer::NetWDProceeds},
    {u"WDAllocation", &TAnswer::WDAllocation},
    {u"SCAllocation", &TAnswer::SCAllocation},
    {u"TtlMCSettlement", &TAnswer::TtlMCSettlement},
    {u"TtlMCAttorneyFees", &TAnswer::TtlMCAttorneyFees},
    {u"TtlMCSuitExpenses", &TAnswer::TtlMCSuitExpenses},
    {u"TtlMedical", &TAnswer::TtlMedical},
    {u"TtlOther", &TAnswer::TtlOther},
    {u"TtlLossOfService", &TAnswer::TtlLossOfService},
    {u"NetMCProceeds", &TAnswer::NetMCProceeds},
    {u"TimeServiceTotal", &TAnswer::TimeServiceTotal},
    {u"TotalHours", &TAnswer::TotalHours},
}};

} // namespace Tolvane5
