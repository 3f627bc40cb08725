/*
 * Decides, for the page copy on screen, whether Prior and Next show, which page tag each leads to,
 * and what text names a copy in the copy picker. The eight pages that step through their copies
 * read their copy count from the store, through the counter the catalogue names for the page. The
 * form pages whose front and back are shown one after the other use fixed tags of page x 100 +
 * copy. Pages 4 and 5, and pages 6 and 7, chain copy 0, the back, then the later copies. Any page
 * not named here shows neither command and gets -1 from both tag functions.
 */
#include "pagenavigation.h"

#include "answerstore.h"
#include "pagecatalogue.h"

namespace Tolvane5 {

namespace {

// Pages that step through their copies one by one with Prior and Next.
bool stepsThroughCopies(int page)
{
    switch (page) {
    case 3:
    case 10:
    case 12:
    case 14:
    case 17:
    case 18:
    case 19:
    case 27:
        return true;
    default:
        return false;
    }
}

} // namespace

PriorNextVisibility PriorNextShown(const TAnswer &store, int page, int copy)
{
    // The range is copy 0 to count - 1. With a count of 3, copy 0 shows only Next and copy 2 only
    // Prior. A count of 0 or 1 shows neither.
    if (stepsThroughCopies(page)) {
        const int count = store.counter(PageAt(page).counter);
        return {copy > 0, copy < count - 1};
    }
    switch (page) {
    // These are fronts with a back: only Next shows, and NextTag sends it to copy 0 of the
    // following page.
    case 1:
    case 8:
    case 15:
        return {false, true};
    // These are backs: only Prior shows, leading back to copy 0 of the front.
    case 2:
    case 9:
    case 16:
        return {true, false};
    case 4:
        // Copy 0 always shows Next, which leads to page 5. A later copy shows Next while copy + 1
        // is below NoOfForm14_2 - 1: with NoOfForm14_2 = 3, copy 1 shows Next and copy 2 does not.
        return {copy > 0, copy == 0 || copy < store.NoOfForm14_2() - 1};
    case 5:
        // Prior always leads back to page 4 copy 0. Next to copy 1 of page 4 shows only when form
        // 14.2 counts 2 or more.
        return {true, store.NoOfForm14_2() >= 2};
    case 6:
        // Next shows on every copy of the report's front, also on the last one in use.
        return {copy > 0, true};
    case 7:
        // The same as page 5, for the later copies of page 6, counted by NoOfForm14_3.
        return {true, store.NoOfForm14_3() >= 2};
    default:
        return {};
    }
}

int PriorTag(int page, int copy)
{
    // There is no bound here. On copy 0 the tag would be page x 100 - 1, which TagPage and TagCopy
    // read as copy 99 of the page before; PriorNextShown does not show Prior there.
    if (stepsThroughCopies(page))
        return PageTag(page, copy - 1);
    switch (page) {
    case 2:
        return 100;
    case 4:
        // Copy 1 goes back to page 5, which sits between copy 0 and the later copies. Copy 3 goes
        // back to tag 402.
        return copy == 1 ? 500 : PageTag(4, copy - 1);
    case 5:
        return 400;
    case 6:
        return copy == 1 ? 700 : PageTag(6, copy - 1);
    case 7:
        return 600;
    case 9:
        return 800;
    case 16:
        return 1500;
    default:
        return -1;
    }
}

int NextTag(int page, int copy)
{
    if (stepsThroughCopies(page))
        return PageTag(page, copy + 1);
    switch (page) {
    case 1:
        return 200;
    case 4:
        // The order is copy 0 (400), then page 5 (500), then copy 1 (401); from copy 2 Next leads
        // to 403.
        return copy == 0 ? 500 : PageTag(4, copy + 1);
    case 5:
        return 401;
    case 6:
        // From copy 99 the sum runs over into page 7, which is where the form goes on.
        return copy == 0 ? 700 : PageTag(6, copy + 1);
    case 7:
        return 601;
    case 8:
        return 900;
    case 15:
        return 1600;
    default:
        return -1;
    }
}

QString PickerLabel(const TAnswer &store, int page, int copy)
{
    // The rule comes from the catalogue. When pageNumber is set, it is used in place of both
    // answer indexes.
    const PickerLabelRule &rule = PageAt(page).pickerLabel;
    if (rule.pageNumber)
        return QStringLiteral("Page ") + QString::number(copy + 1);
    const int answer = copy == 0 ? rule.answerOfCopy0 : rule.answerOfLaterCopies;
    // An index of -1 for this copy means the page has no label, so the text is empty.
    if (answer < 0)
        return {};
    const QString &text = store.Page(page, copy).text(answer);
    // A maxCharacters of 0 keeps the whole answer. With 20 and an answer of 35 characters, the
    // first 20 are kept.
    return rule.maxCharacters > 0 ? text.left(rule.maxCharacters) : text;
}

} // namespace Tolvane5
