// The law and the dates: what a court will not approve as the papers stand, and dates that cannot
// be. Each rule names its source. Dates are read as the entry fields read them (ReadDate); a date
// that does not read is left to the rule of unreadable entries.

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "convert/entryvalidation.h"
#include "documents/printplan.h"
#include "mappedanswers.h"
#include "money.h"
#include "reviewcontext.h"
#include "reviewrules.h"

namespace Tolvane5 {

namespace {

// R.C. 2111.05 lets the court deliver a minor's net proceeds of $25,000 or less without a
// guardianship; above it a guardian of the estate receives them (Sup.R. 67, 68).
constexpr Cents kMostWithoutGuardian = 2'500'000;
// R.C. 3109.01: a person is of full age at eighteen.
constexpr int kFullAge = 18;
// R.C. 2125.02(A)(1): a child conceived before the death and born alive after it is a
// beneficiary; a birth more than ten months after the death cannot be one.
constexpr qint64 kLongestPregnancyDays = 300;

QString quoted(int page, int index)
{
    const MappedAnswer *answer = FindMappedAnswer(page, index);
    return answer ? u'"' + QString::fromUtf16(answer->label) + u'"' : QString();
}

// A date the case gives in two places: the paper's own answer, else the general information's.
struct CaseDate
{
    QDate date;
    FindingPlace place;
};
CaseDate eitherDate(ReviewContext &context, AnswerRef first, AnswerRef second)
{
    for (const AnswerRef &answer : {first, second}) {
        const QDate date = context.date(answer.page, answer.index);
        if (date.isValid())
            return {date, FindingPlace::answer(answer.page, 0, answer.index)};
    }
    return {};
}

CaseDate deathDate(ReviewContext &context)
{
    return eitherDate(context, {1, Page01::DeathDate}, {0, Page00::DeathDate});
}

// Completed years from `birth` to `day`.
int ageOn(const QDate &birth, const QDate &day)
{
    int years = day.year() - birth.year();
    if (birth.addYears(years) > day)
        --years;
    return years;
}

// Whether a paper lists a row of the kin worksheet; the kin worksheet lists every row.
bool lists(const PrintBox &paper, const WorksheetGrid &kin, int row)
{
    if (IsPaper(paper, u"cbxKinWk"))
        return !kin.rowIsEmpty(row);
    for (const PersonList &list : PersonLists()) {
        if (IsPaper(paper, list.paper) && kin.cell(list.markColumn, row) == u"X")
            return true;
    }
    return false;
}

// A rule of the persons of the kin worksheet runs once, at the first of its papers under review,
// and reports each person for the first paper under review that lists the person.
template<typename Check>
void forEachListedPerson(ReviewContext &context, const PrintBox &paper,
    const QList<const PrintBox *> &papers, Check check)
{
    if (context.firstReviewed(papers) != &paper)
        return;
    const WorksheetGrid &kin = context.grids.KSchedList;
    for (int row = 0; row < kin.rowCount(); ++row) {
        for (const PrintBox *listing : context.papers()) {
            if (papers.contains(listing) && lists(*listing, kin, row)) {
                check(*listing, row);
                break;
            }
        }
    }
}

const QList<const PrintBox *> &wrongfulDeathLists()
{
    static const QList<const PrintBox *> papers {FindPrintBox(QStringLiteral("14_0")),
        FindPrintBox(QStringLiteral("14_2")), FindPrintBox(QStringLiteral("14_3"))};
    return papers;
}

// Dates of what has happened: a day still to come is a slip of the keyboard. Dates of hearings,
// entries, signatures and filings may well lie ahead and are not here.
struct PastDate
{
    const char16_t *paper;
    int page;
    int index;
};
const PastDate kPastDates[] = {
    {u"cbxGeneralInformation", 0, Page00::WardBirthDate},
    {u"cbxGeneralInformation", 0, Page00::DeathDate},
    {u"cbxGeneralInformation", 0, Page00::InjuryDate},
    {u"cbx14_0", 1, Page01::DeathDate},
    {u"cbx14_0", 1, Page01::AppointmentDate},
    {u"cbx14_0", 1, Page01::FeeApprovalDate},
    {u"cbx22_0", 0, Page00::WardBirthDate},
    {u"cbx22_0", 8, Page08::InjuryDate},
    {u"cbx22_5", 0, Page00::WardBirthDate},
    {u"cbx22_5", 33, Page33::InjuryDate},
    {u"cbx22_5", 33, Page33::AppointmentDate},
    {u"cbxRetainer", 15, Page15::IncidentDate},
    {u"cbx15_7", 27, Page27::AppointmentDate},
    {u"cbxCPID", 32, Page32::BirthDate},
};

// The same date given on a paper and on the general information sheet.
struct SameDate
{
    const char16_t *paper;
    int page;
    int index;
    int general;
};
const SameDate kSameDates[] = {
    {u"cbx14_0", 1, Page01::DeathDate, Page00::DeathDate},
    {u"cbx22_0", 8, Page08::InjuryDate, Page00::InjuryDate},
    {u"cbx22_5", 33, Page33::InjuryDate, Page00::InjuryDate},
    {u"cbxRetainer", 15, Page15::IncidentDate, Page00::InjuryDate},
};

} // namespace

void MinorsNetNeedsGuardian(ReviewContext &context, const PrintBox &paper)
{
    const Cents net = ToCents(context.store.NetMCProceeds);
    const bool guardianNamed = !context.text(0, Page00::EstateGuardian).trimmed().isEmpty();
    if (net > kMostWithoutGuardian) {
        if (context.ticked(9, Page09::GuardianDispensed))
            context.add(Severity::Must, paper,
                FindingPlace::answer(9, 0, Page09::GuardianDispensed),
                QStringLiteral("Form 22.0 asks the court to dispense with a guardian, but the "
                               "minor's net proceeds of %1 exceed $25,000.00 (R.C. 2111.05).")
                    .arg(Dollars(net)));
        if (!guardianNamed)
            context.add(Severity::Must, paper, FindingPlace::answer(0, 0, Page00::EstateGuardian),
                QStringLiteral("The minor's net proceeds of %1 exceed $25,000.00, but the case "
                               "names no guardian of the estate to receive them (R.C. 2111.05, "
                               "Sup.R. 67).")
                    .arg(Dollars(net)));
    } else if (context.ticked(9, Page09::GuardianAppointed)) {
        context.add(Severity::Must, paper, FindingPlace::answer(9, 0, Page09::GuardianAppointed),
            QStringLiteral("Form 22.0 says the net proceeds exceed $25,000.00, but they are %1.")
                .arg(Dollars(net)));
    }
}

void MinorIsUnderEighteen(ReviewContext &context, const PrintBox &paper)
{
    const QDate birth = context.date(0, Page00::WardBirthDate);
    if (!birth.isValid())
        return;
    const QDate applied = context.date(9, Page09::ApplicationDate);
    const QDate day = applied.isValid() ? applied : context.today;
    const QString when = applied.isValid() ? QStringLiteral("on the date of the application")
                                           : QStringLiteral("today");
    const int age = ageOn(birth, day);
    if (age >= kFullAge) {
        context.add(Severity::Must, paper, FindingPlace::answer(0, 0, Page00::WardBirthDate),
            QStringLiteral("Born on %1, the minor is %2 %3: a person of full age (R.C. 3109.01) "
                           "settles without form 22.0.")
                .arg(context.text(0, Page00::WardBirthDate))
                .arg(age)
                .arg(when));
        return;
    }
    bool given = false;
    const int statedAge = context.text(0, Page00::MinorAge).trimmed().toInt(&given);
    if (given && statedAge != age)
        context.add(Severity::Check, paper, FindingPlace::answer(0, 0, Page00::MinorAge),
            QStringLiteral("The minor's age is given as %1, but born on %2 the minor is %3 %4.")
                .arg(statedAge)
                .arg(context.text(0, Page00::WardBirthDate))
                .arg(age)
                .arg(when));
}

void DeathFollowsInjury(ReviewContext &context, const PrintBox &paper)
{
    // R.C. 2125.01: the action lies for a death caused by a wrongful act; the injury comes first.
    const CaseDate death = deathDate(context);
    const CaseDate injury
        = eitherDate(context, {0, Page00::InjuryDate}, {15, Page15::IncidentDate});
    if (!death.date.isValid() || !injury.date.isValid() || death.date >= injury.date)
        return;
    context.add(Severity::Must, paper, death.place,
        QStringLiteral("The date of death, %1, is before the date of the injury, %2.")
            .arg(context.text(death.place.page, death.place.index),
                context.text(injury.place.page, injury.place.index)));
}

void DatesAgreeAcrossPapers(ReviewContext &context, const PrintBox &paper)
{
    for (const SameDate &same : kSameDates) {
        if (!IsPaper(paper, same.paper))
            continue;
        const QDate own = context.date(same.page, same.index);
        const QDate general = context.date(0, same.general);
        if (!own.isValid() || !general.isValid() || own == general)
            continue;
        context.add(Severity::Must, paper, FindingPlace::answer(same.page, 0, same.index),
            QStringLiteral("%1 gives %2 as %3, the general information sheet gives %4 as %5.")
                .arg(PaperTitle(paper, Capital::Yes), quoted(same.page, same.index),
                    context.text(same.page, same.index), quoted(0, same.general),
                    context.text(0, same.general)));
    }
}

void NoOneBornAfterTheDeath(ReviewContext &context, const PrintBox &paper)
{
    const CaseDate death = deathDate(context);
    if (!death.date.isValid())
        return;
    const WorksheetGrid &kin = context.grids.KSchedList;
    const QString died = context.text(death.place.page, death.place.index);
    forEachListedPerson(
        context, paper, wrongfulDeathLists(), [&](const PrintBox &listing, int row) {
            const QDate birth = context.cell(WorksheetKind::Kin, KinColumn::BirthDate, row).date;
            if (!birth.isValid() || birth <= death.date)
                return;
            const bool possible = death.date.daysTo(birth) <= kLongestPregnancyDays;
            const QString born = kin.cell(KinColumn::BirthDate, row);
            context.add(possible ? Severity::Check : Severity::Must, listing,
                FindingPlace::cell(WorksheetKind::Kin, row, KinColumn::BirthDate),
                possible
                    ? QStringLiteral("%1 was born on %2, after the death on %3: only a child "
                                     "conceived before the death is a beneficiary "
                                     "(R.C. 2125.02(A)(1)).")
                          .arg(PersonName(kin, row), born, died)
                    : QStringLiteral("%1 was born on %2, more than ten months after the death "
                                     "on %3, and cannot be a beneficiary (R.C. 2125.02(A)(1)).")
                          .arg(PersonName(kin, row), born, died));
        });
}

void PastEventsAreNotInTheFuture(ReviewContext &context, const PrintBox &paper)
{
    for (const PastDate &past : kPastDates) {
        if (!IsPaper(paper, past.paper))
            continue;
        QList<int> copies {0};
        if (past.page > 0) {
            copies.clear();
            for (const PaperCopy &printed : context.copiesOf(paper)) {
                if (printed.page == past.page)
                    copies.append(printed.copy);
            }
        }
        for (int copy : copies) {
            const QDate date = context.date(past.page, past.index, copy);
            if (date.isValid() && date > context.today)
                context.add(Severity::Must, paper,
                    FindingPlace::answer(past.page, copy, past.index),
                    QStringLiteral("%1 is %2, a day still to come.")
                        .arg(quoted(past.page, past.index),
                            context.text(past.page, past.index, copy)));
        }
    }
    const WorksheetGrid &kin = context.grids.KSchedList;
    forEachListedPerson(
        context, paper, PapersReading(WorksheetKind::Kin), [&](const PrintBox &listing, int row) {
            const QDate birth = context.cell(WorksheetKind::Kin, KinColumn::BirthDate, row).date;
            if (birth.isValid() && birth > context.today)
                context.add(Severity::Must, listing,
                    FindingPlace::cell(WorksheetKind::Kin, row, KinColumn::BirthDate),
                    QStringLiteral("The date of birth of %1, %2, is a day still to come.")
                        .arg(PersonName(kin, row), kin.cell(KinColumn::BirthDate, row)));
        });
}

void WaiverSignersAreNextOfKin(ReviewContext &context, const PrintBox &paper)
{
    // R.C. 2125.02(B) and Sup.R. 70: the waiver and consent to the distribution is given by the
    // next of kin, the interested persons; a minor signs through a guardian (R.C. 3109.01).
    const WorksheetGrid &kin = context.grids.KSchedList;
    const QDate signedOn = context.date(2, Page02::SigningDate);
    const QDate day = signedOn.isValid() ? signedOn : context.today;
    for (int row = 0; row < kin.rowCount(); ++row) {
        if (kin.cell(KinColumn::Form14_1, row) != u"X")
            continue;
        const FindingPlace place = FindingPlace::cell(WorksheetKind::Kin, row, KinColumn::Form14_1);
        if (kin.cell(KinColumn::Form14_0Kin, row) != u"X") {
            const bool claimant = kin.cell(KinColumn::Form14_0Survivor, row) == u"X";
            context.add(claimant ? Severity::Check : Severity::Must, paper, place,
                QStringLiteral("%1 is marked to sign the waiver (form 14.1) but is not a next of "
                               "kin on form 14.0%2.")
                    .arg(PersonName(kin, row),
                        claimant ? QStringLiteral(", only a survival claimant") : QString()));
        }
        const QDate birth = context.cell(WorksheetKind::Kin, KinColumn::BirthDate, row).date;
        if (birth.isValid() && birth <= day && ageOn(birth, day) < kFullAge)
            context.add(Severity::Check, paper, place,
                QStringLiteral("%1 is a minor and cannot sign the waiver (form 14.1) in person; "
                               "the guardian signs for the minor.")
                    .arg(PersonName(kin, row)));
    }
}

void WaiversCoverEveryNextOfKin(ReviewContext &context, const PrintBox &paper)
{
    // Sup.R. 70: without a waiver from every interested person the court hears the application
    // after notice; form 14.0 must not say that all have waived when one has not.
    if (!context.ticked(1, Page01::AllWaived))
        return;
    const WorksheetGrid &kin = context.grids.KSchedList;
    for (int row = 0; row < kin.rowCount(); ++row) {
        if (kin.cell(KinColumn::Form14_0Kin, row) == u"X"
            && kin.cell(KinColumn::Form14_1, row) != u"X")
            context.add(Severity::Must, paper,
                FindingPlace::cell(WorksheetKind::Kin, row, KinColumn::Form14_1),
                QStringLiteral("Form 14.0 says every interested person has signed a waiver and "
                               "consent, but %1, a next of kin, is not marked to sign form 14.1.")
                    .arg(PersonName(kin, row)));
    }
}

} // namespace Tolvane5
