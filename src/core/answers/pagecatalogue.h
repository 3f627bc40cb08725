#pragma once

#include "copycounters.h"

#include <QString>

namespace Tolvane5 {

// The catalogue of the 40 page numbers: what each page is, how many answers each copy holds,
// how it is opened, shown, counted and printed. Constant data; code walks it.

inline constexpr int PageCount = 40;
inline constexpr int CopyCount = 100; // copies 0 to 99 of every page
inline constexpr int LastCopy = CopyCount - 1;

enum class PageKind {
    Single, // copy 0 only
    Continuation, // copies in use counted from worksheet rows by the calculation
    MultiCopy, // copies added and removed by the user with New and Delete
    Layout, // screen and template of the later copies of another page
    WorksheetPrintout, // filled from a worksheet grid for printing, never shown
    Reserved, // no screen, no calculation, no printing
};

// The command that the tree and the Display menu give a page.
enum class PageOpener {
    None, // not opened by a tag of its own
    Show, // shows copy 0
    Picker, // asks for a copy when two or more are in use
    NewViewDelete, // the three commands of a multi-copy page
};

enum class PrintRule {
    No,
    Yes,
    Copy0Only, // only copy 0 prints, however many are in use
    WithForm14_0, // prints as part of form 14.0
    AsPage4, // the layout of page 4's later copies
    AsPage6, // the layout of page 6's later copies
};

// The text that stands for a copy in the copy picker.
struct PickerLabelRule
{
    int answerOfCopy0 = -1; // answer shown for copy 0; -1: the page has no picker label
    int answerOfLaterCopies = -1;
    int maxCharacters = 0; // 0: the whole answer
    bool pageNumber = false; // "Page " followed by copy + 1 instead of an answer
};

// What sets a page apart; its answers and panel height are layout facts (layoutfacts.h).
struct PageInfo
{
    PageKind kind;
    CopyCounter counter;
    PageOpener opener;
    const char16_t *calculation; // name of the calculation routine, or nullptr
    PrintRule printed;
    bool blankZero; // zero amounts and percentages show empty on screen
    const char16_t *treeItem; // tree item selected after showing, or nullptr
    PickerLabelRule pickerLabel;
};

const PageInfo &PageAt(int page);

inline bool IsPageNumber(int page)
{
    return page >= 0 && page < PageCount;
}
inline bool IsCopyNumber(int copy)
{
    return copy >= 0 && copy < CopyCount;
}

// LastAnswer[p]: the highest answer index of page p; every copy holds LastAnswer[p] + 1 answers.
int LastAnswer(int page);
inline int AnswerCount(int page)
{
    return LastAnswer(page) + 1;
}

// BlankZeroPages: pages whose zero amounts and percentages show empty on screen.
bool IsBlankZeroPage(int page);

// Page tags: page x 100 + copy.
inline int PageTag(int page, int copy)
{
    return page * 100 + copy;
}
inline int TagPage(int tag)
{
    return tag / 100;
}
inline int TagCopy(int tag)
{
    return tag % 100;
}

// The number N of pageN.psf and PAGEN.RTF that show copy `copy` of `page`: the later copies of
// pages 4 and 6 have layouts of their own, pages 20 and 21.
int ScreenFileNumber(int page, int copy);
inline int TemplateNumber(int page, int copy)
{
    return ScreenFileNumber(page, copy);
}

// The height the page panel gets for a page, also for pages never shown.
int PanelHeight(int page);

} // namespace Tolvane5
