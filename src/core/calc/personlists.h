#pragma once

#include "calccontext.h"
#include "checkamountpairs.h"
#include "pagewriter.h"

#include <span>

namespace Tolvane5 {

// Lists of persons from the kin worksheet: the rows marked "X" in a form's column, numbered 0, 1,
// 2 in grid order, placed slot by slot on a page.

// What a form prints of each person, in answer order.
inline constexpr int kPersonWithAmount[] = {KinColumn::Name, KinColumn::Address, KinColumn::City,
    KinColumn::Relationship, KinColumn::BirthDate, KinColumn::Amount};
inline constexpr int kPersonWithoutAmount[] = {KinColumn::Name, KinColumn::Address, KinColumn::City,
    KinColumn::Relationship, KinColumn::BirthDate};
inline constexpr int kNameAndAmount[] = {KinColumn::Name, KinColumn::Amount};
inline constexpr int kNameOnly[] = {KinColumn::Name};

struct PersonSlots
{
    int markColumn; // the form's column in the kin worksheet
    int firstPerson; // number of the person in slot 0
    int slotCount; // how many persons the page copy holds
    int firstAnswer; // answer of the first item of slot 0
    std::span<const int> items; // kin columns printed per person; slot c starts at
                                // firstAnswer + c * items.size()
};

// The answer of the last item of the last of `slotCount` slots: the pages' maps end their lists
// there, which the calculations assert.
constexpr int LastAnswerOfSlots(int firstAnswer, int slotCount, std::span<const int> items)
{
    return firstAnswer + slotCount * int(items.size()) - 1;
}

// Writes the persons of the slots; slots without a person are left as they are. Returns how
// many persons were placed.
int WritePersons(CalcContext &context, const PageWriter &page, const PersonSlots &list,
    PairWrites writes = PairWrites::Always);

// A continuation sheet of a list (pages 18 to 21): the slots emptied, the sheet's number and the
// number of sheets, then the persons of the sheet.
void WriteListSheet(CalcContext &context, const PageWriter &page, int sheetNumber, int sheetCount,
    const PersonSlots &list);

// A waiver and consent (forms 14.1 and 22.1): 34 names to a copy, each guarded, so an overridden
// name keeps its place.
void WriteWaiverNames(CalcContext &context, const PageWriter &page, int markColumn);

} // namespace Tolvane5
