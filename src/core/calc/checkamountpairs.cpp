/*
 * Applies check-and-amount tables: each pair's box is tested once, and each place gets its value
 * when the box passes or an empty text when it does not.
 */
#include "checkamountpairs.h"

#include "convert/conversions.h"

namespace Tolvane5 {

QString DollarsOf(double amount)
{
    return Float2Dollar(amount);
}

void ApplyPairs(CalcContext &context, const PageWriter &page,
    std::span<const CheckAmountPair> pairs, PairTest test, PairWrites writes)
{
    for (const CheckAmountPair &pair : pairs) {
        const bool on
            = test == PairTest::IsX ? page.isChecked(pair.check) : !page.text(pair.check).isEmpty();
        for (const PairAnswer &target : pair.answers) {
            // Unused places are skipped, and their answers are left untouched.
            if (!target.value)
                continue;
            const QString text = on ? target.value(context) : QString();
            if (writes == PairWrites::Guarded)
                page.writeGuarded(target.answer, text);
            else
                page.write(target.answer, text);
        }
    }
}

} // namespace Tolvane5
