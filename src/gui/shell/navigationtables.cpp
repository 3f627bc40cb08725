/*
 * Holds the two navigation layouts as constant flat tables in pre-order, listed in the order they
 * appear on screen. Each entry's depth places it under the nearest earlier entry of smaller depth,
 * so a builder rebuilds the hierarchy by keeping one parent per level. Each entry carries a
 * caption to show, a name to look it up by, a tag that picks the page or form, and the command a
 * click runs. The same form page carries the same tag in both tables, and headings carry tag 0.
 * Entries that share a tag differ only in their command: New, View and Delete under 15.7 all carry
 * 2700.
 */
#include "navigationtables.h"

namespace Tolvane5 {

namespace {

using C = NavigationCommand;

// clang-format off
constexpr NavigationEntry kTree[] = {
    {0, u"1 General Information", u"tvwGeneralInformation", 0, C::ShowPage},
    {0, u"2 Name & Save File", u"tvwNameAndSave", 0, C::SaveAs},
    {0, u"3 Kin & Claimants", u"tvwKinWk", 0, C::KinWorksheet},
    {0, u"4 Accounting", u"tvwAccountingWk", 0, C::AccountingWorksheet},
    {0, u"5 Time & Services", u"tvwTimeWk", 0, C::TimeWorksheet},
    {0, u"6 Review Forms", u"tvwReview", 0, C::ExpandLevel},
    {1, u"Forms 14.X - Wrongful Death", u"tvwForms14", 0, C::ExpandLevel},
    {2, u"14.0 Application to Approve", u"tvwForm14_0", 0, C::ExpandLevel},
    {3, u"Front - Page 1", u"tvwForm14_0F", 100, C::ShowPage},
    {3, u"Back - Page 2", u"tvwForm14_0B", 200, C::ShowPage},
    {3, u"Next of Kin Continuation", u"tvwForm14_0KinCont", 1800, C::Picker},
    {3, u"Survival Claimant Continuation", u"tvwForm14_0SurvCont", 1900, C::Picker},
    {2, u"14.01 Entry Setting Hearing", u"tvwForm14_01", 2500, C::ShowPage},
    {2, u"14.1 Waiver and Consent", u"tvwForm14_1", 300, C::Picker},
    {2, u"14.2 Entry Approving Settlement", u"tvwForm14_2", 0, C::ExpandLevel},
    {3, u"Front - Page 1", u"tvwForm14_2F", 400, C::Picker},
    {3, u"Back - Page 2", u"tvwForm14_2B", 500, C::ShowPage},
    {2, u"14.3 Report of Distribution", u"tvwForm14_3", 0, C::ExpandLevel},
    {3, u"Front - Page 1", u"tvwForm14_3F", 600, C::Picker},
    {3, u"Back - Page 2", u"tvwForm14_3B", 700, C::ShowPage},
    {2, u"14.4 Entry Approving Report", u"tvwForm14_4", 2600, C::ShowPage},
    {1, u"15.7 Application for Authority to Expend", u"tvwForm15_7", 0, C::ExpandLevel},
    {2, u"New", u"tvwForm15_7New", 2700, C::NewForm},
    {2, u"View", u"tvwForm15_7View", 2700, C::ViewForm},
    {2, u"Delete", u"tvwForm15_7Delete", 2700, C::DeleteForm},
    {1, u"Forms 22.X - Claims of Minors", u"tvwForms22Minors", 0, C::ExpandLevel},
    {2, u"22.0 Application to Settle", u"tvwForm22_0", 0, C::ExpandLevel},
    {3, u"Front - Page 1", u"tvwForm22_0F", 800, C::ShowPage},
    {3, u"Back - Page 2", u"tvwForm22_0B", 900, C::ShowPage},
    {2, u"22.01 Entry Setting Hearing", u"tvwForm22_01", 2400, C::ShowPage},
    {2, u"22.1 Waiver and Consent", u"tvwForm22_1", 1000, C::Picker},
    {2, u"22.2 Entry Approving Settlement", u"tvwForm22_2", 1100, C::ShowPage},
    {2, u"22.3 Verification of Receipt and Deposit", u"tvwForm22_3", 0, C::ExpandLevel},
    {3, u"New", u"tvwForm22_3New", 1200, C::NewForm},
    {3, u"View", u"tvwForm22_3View", 1200, C::ViewForm},
    {3, u"Delete", u"tvwForm22_3Delete", 1200, C::DeleteForm},
    {2, u"22.4 Report of Distribution", u"tvwForm22_4", 1300, C::ShowPage},
    {1, u"Forms 22.X - Claims of Adult Wards", u"tvwForms22Wards", 0, C::ExpandLevel},
    {2, u"22.5 Application to Settle", u"tvwForm22_5", 0, C::ExpandLevel},
    {3, u"Front - Page 1", u"tvwForm22_5F", 3300, C::ShowPage},
    {3, u"Back - Page 2", u"tvwForm22_5B", 3400, C::ShowPage},
    {2, u"22.6 Entry Approving Settlement", u"tvwForm22_6", 3500, C::ShowPage},
    {2, u"22.7 Report of Distribution", u"tvwForm22_7", 3600, C::ShowPage},
    {1, u"Miscellaneous", u"tvwMiscellaneous", 0, C::ExpandLevel},
    {2, u"Confidential Personal Information", u"tvwCPID", 0, C::ExpandLevel},
    {3, u"New", u"tvwCPIDNew", 3200, C::NewForm},
    {3, u"View", u"tvwCPIDView", 3200, C::ViewForm},
    {3, u"Delete", u"tvwCPIDDelete", 3200, C::DeleteForm},
    {2, u"Medical Expenses/Proposed Payees", u"tvwMedical", 1400, C::Picker},
    {2, u"Retainer Agreement", u"tvwRetainer", 0, C::ExpandLevel},
    {3, u"Page 1", u"tvwRetainer_1", 1500, C::ShowPage},
    {3, u"Page 2", u"tvwRetainer_2", 1600, C::ShowPage},
    {2, u"Suit Expenses", u"tvwSuit", 1700, C::Picker},
    {2, u"Application for Attorney Fees", u"tvwApplicationAttyFee", 2200, C::ShowPage},
    {2, u"Judgment Entry for Attorney Fees", u"tvwEntryAttyFees", 2300, C::ShowPage},
    {0, u"7 Previewing & Printing", u"tvwPrinting", 0, C::None},
    {1, u"Review Before Filing", u"tvwReviewBeforeFiling", 0, C::ReviewBeforeFiling},
};

// Repeats the form part of the tree for the Display menu. It has no Name & Save entry, no "6
// Review Forms" level and no Previewing & Printing entries, so the form groups sit at depth 1
// under Forms. Its headings use None rather than ExpandLevel, because in a menu they become
// submenus rather than items that toggle. From one entry to the next, depth still rises by at most
// one: Front - Page 1 at depth 3 sits under Form 14.0 at 2, Form 14.X at 1 and Forms at 0. Qt
// menus read an ampersand, as in "Front - Page &1", as marking the keyboard mnemonic that follows
// it.
constexpr NavigationEntry kDisplayMenu[] = {
    {0, u"Worksheets", u"mnuWorksheets", 0, C::None},
    {1, u"General Information Worksheet", u"mnuGeneralInformation", 0, C::ShowPage},
    {1, u"Kin/Survivor/Claimant Worksheet", u"mnuKinWk", 0, C::KinWorksheet},
    {1, u"Accounting Worksheet", u"mnuAccountingWk", 0, C::AccountingWorksheet},
    {1, u"Time/Services Worksheet", u"mnuTimeWk", 0, C::TimeWorksheet},
    {0, u"Forms", u"mnuForms", 0, C::None},
    {1, u"Form 14.X", u"mnuForm14X", 0, C::None},
    {2, u"Form 14.0", u"mnuForm14_0", 0, C::None},
    {3, u"Front - Page 1", u"mnu14_0F", 100, C::ShowPage},
    {3, u"Back - Page 2", u"mnu14_0B", 200, C::ShowPage},
    {3, u"Kin Continuation Page", u"mnu14_0KCont", 1800, C::Picker},
    {3, u"Survivor Continuation Page", u"mnu14_0SCont", 1900, C::Picker},
    {2, u"Form 14.01", u"mnu14_01", 2500, C::ShowPage},
    {2, u"Form 14.1", u"mnu14_1", 300, C::Picker},
    {2, u"Form 14.2", u"mnuForm14_2", 0, C::None},
    {3, u"Front - Page 1", u"mnu14_2F", 400, C::Picker},
    {3, u"Back - Page 2", u"mnu14_2B", 500, C::ShowPage},
    {2, u"Form 14.3", u"mnuForm14_3", 0, C::None},
    {3, u"Front - Page 1", u"mnu14_3F", 600, C::Picker},
    {3, u"Back - Page 2", u"mnu14_3B", 700, C::Picker},
    {2, u"Form 14.4", u"mnu14_4", 2600, C::ShowPage},
    {1, u"Form 15.7", u"mnuForm15_7", 0, C::None},
    {2, u"New", u"mnu15_7New", 2700, C::NewForm},
    {2, u"View", u"mnu15_7View", 2700, C::ViewForm},
    {2, u"Delete", u"mnu15_7Delete", 2700, C::DeleteForm},
    {1, u"Form 22.X", u"mnuForm22X", 0, C::None},
    {2, u"Form 22.0", u"mnuForm22_0", 0, C::None},
    {3, u"Front - Page 1", u"mnu22_0F", 800, C::ShowPage},
    {3, u"Back - Page 2", u"mnu22_0B", 900, C::ShowPage},
    {2, u"Form 22.01", u"mnu22_01", 2400, C::ShowPage},
    {2, u"Form 22.1", u"mnu22_1", 1000, C::Picker},
    {2, u"Form 22.2", u"mnu22_2", 1100, C::ShowPage},
    {2, u"Form 22.3", u"mnuForm22_3", 0, C::None},
    {3, u"New", u"mnu22_3New", 1200, C::NewForm},
    {3, u"View", u"mnu22_3View", 1200, C::ViewForm},
    {3, u"Delete", u"mnu22_3Delete", 1200, C::DeleteForm},
    {2, u"Form 22.4", u"mnu22_4", 1300, C::ShowPage},
    {2, u"Form 22.5", u"mnuForm22_5", 0, C::None},
    {3, u"Front - Page &1", u"mnu22_5F", 3300, C::ShowPage},
    {3, u"Back - Page &2", u"mnu22_5B", 3400, C::ShowPage},
    {2, u"Form 22.6", u"mnu22_6", 3500, C::ShowPage},
    {2, u"Form 22.7", u"mnu22_7", 3600, C::ShowPage},
    {1, u"Miscellaneous", u"mnuMiscellaneous", 0, C::None},
    {2, u"Confidential Personal Information", u"mnuCPID", 0, C::None},
    {3, u"New", u"mnuCPIDNew", 3200, C::NewForm},
    {3, u"View", u"mnuCPIDView", 3200, C::ViewForm},
    {3, u"Delete", u"mnuCPIDDelete", 3200, C::DeleteForm},
    {2, u"Medical Expenses/Proposed Payees", u"mnuMedical", 1400, C::Picker},
    {2, u"Retainer Agreement", u"mnuRetainer", 0, C::None},
    {3, u"Page 1", u"mnuRetainer_1", 1500, C::ShowPage},
    {3, u"Page 2", u"mnuRetainer_2", 1600, C::ShowPage},
    {2, u"Suit Expenses", u"mnuSuit", 1700, C::Picker},
    {2, u"Application for Attorney Fees", u"mnuApplicationAttyFee", 2200, C::ShowPage},
    {2, u"Judgment Entry for Attorney Fees", u"mnuEntryAttyFees", 2300, C::ShowPage},
};
// clang-format on

} // namespace

// Returns a view over the static array, so the span stays valid for the whole run and no entry is
// copied. The span's size is the array's length, so a row added to the table needs no change here.
std::span<const NavigationEntry> NavigationTreeEntries()
{
    return kTree;
}

// Works the same way as NavigationTreeEntries, over the menu table; the span is never empty and
// never dangles.
std::span<const NavigationEntry> DisplayMenuEntries()
{
    return kDisplayMenu;
}

} // namespace Tolvane5
