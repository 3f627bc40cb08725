// The attorney's fee against what supports it: the percentage of form 14.0 and of the retainer
// agreement (of the settlement, or of what is left after the expenses advanced, as the retainer
// says), the time and services worksheet, and the application it is allowed on. A fee that
// agrees with a percentage as the paper prints it (a thousandth of a percent), or to a cent of
// rounding, agrees.

#include "amountlines.h"
#include "answers/answernames.h"
#include "convert/conversions.h"
#include "convert/numberformat.h"
#include "documents/printplan.h"
#include "documents/words.h"
#include "reviewcontext.h"
#include "reviewrules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Tolvane5 {

namespace {

// Whether a fee is a percentage of the settlement: to the cent, give or take a cent of rounding,
// or as the papers print a percentage, to a thousandth of a percent (one third is 33.333%).
bool feeAgrees(Cents fee, Cents settlement, double fraction)
{
    const double share = double(fee) / double(settlement);
    return std::abs(ToCents(fraction * double(settlement) / 100) - fee) <= 1
        || FormatFixed(share * 100, 3) == FormatFixed(fraction * 100, 3);
}

// What a contingent fee is a percentage of: the settlement, or the settlement less the expenses of
// litigation the attorney advanced where the retainer agreement repays them before the fee is
// computed; either while it says neither.
struct FeeBase
{
    Cents amount;
    QString words;
};
QList<FeeBase> feeBases(const ReviewContext &context, Cents settlement, Cents expenses)
{
    const bool before = context.ticked(15, Page15::ExpensesBeforeFee);
    const bool after = context.ticked(15, Page15::ExpensesAfterFee);
    QList<FeeBase> bases;
    if (!before || after)
        bases.append({settlement, QStringLiteral("the settlement of %1").arg(Dollars(settlement))});
    if ((before || !after) && expenses != 0)
        bases.append({settlement - expenses,
            QStringLiteral("the settlement less the expenses of litigation, %1")
                .arg(Dollars(settlement - expenses))});
    return bases;
}

// The first base a fee does not agree with, of those it should; nullptr when it agrees with one.
const FeeBase *disagreeing(const QList<FeeBase> &bases, Cents fee, const QList<double> &fractions)
{
    for (const FeeBase &base : bases) {
        for (double fraction : fractions) {
            if (base.amount != 0 && feeAgrees(fee, base.amount, fraction))
                return nullptr;
        }
    }
    return bases.isEmpty() || bases.first().amount == 0 ? nullptr : &bases.first();
}

} // namespace

void FeeFollowsPercentage(ReviewContext &context, const PrintBox &paper)
{
    if (!IsPaper(paper, u"cbx14_0") || !context.ticked(1, Page01::AttorneyFeesPaid))
        return;
    const QString &percentage = context.text(1, Page01::FeePercentage);
    const std::optional<double> fraction = ReadAmount(percentage);
    const AmountLine gross {1, Page01::SettledForTotal, Page01::TotalSettlement};
    const std::optional<Cents> settlement = IsPrinted(context, gross)
        ? AmountOf(context, gross)
        : std::optional<Cents>(ToCents(context.store.TtlWDSettlement));
    const std::optional<Cents> fee = ReadCents(context.text(1, Page01::AttorneyFees));
    if (percentage.trimmed().isEmpty() || !fraction || !settlement || !fee || *settlement == 0)
        return;
    const QList<FeeBase> bases
        = feeBases(context, *settlement, ToCents(context.store.TtlWDSuitExpenses));
    const FeeBase *base = disagreeing(bases, *fee, {*fraction});
    if (!base)
        return;
    context.add(Severity::Check, paper, FindingPlace::answer(1, 0, Page01::FeePercentage),
        QStringLiteral("Form 14.0 asks for attorney fees of %1, which are %2 of %3, but it gives "
                       "the contingent fee as %4 (%5).")
            .arg(Dollars(*fee), PercentText(double(*fee) / double(base->amount)), base->words,
                PercentText(*fraction), Dollars(ToCents(*fraction * double(base->amount) / 100))));
}

void FeeFollowsRetainer(ReviewContext &context, const PrintBox &paper)
{
    // The attorney fees of the accounting are one of the percentages the retainer agreement
    // provides for.
    QStringList agreed;
    QList<double> fractions;
    for (int index : {Page15::FeeBeforeSuit, Page15::FeeAfterSuit, Page15::FeeAfterAppeal}) {
        const QString &text = context.text(15, index);
        const std::optional<double> fraction = ReadAmount(text);
        if (text.trimmed().isEmpty() || !fraction)
            continue;
        fractions.append(*fraction);
        agreed.append(PercentText(*fraction));
    }
    if (fractions.isEmpty())
        return;
    agreed.removeDuplicates();
    struct Claim
    {
        Total settlement;
        Total expenses;
        Total fees;
        const char16_t *what;
    };
    for (const Claim &claim : {Claim {&TAnswer::TtlWDSettlement, &TAnswer::TtlWDSuitExpenses,
                                   &TAnswer::TtlWDAttorneyFees, u"wrongful death"},
             Claim {&TAnswer::TtlMCSettlement, &TAnswer::TtlMCSuitExpenses,
                 &TAnswer::TtlMCAttorneyFees, u"minor's or ward's"}}) {
        const Cents fees = ToCents(context.store.*claim.fees);
        const QList<FeeBase> bases = feeBases(context, ToCents(context.store.*claim.settlement),
            ToCents(context.store.*claim.expenses));
        const FeeBase *base = fees == 0 ? nullptr : disagreeing(bases, fees, fractions);
        if (!base)
            continue;
        context.add(Severity::Check, paper, FindingPlace::answer(15, 0, Page15::FeeBeforeSuit),
            QStringLiteral("The %1 attorney fees of %2 are %3 of %4; the retainer agreement "
                           "provides for %5.")
                .arg(QString::fromUtf16(claim.what), Dollars(fees),
                    PercentText(double(fees) / double(base->amount)), base->words,
                    agreed.join(QStringLiteral(", "))));
    }
}

void FeeApplicationFollowsTime(ReviewContext &context, const PrintBox &paper)
{
    const WorksheetGrid &time = context.grids.TSchedList;
    double hours = 0;
    double value = 0;
    for (int row = 0; row < time.rowCount(); ++row) {
        const CellValue &spent = context.cell(WorksheetKind::Time, TimeColumn::Hours, row);
        const CellValue &rate = context.cell(WorksheetKind::Time, TimeColumn::HourlyRate, row);
        if (!spent.readable || !rate.readable)
            return; // reported as unreadable
        if (spent.number != 0 && rate.number == 0)
            context.add(Severity::Check, paper,
                FindingPlace::cell(WorksheetKind::Time, row, TimeColumn::HourlyRate),
                QStringLiteral("Row %1 of the time and services worksheet has %2 hours but no "
                               "hourly rate: it adds nothing to the fee.")
                    .arg(row + 1)
                    .arg(Float2Dollar(spent.number)));
        if (spent.number == 0 && rate.number != 0)
            context.add(Severity::Check, paper,
                FindingPlace::cell(WorksheetKind::Time, row, TimeColumn::Hours),
                QStringLiteral("Row %1 of the time and services worksheet has an hourly rate but "
                               "no time spent: it adds nothing to the fee.")
                    .arg(row + 1));
        // As the calculation adds them: the hours as entered times the rate.
        hours += spent.number;
        value += spent.number * rate.number;
    }
    const FindingPlace valuePlace = FindingPlace::answer(22, 0, Page22::ServicesValue);
    if (ToCents(value) == 0) {
        context.add(Severity::Must, paper, valuePlace,
            QStringLiteral("The application for attorney fees asks for 0.00: the time and "
                           "services worksheet has no time at an hourly rate."));
        return;
    }
    const std::optional<Cents> asked = ReadCents(context.text(22, Page22::ServicesValue));
    const std::optional<Cents> fee = ReadCents(context.text(22, Page22::Fee));
    const std::optional<double> printedHours = ReadAmount(context.text(22, Page22::HoursSpent));
    if (asked != ToCents(value) || fee != ToCents(value))
        context.add(Severity::Must, paper, valuePlace,
            QStringLiteral("The application for attorney fees asks for %1, but the time and "
                           "services worksheet makes the value of the services %2.")
                .arg(context.text(22, Page22::ServicesValue), Dollars(ToCents(value))));
    if (!printedHours || FormatFixed(*printedHours, 2) != FormatFixed(hours, 2))
        context.add(Severity::Must, paper, FindingPlace::answer(22, 0, Page22::HoursSpent),
            QStringLiteral("The application for attorney fees gives %1 hours, but the time and "
                           "services worksheet adds up to %2.")
                .arg(context.text(22, Page22::HoursSpent), FormatFixed(hours, 2)));
}

void FeeEntryFollowsApplication(ReviewContext &context, const PrintBox &paper)
{
    const std::optional<Cents> allowed = ReadCents(context.text(23, Page23::Fee));
    if (!allowed)
        return;
    const QString words = TrimBlanks(context.text(23, Page23::FeeWords));
    if (words != TrimBlanks(DollarsInWords(double(*allowed) / 100)))
        context.add(Severity::Must, paper, FindingPlace::answer(23, 0, Page23::FeeWords),
            QStringLiteral("The judgment entry for attorney fees allows %1 in figures but \"%2\" "
                           "in words.")
                .arg(Dollars(*allowed), words));
    const Cents asked = ToCents(context.store.TimeServiceTotal);
    if (*allowed != asked)
        context.add(Severity::Check, paper, FindingPlace::answer(23, 0, Page23::Fee),
            QStringLiteral("The judgment entry for attorney fees allows %1; the application asks "
                           "for %2, the value of the time and services worksheet.")
                .arg(Dollars(*allowed), Dollars(asked)));
}

} // namespace Tolvane5
