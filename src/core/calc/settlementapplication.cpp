#include "settlementapplication.h"

#include "convert/conversions.h"

namespace {

QString medicalAndOther(CalcContext &context)
{
    return DollarsOf(context.store.TtlMedical + context.store.TtlOther);
}

// clang-format off
const CheckAmountPair kFrontPairs[] = {
    {19, {{{21, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {22, {{{24, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {27, {{{28, medicalAndOther}}}},
    {29, {{{30, AmountOf<&TAnswer::TtlMCAttorneyFees>}, {31, AmountOf<&TAnswer::TtlMCSuitExpenses>}}}},
};
const CheckAmountPair kBackPairs[] = {
    {7, {{{8, AmountOf<&TAnswer::NetMCProceeds>}}}},
};
// clang-format on

} // namespace

void WriteSettlementApplicationFront(CalcContext &context, const PageWriter &page)
{
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.write(4, g.text(5));
    if (page.page() == 8)
        page.write(5, g.text(13));
    page.write(6, g.text(7) + QStringLiteral(", ") + g.text(9));
    page.write(7, g.text(6));
    ApplyPairs(context, page, kFrontPairs, PairTest::NotEmpty, PairWrites::Guarded);
}

void WriteSettlementApplicationBack(CalcContext &context, const PageWriter &page)
{
    const AnswerList &g = context.G;
    ApplyPairs(context, page, kBackPairs, PairTest::IsX, PairWrites::Guarded);
    for (int i = 0; i < 5; ++i)
        page.write(21 + i, g.text(14 + i));
    page.write(27, ClientNames(g));
    for (int i = 0; i < 3; ++i)
        page.write(28 + i, g.text(20 + i));
    page.writeGuarded(34, g.text(2));
}

QString AmountLessAmount(const PageWriter &page, int minuend, int subtrahend)
{
    return Float2Dollar(Str2Float_2(page.text(minuend)) - Str2Float_2(page.text(subtrahend)));
}
