#include "amountlines.h"

#include "convert/numberformat.h"
#include "reviewcontext.h"

namespace Tolvane5 {

bool IsPrinted(const ReviewContext &context, const AmountLine &line)
{
    return line.page >= 0 && (line.tick < 0 || context.ticked(line.page, line.tick));
}

std::optional<Cents> AmountOf(const ReviewContext &context, const AmountLine &line)
{
    return ReadCents(context.text(line.page, line.answer));
}

Cents TotalOf(const ReviewContext &context, const std::array<Total, 2> &totals)
{
    Cents sum = 0;
    for (Total total : totals) {
        if (total)
            sum += ToCents(context.store.*total);
    }
    return sum;
}

FindingPlace AnswerPlace(const AmountLine &line)
{
    return FindingPlace::answer(line.page, 0, line.answer);
}

FindingPlace BoxPlace(const AmountLine &line)
{
    return FindingPlace::answer(line.page, 0, line.tick >= 0 ? line.tick : line.answer);
}

QString PercentText(double fraction)
{
    return FormatFixed(fraction * 100, 3) + u'%';
}

} // namespace Tolvane5
