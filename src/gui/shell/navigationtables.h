#pragma once

#include <span>

namespace Tolvane5 {

// The page commands of the navigation tree and of the Display menu, as tables that the builders
// walk: each entry sits at a depth under the entry before it of smaller depth.

enum class NavigationCommand {
    None, // a heading without a command of its own
    ShowPage, // shows copy 0 of the page tag
    Picker, // asks for a copy when two or more are in use
    NewForm,
    ViewForm,
    DeleteForm,
    SaveAs,
    KinWorksheet, // the three worksheet windows
    AccountingWorksheet,
    TimeWorksheet,
    ExpandLevel, // a tree heading that opens and closes on a click
    ReviewBeforeFiling, // the Review panel beside the page
};

struct NavigationEntry
{
    int depth;
    const char16_t *caption;
    const char16_t *name; // the name the program looks the entry up by; may be empty
    int tag;
    NavigationCommand command;
};

std::span<const NavigationEntry> NavigationTreeEntries();
// The "Worksheets" and "Forms" submenus of the Display menu.
std::span<const NavigationEntry> DisplayMenuEntries();

} // namespace Tolvane5
