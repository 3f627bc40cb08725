// Form 22.0 back: the loss-of-service claim, the net proceeds and how they are to be held,
// repeating what the front says of the parents and the depository.

#include "checkamountpairs.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace {

// clang-format off
const CheckAmountPair kPairs[] = {
    {1,  {{{2, AnswerOf<8, 15>}, {3, AnswerOf<8, 13>}, {4, AmountOf<&TAnswer::TtlLossOfService>}}}},
};
const CheckAmountPair kDepositPairs[] = {
    {12, {{{13, AnswerOf<8, 13>}, {14, AnswerOf<8, 15>}, {15, AnswerOf<8, 16>}}}},
    {16, {{{17, AnswerOf<8, 18>}}}},
};
// clang-format on

} // namespace

void CalcForm22_0B(CalcContext &context)
{
    const PageWriter page(context.store, 9);
    page.write(0, UpperAscii(context.G.text(4)));
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
    WriteSettlementApplicationBack(context, page);
    ApplyPairs(context, page, kDepositPairs, PairTest::IsX, PairWrites::Guarded);
}
