#pragma once

#include "answers/answerstore.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace Tolvane5 {

// What the columns of the three worksheet grids hold, and the categories of the accounting: the
// one description that the calculations, the printouts, the client file and the worksheet windows
// share. The client file keeps the columns in this order.

namespace KinColumn {
enum Column : int {
    Name,
    Address,
    City,
    Relationship,
    BirthDate,
    // "X" when the person is on that form; the first five are the wrongful-death forms.
    Form14_0Kin,
    Form14_0Survivor,
    Form14_1,
    Form14_2,
    Form14_3,
    FormsSummary, // the wrongful-death forms marked, as one text (KinFormsSummary)
    Form22_1,
    Amount,
    Count
};
} // namespace KinColumn

namespace AccountingColumn {
enum Column : int {
    Description,
    WrongfulDeathCategory, // one of kWrongfulDeathCategories, or empty
    MinorsCategory, // one of kMinorsCategories, or empty
    Amount,
    Count
};
} // namespace AccountingColumn

namespace TimeColumn {
enum Column : int { Description, Date, Hours, HourlyRate, Count };
} // namespace TimeColumn

// The column of the accounting and the time worksheet that a schedule or printout breaks into
// lines; both grids have it first.
inline constexpr int DescriptionColumn = AccountingColumn::Description;
static_assert(TimeColumn::Description == DescriptionColumn);

// The category texts of the accounting, as the grid and the client file keep them.
namespace CategoryText {
inline constexpr const char16_t *GrossSettlement = u"Gross Settlement";
inline constexpr const char16_t *SuitExpenses = u"Suit Expenses";
inline constexpr const char16_t *AttorneyFees = u"Attorney Fees";
inline constexpr const char16_t *FuneralBurial = u"Funeral/Burial Exps";
inline constexpr const char16_t *FiduciaryFees = u"Fiduciary Fees";
inline constexpr const char16_t *HospMedExps = u"Hosp/Med Exps";
inline constexpr const char16_t *Subrogation = u"Subrogation";
inline constexpr const char16_t *SettlementOffer = u"Settlement Offer";
inline constexpr const char16_t *MedicalExpenses = u"Medical Expenses";
inline constexpr const char16_t *LossOfService = u"Loss of Service";
inline constexpr const char16_t *OtherExpenses = u"Other Expenses";
} // namespace CategoryText

// The itemized schedules of expenses: medical expenses and proposed payees (page 14), suit
// expenses (page 17).
enum class Schedule { Medical, Suit };

struct AccountingCategory
{
    const char16_t *text;
    double TAnswer::*total; // the total of the store that the rows of the category add up to
    std::optional<Schedule> schedule; // the schedule that itemizes the rows, if any
};

// The categories of the wrongful-death column, in the order the worksheet window offers them.
inline constexpr std::array<AccountingCategory, 7> kWrongfulDeathCategories = {{
    {CategoryText::GrossSettlement, &TAnswer::TtlWDSettlement, std::nullopt},
    {CategoryText::SuitExpenses, &TAnswer::TtlWDSuitExpenses, Schedule::Suit},
    {CategoryText::AttorneyFees, &TAnswer::TtlWDAttorneyFees, std::nullopt},
    {CategoryText::FuneralBurial, &TAnswer::TtlFuneralBurial, std::nullopt},
    {CategoryText::FiduciaryFees, &TAnswer::TtlFiduciaryFees, std::nullopt},
    {CategoryText::HospMedExps, &TAnswer::TtlHospMedExps, std::nullopt},
    {CategoryText::Subrogation, &TAnswer::TtlSubrogation, std::nullopt},
}};

// The categories of the column of the claims of minors and adult wards.
inline constexpr std::array<AccountingCategory, 6> kMinorsCategories = {{
    {CategoryText::SettlementOffer, &TAnswer::TtlMCSettlement, std::nullopt},
    {CategoryText::MedicalExpenses, &TAnswer::TtlMedical, Schedule::Medical},
    {CategoryText::SuitExpenses, &TAnswer::TtlMCSuitExpenses, Schedule::Suit},
    {CategoryText::AttorneyFees, &TAnswer::TtlMCAttorneyFees, std::nullopt},
    {CategoryText::LossOfService, &TAnswer::TtlLossOfService, std::nullopt},
    {CategoryText::OtherExpenses, &TAnswer::TtlOther, Schedule::Medical},
}};

// The two category columns of the accounting, each with its categories. A row may have a category
// in each.
struct CategoryColumn
{
    AccountingColumn::Column column;
    std::span<const AccountingCategory> categories;
};
inline constexpr std::array<CategoryColumn, 2> kCategoryColumns = {{
    {AccountingColumn::WrongfulDeathCategory, kWrongfulDeathCategories},
    {AccountingColumn::MinorsCategory, kMinorsCategories},
}};

// The category of a column whose text is exactly `text`; nothing for any other text.
const AccountingCategory *FindCategory(
    std::span<const AccountingCategory> categories, const QString &text);

} // namespace Tolvane5
