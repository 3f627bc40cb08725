/*
 * Writes the client file with the shown page's field contents copied into its answers for that
 * write only, and then puts the answers back.
 */
#include "casecontents.h"

#include "answers/answerstore.h"
#include "clientfile/clientfile.h"
#include "pages/pagescreen.h"

#include <QScopeGuard>

#include <vector>

namespace Tolvane5 {

QByteArray ClientFileWithShownPage(TAnswer &store, PageScreen &pages)
{
    if (pages.currentPage() == -1)
        return WriteClientFile(store);
    const AnswerList shown = store.Page(pages.currentPage(), pages.currentCopy());
    std::vector<QString> stored;
    stored.reserve(std::size_t(shown.count()));
    for (const Answer &answer : shown)
        stored.push_back(answer.text);
    // Restores the kept texts after WriteClientFile, even when it throws, so the store ends as it
    // began.
    const auto putBack = qScopeGuard([&shown, &stored] {
        auto text = stored.begin();
        for (Answer &answer : shown)
            answer.text = *text++;
    });
    pages.Components2Answers();
    return WriteClientFile(store);
}

} // namespace Tolvane5
