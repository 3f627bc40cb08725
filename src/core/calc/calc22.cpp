// Application for attorney fees: the value of the attorney's time in words and figures.

#include "calccontext.h"
#include "convert/conversions.h"
#include "documents/words.h"
#include "pageroutines.h"
#include "pagewriter.h"

namespace Tolvane5 {

namespace {

// The attorney's particulars, from the general information.
constexpr std::pair<int, int> kAttorney[] = {
    {Page22::AttorneyName, Page00::AttorneyName},
    {Page22::AttorneyStreet, Page00::AttorneyStreet},
    {Page22::AttorneyCity, Page00::AttorneyCity},
    {Page22::AttorneyPhone, Page00::AttorneyPhone},
    {Page22::AttorneyRegistration, Page00::AttorneyRegistration},
};

} // namespace

void CalcApplicationAttyFee(CalcContext &context)
{
    const PageWriter page(context.store, 22);
    const AnswerList &g = context.G;
    const TAnswer &s = context.store;
    page.writeCaption(g);
    page.write(Page22::ApplyingAttorney, g.text(Page00::AttorneyName));
    // The time-and-service total is written twice in words and twice in figures: once as the value
    // of the services and once as the fee. Because both come from one total, they always match.
    const QString words = TrimBlanks(DollarsInWords(s.TimeServiceTotal));
    const QString figures = TrimBlanks(Float2Dollar(s.TimeServiceTotal));
    page.write(Page22::ServicesValueWords, words);
    page.write(Page22::ServicesValue, figures);
    page.write(Page22::FeeWords, words);
    page.write(Page22::Fee, figures);
    // The hours are turned into text with Float2Str_8 and trimmed of blanks.
    page.write(Page22::HoursSpent, TrimBlanks(Float2Str_8(s.TotalHours)));
    // The five attorney answers are copied pair by pair from the general answers.
    for (const auto &[answer, general] : kAttorney)
        page.write(answer, g.text(general));
}

} // namespace Tolvane5
