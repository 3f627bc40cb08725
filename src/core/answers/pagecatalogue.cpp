/*
 * Two constant tables indexed by page number answer every lookup: kPages here and kPageLayouts
 * from layoutfacts.h. Compile-time checks tie the two tables' sizes together and fix the total of
 * the answer indices. Lookups go through checkedPage, which throws std::out_of_range for a number
 * IsPageNumber rejects. IsBlankZeroPage is the exception and answers false instead.
 * ScreenFileNumber does no check at all and maps later copies of two pages onto layout-only pages.
 */
#include "pagecatalogue.h"

#include "answernames.h"
#include "layoutfacts.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Tolvane5 {

namespace {

using K = PageKind;
using C = CopyCounter;
using O = PageOpener;
using P = PrintRule;

// Used by every page that has no copy picker: the single, layout, printout and reserved pages.
constexpr PickerLabelRule noLabel {};
// Puts the same answer in both of the first two fields, with no character limit unless one is
// given; pages 27 and 32 give 32. Pages 4 and 6 instead name an answer of page 20 or 21 second,
// and those are the screens their later copies use (see ScreenFileNumber).
constexpr PickerLabelRule answerLabel(int answer, int maxCharacters = 0)
{
    return {answer, answer, maxCharacters, false};
}
// Uses -1 for both answers and sets the flag. Pages 14 and 17 use it, listing their copies without
// an answer text.
constexpr PickerLabelRule pageNumberLabel {-1, -1, 0, true};

// Fills pages 31 and 37 to 39: no counter, no opener, no calculation, no tree name, and not
// printed.
constexpr PageInfo reserved {
    K::Reserved, C::None, O::None, nullptr, P::No, false, nullptr, noLabel};

// clang-format off
constexpr std::array<PageInfo, PageCount> kPages = {{
    /*  0 */ {K::Single,       C::None,          O::Show,    nullptr,                    P::Yes, false, u"tvwGeneralInformation", noLabel},
    /*  1 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_0F",           P::Yes, true,  u"tvwForm14_0F", noLabel},
    /*  2 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_0B",           P::Yes, true,  u"tvwForm14_0B", noLabel},
    /*  3 */ {K::Continuation, C::NoOfForm14_1,  O::Picker,  u"CalcForm14_1",            P::Copy0Only, false, u"tvwForm14_1", answerLabel(Page03::Signer1)},
    /*  4 */ {K::Continuation, C::NoOfForm14_2,  O::Picker,  u"CalcForm14_2F",           P::Yes, true,  u"tvwForm14_2F", {Page04::Beneficiary1Name, Page20::Person1Name, 0, false}},
    /*  5 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_2B",           P::Yes, false, u"tvwForm14_2B", noLabel},
    /*  6 */ {K::Continuation, C::NoOfForm14_3,  O::Picker,  u"CalcForm14_3F",           P::Yes, true,  u"tvwForm14_3F", {Page06::Beneficiary1Name, Page21::Person1Name, 0, false}},
    /*  7 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_3B",           P::Yes, false, u"tvwForm14_3B", noLabel},
    /*  8 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_0F",           P::Yes, true,  u"tvwForm22_0F", noLabel},
    /*  9 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_0B",           P::Yes, true,  u"tvwForm22_0B", noLabel},
    /* 10 */ {K::Continuation, C::NoOfForm22_1,  O::Picker,  u"CalcForm22_1",            P::Yes, false, u"tvwForm22_1", answerLabel(Page10::Signer1)},
    /* 11 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_2",            P::Yes, true,  u"tvwForm22_2", noLabel},
    /* 12 */ {K::MultiCopy,    C::NoOfForm22_3,  O::NewViewDelete, u"CalcForm22_3",      P::Yes, false, nullptr, answerLabel(Page12::InstitutionName)},
    /* 13 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_4",            P::Yes, false, u"tvwForm22_4", noLabel},
    /* 14 */ {K::Continuation, C::NoOfMedExps,   O::Picker,  u"CalcMedical",             P::Yes, true,  u"tvwMedical", pageNumberLabel},
    /* 15 */ {K::Single,       C::None,          O::Show,    u"CalcRetainer_1",          P::No,  false, u"tvwRetainer_1", noLabel},
    /* 16 */ {K::Single,       C::None,          O::Show,    u"CalcRetainer_2",          P::No,  false, u"tvwRetainer_2", noLabel},
    /* 17 */ {K::Continuation, C::NoOfSuitExps,  O::Picker,  u"CalcSuit",                P::Yes, true,  u"tvwSuit", pageNumberLabel},
    /* 18 */ {K::Continuation, C::NoOfForm14_0a, O::Picker,  u"CalcForm14_0KinCont",     P::WithForm14_0, true,  u"tvwForm14_0KinCont", answerLabel(Page18::Person1Name)},
    /* 19 */ {K::Continuation, C::NoOfForm14_0b, O::Picker,  u"CalcForm14_0SurvCont",    P::WithForm14_0, false, u"tvwForm14_0SurvCont", answerLabel(Page19::Person1Name)},
    /* 20 */ {K::Layout,       C::None,          O::None,    nullptr,                    P::AsPage4, true,  nullptr, noLabel},
    /* 21 */ {K::Layout,       C::None,          O::None,    nullptr,                    P::AsPage6, true,  nullptr, noLabel},
    /* 22 */ {K::Single,       C::None,          O::Show,    u"CalcApplicationAttyFee",  P::Yes, false, u"tvwApplicationAttyFee", noLabel},
    /* 23 */ {K::Single,       C::None,          O::Show,    u"CalcEntryAttyFees",       P::Yes, false, u"tvwEntryAttyFees", noLabel},
    /* 24 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_01",           P::Yes, false, u"tvwForm22_01", noLabel},
    /* 25 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_01",           P::Yes, false, u"tvwForm14_01", noLabel},
    /* 26 */ {K::Single,       C::None,          O::Show,    u"CalcForm14_4",            P::Yes, false, u"tvwForm14_4", noLabel},
    /* 27 */ {K::MultiCopy,    C::NoOfForm15_7,  O::NewViewDelete, u"CalcForm15_7",      P::Yes, false, nullptr, answerLabel(Page27::Purpose, 32)},
    /* 28 */ {K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, true,  nullptr, noLabel},
    /* 29 */ {K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, true,  nullptr, noLabel},
    /* 30 */ {K::WorksheetPrintout, C::None,     O::None,    nullptr,                    P::Yes, true,  nullptr, noLabel},
    /* 31 */ reserved,
    /* 32 */ {K::MultiCopy,    C::NoOfCPID,      O::NewViewDelete, u"CalcCPID",          P::No,  false, nullptr, answerLabel(Page32::PersonName, 32)},
    /* 33 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_5F",           P::Yes, false, nullptr, noLabel},
    /* 34 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_5B",           P::Yes, false, nullptr, noLabel},
    /* 35 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_6",            P::Yes, false, nullptr, noLabel},
    /* 36 */ {K::Single,       C::None,          O::Show,    u"CalcForm22_7",            P::Yes, false, nullptr, noLabel},
    /* 37 */ reserved,
    /* 38 */ reserved,
    /* 39 */ reserved,
}};
// clang-format on

static_assert(kLayoutPageCount == PageCount, "forms/layout.json describes every page");

// Evaluated at compile time. The check below fails the build when the generated lastAnswer values
// no longer add up to 4000, for instance when one page is raised from 50 to 75 without another
// being lowered.
constexpr int sumOfLastAnswers()
{
    int sum = 0;
    for (const PageLayout &layout : kPageLayouts)
        sum += layout.lastAnswer;
    return sum;
}
static_assert(sumOfLastAnswers() == 4000, "the answer counts of forms/layout.json");

// Every checked lookup passes through here, so a bad page number ends in an exception naming it
// rather than a read past either table.
std::size_t checkedPage(int page)
{
    if (!IsPageNumber(page))
        throw std::out_of_range("page " + std::to_string(page) + " is not in the catalogue");
    return std::size_t(page);
}

} // namespace

// The reference points into a table with static storage and stays valid for the whole run.
const PageInfo &PageAt(int page)
{
    return kPages[checkedPage(page)];
}

// The highest answer index that every copy of the page holds; page 28 gives 200.
int LastAnswer(int page)
{
    return kPageLayouts[checkedPage(page)].lastAnswer;
}

// Tests the number first, so a page outside the catalogue answers false instead of throwing.
bool IsBlankZeroPage(int page)
{
    return IsPageNumber(page) && PageAt(page).blankZero;
}

// Copies after the first of pages 4 and 6 use the screens of layout pages 20 and 21. Every other
// case keeps its own number: (4, 0) gives 4, and (4, 2) gives 20. The page is not range-checked.
int ScreenFileNumber(int page, int copy)
{
    if (copy > 0 && page == 4)
        return 20;
    if (copy > 0 && page == 6)
        return 21;
    return page;
}

// The height in pixels of the page's panel while it is shown; page 0 gives 1100.
int PanelHeight(int page)
{
    return kPageLayouts[checkedPage(page)].panelHeight;
}

} // namespace Tolvane5
