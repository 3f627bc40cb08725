/*
 * Carries out New and Delete for the multi-copy forms and gives the copy picker its range. A
 * form's counter and its PgCt are kept equal, so PgCt names the spare copy.
 */
#include "copycommands.h"

#include "answerstore.h"

#include <algorithm>

namespace Tolvane5 {

std::optional<MultiCopyForm> MultiCopyFormOfTag(int tag)
{
    switch (tag) {
    case 1200:
        return MultiCopyForm {12, CopyCounter::NoOfForm22_3};
    case 2700:
        return MultiCopyForm {27, CopyCounter::NoOfForm15_7};
    case 3200:
        return MultiCopyForm {32, CopyCounter::NoOfCPID};
    default:
        return std::nullopt;
    }
}

int AddFormCopy(TAnswer &store, const MultiCopyForm &form)
{
    qint32 &count = store.counter(form.counter);
    const int newCopy = count;
    // CreateAPage is given the new count before the counter moves. With 2 copies in use, counter
    // and PgCt become 3 and 2 is returned.
    store.CreateAPage(form.page, newCopy + 1);
    count = newCopy + 1;
    store.PgCt(form.page) = count;
    return newCopy;
}

int DeleteFormCopy(TAnswer &store, const MultiCopyForm &form, int copy)
{
    qint32 &count = store.counter(form.counter);
    // Deleting copy 1 of 4: copy 2 goes into 1 and copy 3 into 2. Copy 3 is then reset, and the
    // counter falls to 3.
    for (int i = copy; i <= count - 2; ++i) {
        const AnswerList target = store.Page(form.page, i);
        const AnswerList source = store.Page(form.page, i + 1);
        for (int index = 0; index < target.count(); ++index)
            target.at(index) = source.at(index);
    }
    // With no copy in use there is nothing to vacate.
    if (count > 0) {
        store.PAnsw->resetList(form.page, count - 1);
        --count;
        --store.PgCt(form.page);
    }
    // A client file may have brought in a PgCt below the counter; no copy is numbered below 0.
    return std::max(0, store.PgCt(form.page));
}

int PickerMaxCopy(const TAnswer &store, int page)
{
    const CopyCounter counter = PageAt(page).counter;
    if (counter == CopyCounter::None)
        return 0;
    // A counter of 0 makes the maximum -1.
    return store.counter(counter) - 1;
}

} // namespace Tolvane5
