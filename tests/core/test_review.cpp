// The review of a case before filing: each rule on a small case that shows its finding, and the
// same case mended that does not; the blanks follow the boxes that print them; a blank of the
// general information is one finding for every paper; overrides name what they replace; the
// review only reads; the papers a case uses.

#include "reviewcases.h"

#include "answers/answernames.h"
#include "clientfile/clientfile.h"
#include "documents/printplan.h"
#include "review/review.h"
#include "review/reviewpapers.h"

#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

using Change = void (*)(CalcCase &);

struct RuleCase
{
    // Becomes the QTest data row name, so it is what a failing row reports.
    const char *name;
    Change build; // a clean small case
    // Split on commas before review. The first name is the paper the expected finding must be
    // filed under.
    const char16_t *papers; // reviewed, as --forms names them
    // Applied to the clean case built by build. It must produce a finding at place whose sentence
    // contains says.
    Change breakIt;
    // Applied to a fresh case that has already been built and broken, never to the broken case of
    // the first half.
    Change mend;
    Severity severity;
    // The finding's place as FindingPlace::text() writes it. An answer reads page:copy:answer and
    // a worksheet cell reads worksheet:kind:row:column, with rows counted from 0; the kin cell of
    // row 1 is "row 2" in its sentence.
    const char16_t *place;
    // Matched with QString::contains, so a fragment is enough. After mending, only a finding at
    // this place with this fragment must be gone; other findings may stay.
    const char16_t *says; // part of the sentence
};

// Writes one cell of the kin worksheet; the table passes the KinColumn first and the row second.
void setKin(CalcCase &c, int column, int row, const QString &text)
{
    c.grids().KSchedList.setCell(column, row, text);
}

// Writes row 0 of the time worksheet, the only row the time rules touch, e.g. "worksheet:Time:0:3"
// for the hourly rate.
void setTime(CalcCase &c, int column, const QString &text)
{
    c.grids().TSchedList.setCell(column, 0, text);
}

// The text that ticks a box or marks a worksheet column. An empty QString unticks it, as
// blanksFollowTicks does.
const QString kX = QStringLiteral("X");

// clang-format off
const RuleCase kRules[] = {
    {"blank sworn date", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(2, Page02::SwornDate, {}); },
        [](CalcCase &c) { c.set(2, Page02::SwornDate, u"05/12/2025"_s); },
        Severity::Must, u"2:0:18", u"prints a blank for \"Date the application is sworn to before the court\""},
    {"ticked payment of nothing", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.check(1, Page01::FiduciaryFeesPaid); },
        [](CalcCase &c) { c.set(1, Page01::FiduciaryFeesPaid, {}); },
        Severity::Must, u"1:0:16", u"ticks \"Fiduciary fees and expenses are to be paid\" but prints 0.00 for \"Fiduciary fees\""},
    {"settlement against the accounting", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.overrideAnswer(1, Page01::TotalSettlement, u"99,999.99"_s); },
        [](CalcCase &c) { c.cancelOverride(1, Page01::TotalSettlement); },
        Severity::Must, u"1:0:5", u"gives the settlement as 99,999.99; the accounting worksheet makes it 100,000.00"},
    {"payment left unticked", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::FuneralExpensesPaid, {}); },
        [](CalcCase &c) { c.check(1, Page01::FuneralExpensesPaid); },
        Severity::Must, u"1:0:13", u"also pays funeral and burial expenses of 5,000.00, which it does not tick"},
    {"shares short of the net", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { setKin(c, KinColumn::Amount, 0, u"59,999.99"_s); },
        [](CalcCase &c) { setKin(c, KinColumn::Amount, 0, u"60,000.00"_s); },
        Severity::Must, u"1:0:23", u"but its net proceeds are 70,000.00: 0.01 is left unallocated"},
    {"fee not its percentage", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::FeePercentage, u"0.3"_s); },
        [](CalcCase &c) { c.set(1, Page01::FeePercentage, u"0.25"_s); },
        Severity::Check, u"1:0:20", u"gives the contingent fee as 30.000%"},
    {"all waived but one", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.check(1, Page01::AllWaived); c.unmark(1, KinColumn::Form14_1); },
        [](CalcCase &c) { setKin(c, KinColumn::Form14_1, 1, kX); },
        Severity::Must, u"worksheet:Kin:1:7", u"Cal Doe, a next of kin, is not marked to sign form 14.1"},
    {"death before the injury", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::DeathDate, u"02/20/2025"_s); c.setG(Page00::DeathDate, u"02/20/2025"_s); },
        [](CalcCase &c) { c.set(1, Page01::DeathDate, u"03/10/2025"_s); c.setG(Page00::DeathDate, u"03/10/2025"_s); },
        Severity::Must, u"1:0:8", u"The date of death, 02/20/2025, is before the date of the injury, 03/01/2025."},
    {"two dates of death", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::DeathDate, u"03/11/2025"_s); },
        [](CalcCase &c) { c.set(1, Page01::DeathDate, u"3/10/25"_s); },
        Severity::Must, u"1:0:8", u"the general information sheet gives \"Date of death of the decedent\" as 03/10/2025"},
    {"born after the death", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { setKin(c, KinColumn::BirthDate, 1, u"06/01/2025"_s); },
        [](CalcCase &c) { setKin(c, KinColumn::BirthDate, 1, u"04/05/1990"_s); },
        Severity::Check, u"worksheet:Kin:1:4", u"Cal Doe was born on 06/01/2025, after the death on 03/10/2025"},
    {"appointed in the future", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::AppointmentDate, u"04/01/2026"_s); },
        [](CalcCase &c) { c.set(1, Page01::AppointmentDate, u"04/01/2025"_s); },
        Severity::Must, u"1:0:9", u"is 04/01/2026, a day still to come"},
    {"percentage in words", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.set(1, Page01::FeePercentage, u"one quarter"_s); },
        [](CalcCase &c) { c.set(1, Page01::FeePercentage, u"0.25"_s); },
        Severity::Must, u"1:0:20", u"\"one quarter\" is not a percentage"},
    {"share in words", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { setKin(c, KinColumn::Amount, 1, u"ten thousand"_s); },
        [](CalcCase &c) { setKin(c, KinColumn::Amount, 1, u"$10,000.00"_s); },
        Severity::Must, u"worksheet:Kin:1:12", u"The kin worksheet, row 2, amount: \"ten thousand\" is not an amount"},
    {"overridden judge", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c) { c.overrideAnswer(2, Page02::ProbateJudge, u"Other Judge"_s); },
        [](CalcCase &c) { c.cancelOverride(2, Page02::ProbateJudge); },
        Severity::Note, u"2:0:66", u"\"Other Judge\" where the calculation gives \"Ruth A. Bell\""},
    {"entry leaves out a next of kin", BuildWrongfulDeathCase, u"14_2",
        [](CalcCase &c) { c.unmark(1, KinColumn::Form14_2); },
        [](CalcCase &c) { setKin(c, KinColumn::Form14_2, 1, kX); },
        Severity::Must, u"worksheet:Kin:1:8", u"add up to 60,000.00, but the allocation to the wrongful death claim is 70,000.00; Cal Doe is not listed on it"},
    {"waiver of a stranger", BuildWrongfulDeathCase, u"14_1",
        [](CalcCase &c) { c.addKin(u"Dee Friend"_s, {KinColumn::Form14_1}); },
        [](CalcCase &c) { c.unmark(2, KinColumn::Form14_1); },
        Severity::Must, u"worksheet:Kin:2:7", u"Dee Friend is marked to sign the waiver (form 14.1) but is not a next of kin"},
    {"report pays more than its balance", BuildWrongfulDeathCase, u"14_3",
        [](CalcCase &c) { c.check(6, Page06::MedicalExpensesPaid); c.set(6, Page06::MedicalExpenses, u"1,000.00"_s); },
        [](CalcCase &c) { c.set(6, Page06::MedicalExpensesPaid, {}); },
        Severity::Must, u"6:0:31", u"69,000.00 of it after the hospital, medical and lien payments it ticks"},
    {"fee application without time", BuildWrongfulDeathCase, u"ApplAttyFees",
        [](CalcCase &c) { setTime(c, TimeColumn::Hours, {}); },
        [](CalcCase &c) { setTime(c, TimeColumn::Hours, u"2.00"_s); },
        Severity::Must, u"22:0:8", u"asks for 0.00"},
    {"hours without a rate", BuildWrongfulDeathCase, u"ApplAttyFees",
        [](CalcCase &c) { setTime(c, TimeColumn::HourlyRate, {}); },
        [](CalcCase &c) { setTime(c, TimeColumn::HourlyRate, u"$200.00"_s); },
        Severity::Check, u"worksheet:Time:0:3", u"has 2.00 hours but no hourly rate"},
    {"fee in figures, not in words", BuildWrongfulDeathCase, u"JEAttyFees",
        [](CalcCase &c) { c.overrideAnswer(23, Page23::Fee, u"300.00"_s); },
        [](CalcCase &c) { c.cancelOverride(23, Page23::Fee); },
        Severity::Must, u"23:0:9", u"allows 300.00 in figures but \"Four Hundred Dollars and No Cents\" in words"},
    {"fee outside the retainer", BuildWrongfulDeathCase, u"Retainer",
        [](CalcCase &c) { for (int fee : {Page15::FeeBeforeSuit, Page15::FeeAfterSuit, Page15::FeeAfterAppeal}) c.set(15, fee, u"0.4"_s); },
        [](CalcCase &c) { for (int fee : {Page15::FeeBeforeSuit, Page15::FeeAfterSuit, Page15::FeeAfterAppeal}) c.set(15, fee, u"0.25"_s); },
        Severity::Check, u"15:0:11", u"are 25.000% of the settlement of 100,000.00; the retainer agreement provides for 40.000%"},
    {"guardian dispensed above the limit", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.grids().ASchedList.setCell(AccountingColumn::Amount, 0, u"40,000.00"_s); },
        [](CalcCase &c) { c.set(9, Page09::GuardianDispensed, {}); },
        Severity::Must, u"9:0:9", u"dispense with a guardian, but the minor's net proceeds of 33,000.00 exceed $25,000.00"},
    {"no guardian above the limit", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.grids().ASchedList.setCell(AccountingColumn::Amount, 0, u"32,000.01"_s); c.set(9, Page09::GuardianDispensed, {}); },
        [](CalcCase &c) { c.setG(Page00::EstateGuardian, u"Dan Roe"_s); },
        Severity::Must, u"0:0:10", u"net proceeds of 25,000.01 exceed $25,000.00"},
    {"minor of full age", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.setG(Page00::WardBirthDate, u"05/01/2007"_s); },
        [](CalcCase &c) { c.setG(Page00::WardBirthDate, u"05/02/2007"_s); c.setG(Page00::MinorAge, u"17"_s); },
        Severity::Must, u"0:0:6", u"the minor is 18 on the date of the application"},
    {"minor's age", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.setG(Page00::MinorAge, u"10"_s); },
        [](CalcCase &c) { c.setG(Page00::MinorAge, u"9"_s); },
        Severity::Check, u"0:0:13", u"The minor's age is given as 10"},
    {"loss of service not ticked", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.addAccounting(u"Parents' claim"_s, {}, u"Loss of Service"_s, u"1,000.00"_s); },
        [](CalcCase &c) { c.check(9, Page09::LossOfServiceSettled); },
        Severity::Must, u"9:0:1", u"also pays loss of services of 1,000.00, which it does not tick"},
    {"net held no way", BuildMinorCase, u"22_0",
        [](CalcCase &c) { c.set(9, Page09::Deposited, {}); },
        [](CalcCase &c) { c.check(9, Page09::Deposited); },
        Severity::Must, u"9:0:10", u"does not say how the net proceeds are to be held"},
    {"deposit short of the net", BuildMinorCase, u"22_3",
        [](CalcCase &c) { c.set(12, Page12::AmountDeposited, u"12,999.99"_s); },
        [](CalcCase &c) { c.set(12, Page12::AmountDeposited, u"$13,000.00"_s); },
        Severity::Must, u"12:0:8", u"add up to 12,999.99, but form 22.4 reports 13,000.00 deposited"},
    {"report distributes nothing", BuildMinorCase, u"22_4",
        [](CalcCase &c) { c.set(13, Page13::Deposited, {}); },
        [](CalcCase &c) { c.check(13, Page13::Deposited); },
        Severity::Must, u"13:0:32", u"leaves 13,000.00 of the net proceeds of 13,000.00 undistributed"},
    {"deduction the ward's form has no line for", BuildAdultWardCase, u"22_5",
        [](CalcCase &c) { c.addAccounting(u"Loss of services"_s, {}, u"Loss of Service"_s, u"1,000.00"_s); },
        [](CalcCase &c) { c.grids().ASchedList.setCell(AccountingColumn::MinorsCategory, 2, {}); },
        Severity::Must, u"34:0:8", u"deducts loss of services of 1,000.00, for which it has no line"},
};
// clang-format on

bool says(const QList<Finding> &findings, const QString &place, const QString &part)
{
    // True only when one finding has exactly this place text and also contains part. The same
    // words at another place, or another sentence at this place, do not count.
    return std::any_of(findings.cbegin(), findings.cend(), [&](const Finding &finding) {
        return finding.place.text() == place && finding.sentence.contains(part);
    });
}

// Returns a pointer into findings, so it is valid only while that list lives. Callers dereference
// it without a check, after says() or a count has shown a finding exists at the place.
const Finding *at(const QList<Finding> &findings, const QString &place)
{
    for (const Finding &finding : findings) {
        // With several findings at one place, the first in the list's order is returned.
        if (finding.place.text() == place)
            return &finding;
    }
    // Reached when no finding has this place.
    return nullptr;
}

// Keeps the order of papers, so comparing the comma-joined result also checks the order
// PapersInUse returns.
QStringList paperNames(const QList<const PrintBox *> &papers)
{
    QStringList names;
    for (const PrintBox *paper : papers)
        names.append(PaperName(*paper));
    return names;
}

} // namespace

// Each slot builds its own CalcCase, so no state passes between rows or tests.
class TestReview : public QObject
{
    Q_OBJECT

private slots:
    // The small cases the rules break are clean for their papers, so each finding below is the
    // rule's.
    void smallCasesAreClean_data()
    {
        // Index into the builds array below: 0 wrongful death, 1 minor, 2 adult ward.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("papers");
        // Every paper of the kind is reviewed, worksheets included, so a finding from any rule on
        // any of them fails the row.
        QTest::newRow("wrongful death")
            << 0
            << QStringList {u"14_0"_s, u"14_01"_s, u"14_1"_s, u"14_2"_s, u"14_3"_s, u"14_4"_s,
                   u"ApplAttyFees"_s, u"JEAttyFees"_s, u"Retainer"_s, u"KinWk"_s, u"AccountingWk"_s,
                   u"TimeWk"_s};
        QTest::newRow("minor") << 1
                               << QStringList {u"22_0"_s, u"22_01"_s, u"22_2"_s, u"22_3"_s,
                                      u"22_4"_s, u"AccountingWk"_s};
        QTest::newRow("adult ward")
            << 2 << QStringList {u"22_5"_s, u"22_6"_s, u"22_7"_s, u"AccountingWk"_s};
    }

    void smallCasesAreClean()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, papers);
        CalcCase c;
        // Same order as the kind column: the row's int picks the builder.
        const Change builds[] = {BuildWrongfulDeathCase, BuildMinorCase, BuildAdultWardCase};
        builds[kind](c);
        const QList<Finding> findings = ReviewOf(c, papers);
        // An empty review here is what lets each rule row below credit its finding to its break
        // alone. Described lists the findings when it is not empty.
        QVERIFY2(findings.isEmpty(), qPrintable(Described(findings)));
    }

    void ruleFindsAndMendingClears_data()
    {
        QTest::addColumn<int>("rule");
        // One data row per table entry, carrying its index as int to match the column type.
        for (std::size_t rule = 0; rule < std::size(kRules); ++rule)
            QTest::newRow(kRules[rule].name) << int(rule);
    }

    void ruleFindsAndMendingClears()
    {
        QFETCH(int, rule);
        const RuleCase &r = kRules[rule];
        // A single name with no comma gives a list of one.
        const QStringList papers = QString::fromUtf16(r.papers).split(u',');
        const QString place = QString::fromUtf16(r.place);
        const QString part = QString::fromUtf16(r.says);

        CalcCase broken;
        r.build(broken);
        r.breakIt(broken);
        // Both halves use the row's paper list, so the mended review covers the same rules.
        const QList<Finding> found = ReviewOf(broken, papers);
        QVERIFY2(says(found, place, part), qPrintable(Described(found)));
        // Never null here: QVERIFY2 above returns from the test when no finding matches the place.
        const Finding *finding = at(found, place);
        // When several findings share the place, the severity compared is that of the first one.
        QCOMPARE(finding->severity, r.severity);
        // The finding must be filed under the first paper reviewed; every table row names one
        // paper.
        QCOMPARE(PaperName(*finding->paper), papers.first());

        // A fresh case rebuilt from scratch, so mend is tested against the full broken state
        // rather than against the already reviewed case.
        CalcCase mended;
        r.build(mended);
        r.breakIt(mended);
        r.mend(mended);
        const QList<Finding> after = ReviewOf(mended, papers);
        // Described(after) shows what is left when the fragment survives.
        QVERIFY2(!says(after, place, part), qPrintable(Described(after)));
    }

    // A line that a paper prints only with its box is needed only while the box is ticked.
    void blanksFollowTicks_data()
    {
        // 0 builds the wrongful death case; any other value builds the minor case (see the ternary
        // below).
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("boxPage");
        // The tick box, given by page and answer, that decides whether the paper prints the blank
        // line.
        QTest::addColumn<int>("box");
        // The blanked answer as page:copy:answer. It can sit on another page than its box:
        // "8:0:13" is page 8, while its box is on page 11.
        QTest::addColumn<QString>("blank");
        QTest::newRow("lien holder of a lien paid")
            << 0 << u"14_0"_s << 1 << Page01::SubrogationPaid << u"1:0:34"_s;
        QTest::newRow("time for the report, emptied unticked")
            << 0 << u"14_2"_s << 5 << Page05::ReportTimeSet << u"5:0:4"_s;
        QTest::newRow("mother on the entry, from the application's front")
            << 1 << u"22_2"_s << 11 << Page11::DeliveredToParents << u"8:0:13"_s;
        QTest::newRow("institution named on the report")
            << 1 << u"22_4"_s << 13 << Page13::Deposited << u"8:0:18"_s;
    }

    void blanksFollowTicks()
    {
        QFETCH(int, kind);
        QFETCH(QString, paper);
        QFETCH(int, boxPage);
        QFETCH(int, box);
        QFETCH(QString, blank);
        // Both states are built from fresh cases, so the ticked run leaves nothing for the
        // unticked one.
        for (const bool ticked : {true, false}) {
            CalcCase c;
            (kind == 0 ? BuildWrongfulDeathCase : BuildMinorCase)(c);
            // For "8:0:13", at(0) is page 8 and at(2) answer 13. The copy part at(1) is not used,
            // and set() is called without a copy argument.
            const QStringList place = blank.split(u':');
            c.set(place.at(0).toInt(), place.at(2).toInt(), {});
            // The box is set after the blank, so the tick alone decides whether the line is
            // needed.
            c.set(boxPage, box, ticked ? kX : QString());
            const QList<Finding> found = ReviewOf(c, {paper});
            // A blank finding is expected exactly when the box is ticked, and none when it is
            // clear.
            QVERIFY2(says(found, blank, u"a blank for"_s) == ticked, qPrintable(Described(found)));
        }
    }

    // A blank of the general information is mended in one place: one finding, for the first
    // paper under review, naming every paper that would print it.
    void blankOfGeneralInformationIsOneFinding()
    {
        // Page 0 holds the general information shared by the papers reviewed below.
        CalcCase c;
        BuildWrongfulDeathCase(c);
        c.setG(Page00::AttorneyRegistration, {});
        const QList<Finding> found = ReviewOf(c, {u"14_3"_s, u"14_0"_s, u"ApplAttyFees"_s});
        // Counts findings at the place whatever paper they are filed under, so a second copy of
        // the blank under another paper would make the count 2.
        const qsizetype blanks = std::count_if(found.cbegin(), found.cend(),
            [](const Finding &finding) { return finding.place.text() == u"0:0:18"; });
        QCOMPARE(blanks, 1);
        const Finding *finding = at(found, u"0:0:18"_s);
        // The finding is expected under 14_0, and the sentence names form 14.0 before form 14.3,
        // although 14_3 is passed first.
        QCOMPARE(PaperName(*finding->paper), u"14_0"_s);
        QCOMPARE(finding->sentence,
            u"Form 14.0, form 14.3 and the application for attorney fees print a blank for "
            u"\"Attorney's Supreme Court registration number\"."_s);
    }

    // A paper of several copies names the copy that lacks an answer.
    void blankOfALaterCopyNamesIt()
    {
        CalcCase c;
        BuildMinorCase(c);
        // Two copies of form 22.3; the trailing argument of the page 12 calls below picks the
        // copy, 0 or 1.
        c.store().NoOfForm22_3() = 2;
        FillNeededAnswers(c, 12, 1);
        // 3,000.00 in copy 1 and 10,000.00 in copy 2 add up to 13,000.00. That is the amount the
        // "deposit short of the net" row needs, so the only finding left is the blank institution
        // name.
        c.set(12, Page12::AmountDeposited, u"3,000.00"_s, 0);
        c.set(12, Page12::AmountDeposited, u"10,000.00"_s, 1);
        c.set(12, Page12::InstitutionName, {}, 1);
        const QList<Finding> found = ReviewOf(c, {u"22_3"_s});
        // One tab-separated line per finding: severity, paper, place, sentence. Place 12:1:5 is
        // copy index 1, which the sentence calls copy 2.
        QCOMPARE(Described(found),
            u"must\t22_3\t12:1:5\tForm 22.3, copy 2, prints a blank for \"Name of the financial "
            u"institution\"."_s);
    }

    // The review never changes the case it reads.
    void reviewOnlyReads()
    {
        CalcCase c;
        BuildWrongfulDeathCase(c);
        c.set(1, Page01::FuneralExpensesPaid, {});
        c.overrideAnswer(1, Page01::TotalSettlement, u"1.00"_s);
        // Calculated first, so the review reads a case whose stored answers are already worked
        // out.
        c.calculate();
        const StoreSnapshot before = TakeSnapshot(c.store());
        // Copied apart from the store snapshot so the kin worksheet's cells are compared as well.
        const WorksheetGrid kin = c.grids().KSchedList;
        // Non-empty findings show the review really ran its rules on this case. The funeral
        // expenses left unticked and the overridden settlement each match a rule in the table.
        QVERIFY(!Review(c.store(), PapersInUse(c.store()), kReviewDay).isEmpty());
        // An empty string from FirstDifference means the snapshots before and after agree.
        QCOMPARE(FirstDifference(before, TakeSnapshot(c.store())), QString());
        QVERIFY(kin == c.grids().KSchedList);
    }

    // An override without a calculation since (a case just read) still says it is one.
    void overrideBeforeAnyCalculation()
    {
        CalcCase c;
        BuildWrongfulDeathCase(c);
        // No calculate() follows, so the review has to recognise the override from the store as it
        // stands.
        c.overrideAnswer(1, Page01::TotalSettlement, u"1.00"_s);
        const QList<Finding> found = Review(c.store(), Papers({u"14_0"_s}), kReviewDay);
        QVERIFY2(
            says(found, u"1:0:5"_s, u"\"Total settlement\" is overridden: it stays \"1.00\""_s),
            qPrintable(Described(found)));
    }

    // The papers each example case uses are those of its kind of case, which the main job
    // prints for it.
    void papersInUseOfTheExamples_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("kind");
        QTest::newRow("wrongful death") << u"wrongful-death"_s << u"wrongful-death"_s;
        QTest::newRow("minor") << u"minor-settlement"_s << u"minors-claim"_s;
        QTest::newRow("adult ward") << u"adult-ward-settlement"_s << u"adult-wards-claim"_s;
    }

    void papersInUseOfTheExamples()
    {
        QFETCH(QString, example);
        QFETCH(QString, kind);
        // Resolves the kind's name to its papers. An empty unknown list means the name was
        // recognised.
        const NamedPapers filed = PapersNamed({kind});
        QVERIFY(filed.unknown.isEmpty());
        const QString papers = paperNames(filed.papers).join(u',');
        CalcCase c;
        // TOLVANE5_BIN_DIR is a build-time macro; the example files are read from its examples
        // folder.
        const QString path = QStringLiteral(TOLVANE5_BIN_DIR "/examples/") + example + u".tl5"_s;
        // The read flag reports whether the file could be read into the store; the test stops when
        // it is false.
        QVERIFY(OpenClientFile(path, c.store()).read);
        c.calculate();
        // Joined in order, so the papers in use must match the kind's papers and their order
        // alike.
        QCOMPARE(paperNames(PapersInUse(c.store())).join(u','), papers);
    }

    // A small case uses only the papers it fills.
    void papersInUseFollowTheCase()
    {
        CalcCase c;
        BuildMinorCase(c);
        // Calculated before asking, so the papers in use reflect filled-in answers.
        c.calculate();
        const QStringList used = paperNames(PapersInUse(c.store()));
        QVERIFY(used.contains(u"22_0"_s));
        QVERIFY(used.contains(u"22_3"_s));
        QVERIFY(!used.contains(u"14_0"_s));
        QVERIFY(!used.contains(u"KinWk"_s));
        // Only the copy count changes and nothing is recalculated; with no copies, 22_3 drops out
        // of the papers in use.
        c.store().NoOfForm22_3() = 0;
        QVERIFY(!paperNames(PapersInUse(c.store())).contains(u"22_3"_s));
    }

    void placesAsTheCommandLinePrintsThem()
    {
        const PrintBox *kinWorksheet = FindPrintBox(u"KinWk"_s);
        // The paper and the place are written as given even when they do not belong together, as
        // KinWk with an accounting cell shows. The severity is written in lower case.
        QCOMPARE(FindingLine({Severity::Check, kinWorksheet,
                     FindingPlace::cell(WorksheetKind::Accounting, 3, 2), u"Look."_s}),
            u"check\tKinWk\tworksheet:Accounting:3:2\tLook."_s);
        // An answer place prints page:copy:answer, here page 12, copy index 1, answer 8.
        QCOMPARE(FindingLine({Severity::Note, FindPrintBox(u"22_3"_s),
                     FindingPlace::answer(12, 1, 8), u"Look."_s}),
            u"note\t22_3\t12:1:8\tLook."_s);
    }
};

QTEST_GUILESS_MAIN(TestReview)
#include "test_review.moc"
