#include "personlists.h"

int WritePersons(
    CalcContext &context, const PageWriter &page, const PersonSlots &list, PairWrites writes)
{
    const QList<int> &marked = context.MarkedKin(list.markColumn);
    const WorksheetGrid &kin = context.Kin();
    const int stride = int(list.items.size());
    int placed = 0;
    for (int c = 0; c < list.slotCount; ++c) {
        const qsizetype person = qsizetype(list.firstPerson) + c;
        if (person >= marked.size())
            break;
        const int row = marked.at(person);
        for (int item = 0; item < stride; ++item) {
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

void WriteListSheet(CalcContext &context, const PageWriter &page, int sheetNumber, int sheetCount,
    const PersonSlots &list)
{
    page.writeNumber(4, sheetNumber);
    page.writeNumber(5, sheetCount);
    page.clear(list.firstAnswer, list.firstAnswer + list.slotCount * int(list.items.size()) - 1);
    WritePersons(context, page, list);
}

void WriteWaiverNames(CalcContext &context, const PageWriter &page, int markColumn)
{
    constexpr int kNamesPerCopy = 34;
    constexpr int kFirstName = 4;
    page.clearGuarded(kFirstName, kFirstName + kNamesPerCopy - 1);
    page.writeCaption(context.G);
    WritePersons(context, page,
        {markColumn, kNamesPerCopy * page.copy(), kNamesPerCopy, kFirstName, kNameOnly},
        PairWrites::Guarded);
}
