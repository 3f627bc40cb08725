/*
 * Places marked kin persons into numbered slots of a page, one slot per person, with one answer
 * per item column of the kin worksheet, in MarkedKin order from the list's first person. Sheet and
 * waiver helpers empty the slots before filling them.
 */
#include "personlists.h"

namespace Tolvane5 {

int WritePersons(
    CalcContext &context, const PageWriter &page, const PersonSlots &list, PairWrites writes)
{
    const QList<int> &marked = context.MarkedKin(list.markColumn);
    const WorksheetGrid &kin = context.Kin();
    const int stride = int(list.items.size());
    int placed = 0;
    for (int c = 0; c < list.slotCount; ++c) {
        const qsizetype person = qsizetype(list.firstPerson) + c;
        // Filling stops at the last marked person, and later slots keep their text. For example,
        // with 10 marked persons, a first person of 7 and 39 slots, 3 are placed.
        if (person >= marked.size())
            break;
        const int row = marked.at(person);
        for (int item = 0; item < stride; ++item) {
            // Slot c's item i sits at firstAnswer + c * stride + i; with a stride of 2, slot 3's
            // second item is firstAnswer + 7.
            const int answer = list.firstAnswer + c * stride + item;
            const QString &text = kin.cell(list.items[std::size_t(item)], row);
            if (writes == PairWrites::Guarded)
                page.writeGuarded(answer, text);
            else
                page.write(answer, text);
        }
        ++placed;
    }
    return placed;
}

// Every continuation sheet numbers itself in the same answers.
static_assert(Page18::SheetNumber == Page19::SheetNumber
    && Page18::SheetNumber == Page20::SheetNumber && Page18::SheetNumber == Page21::SheetNumber);
static_assert(Page18::SheetCount == Page19::SheetCount && Page18::SheetCount == Page20::SheetCount
    && Page18::SheetCount == Page21::SheetCount);

void WriteListSheet(CalcContext &context, const PageWriter &page, int sheetNumber, int sheetCount,
    const PersonSlots &list)
{
    page.writeNumber(Page18::SheetNumber, sheetNumber);
    page.writeNumber(Page18::SheetCount, sheetCount);
    // The slots are emptied first, so a sheet with fewer persons than slots shows no leftover
    // names.
    page.clear(list.firstAnswer, LastAnswerOfSlots(list.firstAnswer, list.slotCount, list.items));
    WritePersons(context, page, list);
}

namespace {

// Forms 14.1 and 22.1 hold their signers alike.
constexpr int kNamesPerCopy = 34;
static_assert(Page03::Signer1 == Page10::Signer1 && Page03::Signer34 == Page10::Signer34);
static_assert(LastAnswerOfSlots(Page03::Signer1, kNamesPerCopy, kNameOnly) == Page03::Signer34);

} // namespace

void WriteWaiverNames(CalcContext &context, const PageWriter &page, int markColumn)
{
    // The guarded clear keeps signer answers the user has overridden.
    page.clearGuarded(Page03::Signer1, Page03::Signer34);
    page.writeCaption(context.G);
    // Copy c starts at person 34c; for example, copy 2 starts at the 69th marked person.
    WritePersons(context, page,
        {markColumn, kNamesPerCopy * page.copy(), kNamesPerCopy, Page03::Signer1, kNameOnly},
        PairWrites::Guarded);
}

} // namespace Tolvane5
