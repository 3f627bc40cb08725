// Form 22.0 back: the loss-of-service claim, the net proceeds and how they are to be held,
// repeating what the front says of the parents and the depository.

#include "checkamountpairs.h"
#include "pageroutines.h"
#include "settlementapplication.h"

namespace Tolvane5 {

namespace {

const CheckAmountPair kPairs[] = {
    {Page09::LossOfServiceSettled,
        {{{Page09::LossOfServiceFather, AnswerOf<8, Page08::FatherName>},
            {Page09::LossOfServiceMother, AnswerOf<8, Page08::MotherName>},
            {Page09::LossOfService, AmountOf<&TAnswer::TtlLossOfService>}}}},
};
const CheckAmountPair kDepositPairs[] = {
    {Page09::DeliveredToParents,
        {{{Page09::DeliveryMother, AnswerOf<8, Page08::MotherName>},
            {Page09::DeliveryFather, AnswerOf<8, Page08::FatherName>},
            {Page09::DeliveryAddress, AnswerOf<8, Page08::ParentsAddress>}}}},
    {Page09::Deposited, {{{Page09::Depository, AnswerOf<8, Page08::Depository>}}}},
};

} // namespace

void CalcForm22_0B(CalcContext &context)
{
    const PageWriter page(context.store, 9);
    page.write(Page09::MatterHeading, UpperAscii(context.G.text(Page00::CaptionMatter)));
    ApplyPairs(context, page, kPairs, PairTest::IsX, PairWrites::Guarded);
    WriteSettlementApplicationBack(context, page);
    ApplyPairs(context, page, kDepositPairs, PairTest::IsX, PairWrites::Guarded);
}

} // namespace Tolvane5
