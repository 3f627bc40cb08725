/*
 * Fills the answers that the minor's and the adult ward's settlement applications share. It reads
 * the general information through context.G and writes through a PageWriter bound to one page
 * copy. The front writes the ward's particulars, then hands its amount table to ApplyPairs; the
 * back applies its one pair and then copies the signers. The static_asserts let code written with
 * Page08 and Page09 names serve pages 33 and 34 too, so a drifted index stops the build.
 */
#include "settlementapplication.h"

#include "convert/conversions.h"

namespace Tolvane5 {

namespace {

// The applications of a minor (pages 8 and 9) and of an adult ward (pages 33 and 34) hold these
// answers alike; the shared code names them as the minor's do.
static_assert(Page08::WardName == Page33::WardName && Page08::WardAddress == Page33::WardAddress
    && Page08::WardBirthDate == Page33::WardBirthDate);
static_assert(Page08::OfferMade == Page33::OfferMade && Page08::OfferAmount == Page33::OfferAmount
    && Page08::ApprovalAsked == Page33::ApprovalAsked
    && Page08::SettlementToApprove == Page33::SettlementToApprove);
static_assert(Page08::MedicalExpensesPaid == Page33::MedicalExpensesPaid
    && Page08::MedicalAndOtherExpenses == Page33::MedicalAndOtherExpenses
    && Page08::AttorneyFeesPaid == Page33::AttorneyFeesPaid
    && Page08::AttorneyFees == Page33::AttorneyFees
    && Page08::LitigationExpenses == Page33::LitigationExpenses);
static_assert(Page09::NetProceedsStated == Page34::NetProceedsStated
    && Page09::NetProceeds == Page34::NetProceeds && Page09::ProbateJudge == Page34::ProbateJudge);
static_assert(Page09::AttorneyName == Page34::AttorneyName
    && Page09::AttorneyStreet == Page34::AttorneyStreet
    && Page09::AttorneyCity == Page34::AttorneyCity
    && Page09::AttorneyPhone == Page34::AttorneyPhone
    && Page09::AttorneyRegistration == Page34::AttorneyRegistration);
static_assert(Page09::Applicants == Page34::Applicants
    && Page09::ApplicantStreet == Page34::ApplicantStreet
    && Page09::ApplicantCity == Page34::ApplicantCity
    && Page09::ApplicantPhone == Page34::ApplicantPhone);

// One answer shows the medical and the other expenses together: TtlMedical 1200 and TtlOther 300
// are summed first, giving DollarsOf(1500).
QString medicalAndOther(CalcContext &context)
{
    return DollarsOf(context.store.TtlMedical + context.store.TtlOther);
}

// Each pair ties a box to the amount answers it switches on. The attorney-fee box switches on two
// amounts, the fees and the litigation expenses, each from its own store total.
const CheckAmountPair kFrontPairs[] = {
    {Page08::OfferMade, {{{Page08::OfferAmount, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {Page08::ApprovalAsked, {{{Page08::SettlementToApprove, AmountOf<&TAnswer::TtlMCSettlement>}}}},
    {Page08::MedicalExpensesPaid, {{{Page08::MedicalAndOtherExpenses, medicalAndOther}}}},
    {Page08::AttorneyFeesPaid,
        {{{Page08::AttorneyFees, AmountOf<&TAnswer::TtlMCAttorneyFees>},
            {Page08::LitigationExpenses, AmountOf<&TAnswer::TtlMCSuitExpenses>}}}},
};
// The back's one box is tested with PairTest::IsX, unlike the front's boxes, which count as ticked
// with any text.
const CheckAmountPair kBackPairs[] = {
    {Page09::NetProceedsStated, {{{Page09::NetProceeds, AmountOf<&TAnswer::NetMCProceeds>}}}},
};

// The attorney and the applicants, in the order the back prints them, from the general
// information.
constexpr std::pair<int, int> kBackSigners[] = {
    {Page09::AttorneyName, Page00::AttorneyName},
    {Page09::AttorneyStreet, Page00::AttorneyStreet},
    {Page09::AttorneyCity, Page00::AttorneyCity},
    {Page09::AttorneyPhone, Page00::AttorneyPhone},
    {Page09::AttorneyRegistration, Page00::AttorneyRegistration},
    {Page09::ApplicantStreet, Page00::ClientStreet},
    {Page09::ApplicantCity, Page00::ClientCity},
    {Page09::ApplicantPhone, Page00::ClientPhone},
};

} // namespace

void WriteSettlementApplicationFront(CalcContext &context, const PageWriter &page)
{
    const AnswerList &g = context.G;
    page.writeCaption(g);
    page.write(Page08::WardName, g.text(Page00::WardName));
    // Only the minor's front, page 8, gets the age; page 33 is left without it.
    if (page.page() == 8)
        page.write(Page08::MinorAge, g.text(Page00::MinorAge));
    // Street and city are joined with ", " even when one is empty, so an empty street gives ", "
    // followed by the city.
    page.write(Page08::WardAddress,
        g.text(Page00::WardStreet) + QStringLiteral(", ") + g.text(Page00::WardCity));
    page.write(Page08::WardBirthDate, g.text(Page00::WardBirthDate));
    ApplyPairs(context, page, kFrontPairs, PairTest::NotEmpty, PairWrites::Guarded);
}

void WriteSettlementApplicationBack(CalcContext &context, const PageWriter &page)
{
    const AnswerList &g = context.G;
    ApplyPairs(context, page, kBackPairs, PairTest::IsX, PairWrites::Guarded);
    for (const auto &[answer, general] : kBackSigners)
        page.write(answer, g.text(general));
    // The applicants' line is built by ClientNames rather than copied from one general answer, so
    // it is not in kBackSigners.
    page.write(Page09::Applicants, ClientNames(g));
    page.writeGuarded(Page09::ProbateJudge, g.text(Page00::ProbateJudge));
}

QString AmountLessAmount(const PageWriter &page, int minuend, int subtrahend)
{
    // The minuend less the subtrahend may be negative. For example, texts "1000.00" and "250.00"
    // give Float2Dollar(750).
    return Float2Dollar(Str2Float_2(page.text(minuend)) - Str2Float_2(page.text(subtrahend)));
}

} // namespace Tolvane5
