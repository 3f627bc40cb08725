#include "pagecatalogue.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

using K = PageKind;
using C = CopyCounter;
using O = PageOpener;
using P = PrintRule;

constexpr PickerLabelRule noLabel {};
constexpr PickerLabelRule answerLabel(int answer, int maxCharacters = 0)
{
    return {answer, answer, maxCharacters, false};
}
constexpr PickerLabelRule pageNumberLabel {-1, -1, 0, true};

constexpr PageInfo reserved {
    200, K::Reserved, C::None, O::None, nullptr, P::No, 1750, false, nullptr, noLabel};

// clang-format off
constexpr std::array<PageInfo, PageCount> kPages = {{
    /*  0 */ {50,  K::Single,       C::None,          O::Show,    nullptr,                    P::Yes, 1100, false, u"tvwGeneralInformation", noLabel},
    /*  1 */ {50,  K::Single,       C::None,          O::Show,    u"CalcForm14_0F",           P::Yes, 1500, true,  u"tvwForm14_0F", noLabel},
    /*  2 */ {75,  K::Single,       C::None,          O::Show,    u"CalcForm14_0B",           P::Yes, 1500, true,  u"tvwForm14_0B", noLabel},
    /*  3 */ {50,  K::Continuation, C::NoOfForm14_1,  O::Picker,  u"CalcForm14_1",            P::Copy0Only, 1100, false, u"tvwForm14_1", answerLabel(4)},
    /*  4 */ {125, K::Continuation, C::NoOfForm14_2,  O::Picker,  u"CalcForm14_2F",           P::Yes, 1550, true,  u"tvwForm14_2F", {19, 6, 0, false}},
    /*  5 */ {25,  K::Single,       C::None,          O::Show,    u"CalcForm14_2B",           P::Yes, 1350, false, u"tvwForm14_2B", noLabel},
    /*  6 */ {100, K::Continuation, C::NoOfForm14_3,  O::Picker,  u"CalcForm14_3F",           P::Yes, 1450, true,  u"tvwForm14_3F", {16, 6, 0, false}},
    /*  7 */ {25,  K::Single,       C::None,          O::Show,    u"CalcForm14_3B",           P::Yes, 900,  false, u"tvwForm14_3B", noLabel},
    /*  8 */ {50,  K::Single,       C::None,          O::Show,    u"CalcForm22_0F",           P::Yes, 1550, true,  u"tvwForm22_0F", noLabel},
    /*  9 */ {50,  K::Single,       C::None,          O::Show,    u"CalcForm22_0B",           P::Yes, 1550, true,  u"tvwForm22_0B", noLabel},
    /* 10 */ {50,  K::Continuation, C::NoOfForm22_1,  O::Picker,  u"CalcForm22_1",            P::Yes, 1550, false, u"tvwForm22_1", answerLabel(4)},
    /* 11 */ {50,  K::Single,       C::None,          O::Show,    u"CalcForm22_2",            P::Yes, 1500, true,  u"tvwForm22_2", noLabel},
    /* 12 */ {25,  K::MultiCopy,    C::NoOfForm22_3,  O::NewViewDelete, u"CalcForm22_3",      P::Yes, 1100, false, nullptr, answerLabel(5)},
    /* 13 */ {50,  K::Single,       C::None,          O::Show,    u"CalcForm22_4",            P::Yes, 1550, false, u"tvwForm22_4", noLabel},
    /* 14 */ {100, K::Continuation, C::NoOfMedExps,   O::Picker,  u"CalcMedical",             P::Yes, 1550, true,  u"tvwMedical", pageNumberLabel},
    /* 15 */ {50,  K::Single,       C::None,          O::Show,    u"CalcRetainer_1",          P::No,  1550, false, u"tvwRetainer_1", noLabel},
    /* 16 */ {25,  K::Single,       C::None,          O::Show,    u"CalcRetainer_2",          P::No,  1550, false, u"tvwRetainer_2", noLabel},
    /* 17 */ {100, K::Continuation, C::NoOfSuitExps,  O::Picker,  u"CalcSuit",                P::Yes, 1500, true,  u"tvwSuit", pageNumberLabel},
    /* 18 */ {125, K::Continuation, C::NoOfForm14_0a, O::Picker,  u"CalcForm14_0KinCont",     P::WithForm14_0, 1550, true,  u"tvwForm14_0KinCont", answerLabel(6)},
    /* 19 */ {125, K::Continuation, C::NoOfForm14_0b, O::Picker,  u"CalcForm14_0SurvCont",    P::WithForm14_0, 1550, false, u"tvwForm14_0SurvCont", answerLabel(6)},
    /* 20 */ {125, K::Layout,       C::None,          O::None,    nullptr,                    P::AsPage4, 1550, true,  nullptr, noLabel},
    /* 21 */ {100, K::Layout,       C::None,          O::None,    nullptr,                    P::AsPage6, 1550, true,  nullptr, noLabel},
    /* 22 */ {25,  K::Single,       C::None,          O::Show,    u"CalcApplicationAttyFee",  P::Yes, 1150, false, u"tvwApplicationAttyFee", noLabel},
    /* 23 */ {25,  K::Single,       C::None,          O::Show,    u"CalcEntryAttyFees",       P::Yes, 1100, false, u"tvwEntryAttyFees", noLabel},
    /* 24 */ {25,  K::Single,       C::None,          O::Show,    u"CalcForm22_01",           P::Yes, 1100, false, u"tvwForm22_01", noLabel},
    /* 25 */ {25,  K::Single,       C::None,          O::Show,    u"CalcForm14_01",           P::Yes, 1100, false, u"tvwForm14_01", noLabel},
    /* 26 */ {25,  K::Single,       C::None,          O::Show,    u"CalcForm14_4",            P::Yes, 1100, false, u"tvwForm14_4", noLabel},
    /* 27 */ {50,  K::MultiCopy,    C::NoOfForm15_7,  O::NewViewDelete, u"CalcForm15_7",      P::Yes, 1450, false, nullptr, answerLabel(6, 32)},
    /* 28 */ {200, K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, 1750, true,  nullptr, noLabel},
    /* 29 */ {200, K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, 1750, true,  nullptr, noLabel},
    /* 30 */ {200, K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, 1750, true,  nullptr, noLabel},
    /* 31 */ reserved,
    /* 32 */ {100, K::MultiCopy,    C::NoOfCPID,      O::NewViewDelete, u"CalcCPID",          P::No,  1250, false, nullptr, answerLabel(4, 32)},
    /* 33 */ {200, K::Single,       C::None,          O::Show,    u"CalcForm22_5F",           P::Yes, 1550, false, nullptr, noLabel},
    /* 34 */ {200, K::Single,       C::None,          O::Show,    u"CalcForm22_5B",           P::Yes, 1300, false, nullptr, noLabel},
    /* 35 */ {200, K::Single,       C::None,          O::Show,    u"CalcForm22_6",            P::Yes, 1500, false, nullptr, noLabel},
    /* 36 */ {200, K::Single,       C::None,          O::Show,    u"CalcForm22_7",            P::Yes, 1450, false, nullptr, noLabel},
    /* 37 */ reserved,
    /* 38 */ reserved,
    /* 39 */ reserved,
}};
// clang-format on

constexpr int sumOfLastAnswers()
{
    int sum = 0;
    for (const PageInfo &info : kPages)
        sum += info.lastAnswer;
    return sum;
}
static_assert(sumOfLastAnswers() == 4000, "the answer counts of the catalogue");

} // namespace

const PageInfo &PageAt(int page)
{
    if (!IsPageNumber(page))
        throw std::out_of_range("page " + std::to_string(page) + " is not in the catalogue");
    return kPages[std::size_t(page)];
}

int LastAnswer(int page)
{
    return PageAt(page).lastAnswer;
}

bool IsBlankZeroPage(int page)
{
    return IsPageNumber(page) && PageAt(page).blankZero;
}

int ScreenFileNumber(int page, int copy)
{
    if (copy > 0 && page == 4)
        return 20;
    if (copy > 0 && page == 6)
        return 21;
    return page;
}

int PanelHeight(int page)
{
    return PageAt(page).panelHeight;
}
