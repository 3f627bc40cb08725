#pragma once

#include "answerstore.h"

#include <array>

// The counters and totals of TAnswer by name, in declaration order, for listings.

struct NamedCounter
{
    const char16_t *name;
    qint32 TAnswer::*field;
};

struct NamedTotal
{
    const char16_t *name;
    double TAnswer::*field;
};

inline constexpr std::array<NamedCounter, 11> kCounterFields = {{
    {u"NoOfForm14_0a", &TAnswer::NoOfForm14_0a},
    {u"NoOfForm14_0b", &TAnswer::NoOfForm14_0b},
    {u"NoOfForm14_1", &TAnswer::NoOfForm14_1},
    {u"NoOfForm14_2", &TAnswer::NoOfForm14_2},
    {u"NoOfForm14_3", &TAnswer::NoOfForm14_3},
    {u"NoOfForm15_7", &TAnswer::NoOfForm15_7},
    {u"NoOfForm22_1", &TAnswer::NoOfForm22_1},
    {u"NoOfForm22_3", &TAnswer::NoOfForm22_3},
    {u"NoOfMedExps", &TAnswer::NoOfMedExps},
    {u"NoOfSuitExps", &TAnswer::NoOfSuitExps},
    {u"NoOfCPID", &TAnswer::NoOfCPID},
}};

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
