/*
 * Tests how CalcCase copies general information, settlement figures, kin lists, expense schedules
 * and time entries into the numbered pages and their copies. Each test fills a CalcCase, runs
 * calculate() one or more times, and reads answers back with text(page, index, copy). The helpers
 * produce distinct, predictable text for every source, so each answer can be traced to where it
 * came from. They also provide a small "page/copy/index=text" expectation format, which parseCheck
 * reads and mismatches evaluates. Many tests override an answer before calculating, to show which
 * answers keep the user's text (guarded) and which are rewritten at every run.
 */
#include "answers/answernames.h"
#include "calccase.h"
#include "errorrecorder.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Used as the override text, so a comparison against it shows whether an answer kept the user's
// entry or was calculated again.
const QString kByHand = u"typed by hand"_s;

// Gives each general-information index its own text, for example general(3) is "gen 3 é". The
// accented letter lets the upper-cased caption show that letters outside a to z are left as they
// are.
QString general(int index)
{
    return u"gen %1 é"_s.arg(index);
}
// Upper case of a to z only: the caption of every form.
QString upperGeneral(int index)
{
    return u"GEN %1 é"_s.arg(index);
}
// The text expected in applicant and filer answers: the two client names joined by " | ".
// clientNamesWithoutSecondClient shows that only the first name is written when the second is
// empty.
QString clientNames()
{
    return general(Page00::ClientName) + u" | "_s + general(Page00::SecondClientName);
}

// Indices 0 to 24 inclusive, 25 answers, each set to its own general(i). Tests that read a general
// index above 24 would see whatever CalcCase defaults to.
void fillGeneral(CalcCase &c)
{
    for (int i = 0; i <= 24; ++i)
        c.setG(i, general(i));
}

// The figures of one settlement, chosen so that every total differs from every other.
//   wrongful death: settlement 100,000.00; suit 2,000.00; attorney 30,000.00; funeral 5,000.00;
//   fiduciary 1,000.00; hospital 3,000.00; subrogation 500.00; net 58,500.00;
//   allocated to the kin 40,000.00 and to the survival claim 10,000.00.
//   minor or ward: settlement 50,000.00; medical 5,000.00; suit 500.00; attorney 16,500.00;
//   loss of service 1,000.00; other 250.00; net 26,750.00.
void addFigures(CalcCase &c)
{
    // Each row is {wrongful-death category, minor or ward category, amount}. An empty column keeps
    // the item out of that family of forms, so the two families get separate totals.
    const QList<QStringList> rows = {
        {u"Gross Settlement"_s, QString(), u"100,000.00"_s},
        {u"Suit Expenses"_s, QString(), u"2,000.00"_s},
        {u"Attorney Fees"_s, QString(), u"30,000.00"_s},
        {u"Funeral/Burial Exps"_s, QString(), u"5,000.00"_s},
        {u"Fiduciary Fees"_s, QString(), u"1,000.00"_s},
        {u"Hosp/Med Exps"_s, QString(), u"3,000.00"_s},
        {u"Subrogation"_s, QString(), u"500.00"_s},
        {QString(), u"Settlement Offer"_s, u"50,000.00"_s},
        {QString(), u"Medical Expenses"_s, u"5,000.00"_s},
        {QString(), u"Suit Expenses"_s, u"500.00"_s},
        {QString(), u"Attorney Fees"_s, u"16,500.00"_s},
        {QString(), u"Loss of Service"_s, u"1,000.00"_s},
        {QString(), u"Other Expenses"_s, u"250.00"_s},
    };
    // Every row shares the description "Item". Only the category columns and the amount tell the
    // rows apart.
    for (const QStringList &row : rows)
        c.addAccounting(u"Item"_s, row.at(0), row.at(1), row.at(2));
    // The allocations land beside the wrongful-death net on page 1 (answers 23 and 24) and page 4
    // (answers 15 and 16) in checkAndAmountPairs, and as 40,000.00 and 10,000.00 on page 6 in
    // form14_3Front.
    c.addKin(u"Widow"_s, {KinColumn::Form14_0Kin}, u"40,000.00"_s);
    c.addKin(u"Estate"_s, {KinColumn::Form14_0Survivor}, u"10,000.00"_s);
}

// Gives each user answer traceable text, for example userAnswer(8, 13) is "page 8 answer 13". A
// later page that shows this text has repeated page 8's answer 13.
QString userAnswer(int page, int index)
{
    return u"page %1 answer %2"_s.arg(page).arg(index);
}

// General information, figures, and the answers of the minors' application that later pages
// repeat, with the boxes that make page 9 repeat them.
void standardCase(CalcCase &c)
{
    fillGeneral(c);
    addFigures(c);
    // These are the page 8 answers that guardedX in checkAndAmountPairs_data expects to find on
    // pages 9 and 13.
    for (const int index : {10, 13, 15, 16, 18})
        c.set(8, index, userAnswer(8, index));
    c.check(9, Page09::DeliveredToParents);
    c.check(9, Page09::Deposited);
}

// One parsed expectation. The range first to last is inclusive, and the two are equal when the
// expectation names a single answer.
struct AnswerCheck
{
    int page;
    int copy;
    int first;
    int last;
    QString text;
};

// "page/copy/index=text", or "page/copy/first-last=text" for a range of answers.
AnswerCheck parseCheck(const QString &expectation)
{
    // The place is the text before the first '='. Because section(u'=', 1) runs to the end of the
    // string, expected text may itself contain '='.
    const QString place = expectation.section(u'=', 0, 0);
    const QString answers = place.section(u'/', 2, 2);
    // For example "18/0/12-113=" gives page 18, copy 0, first 12 and text empty; last is then set
    // to 113. A missing or non-numeric part reads as 0 through toInt().
    AnswerCheck check {place.section(u'/', 0, 0).toInt(), place.section(u'/', 1, 1).toInt(),
        answers.section(u'-', 0, 0).toInt(), 0, expectation.section(u'=', 1)};
    // Without a '-', the range is the single answer named.
    check.last = answers.contains(u'-') ? answers.section(u'-', 1, 1).toInt() : check.first;
    return check;
}

// Collects every failing answer into one string instead of stopping at the first. QCOMPARE against
// an empty QString then prints all of them at once.
QString mismatches(CalcCase &c, const QStringList &checks)
{
    QString found;
    for (const QString &expectation : checks) {
        const AnswerCheck check = parseCheck(expectation);
        // Every index in the range must hold the same text, which is how a range such as
        // "2/0/8-13=" asserts that a block of answers is empty.
        for (int index = check.first; index <= check.last; ++index) {
            const QString actual = c.text(check.page, index, check.copy);
            if (actual != check.text)
                found += u"P%1/%2[%3] is \"%4\", not \"%5\"; "_s.arg(check.page)
                             .arg(check.copy)
                             .arg(index)
                             .arg(actual, check.text);
        }
    }
    return found;
}

} // namespace

// Each private slot is a Qt Test function run by QTEST_GUILESS_MAIN. A slot with a matching _data
// slot runs once for every row that the _data slot adds.
class TestCalcPages : public QObject
{
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void generalInformationCopies_data();
    void generalInformationCopies();
    void clientNamesWithoutSecondClient();
    void checkAndAmountPairs_data();
    void checkAndAmountPairs();
    void personLists_data();
    void personLists();
    void personListsSkipUnmarkedRows();
    void waiverNamesAreGuarded_data();
    void waiverNamesAreGuarded();
    void otherPersonAnswersAreNotGuarded();
    void form14_0BackMarks();
    void form14_3Front();
    void form14_3ContinuationWording_data();
    void form14_3ContinuationWording();
    void form14_2BackFindings();
    void settlementApplicationFronts_data();
    void settlementApplicationFronts();
    void laterFormsRepeatTheApplicationInTheSameRun();
    void minorsEntryWithoutNetProceeds();
    void wardsEntryWithoutNetProceeds();
    void minorsReport();
    void minorsReportBadOverride();
    void wardsReport();
    void schedulesSpreadLinesOverSheets();
    void scheduleBoundary_data();
    void scheduleBoundary();
    void scheduleRowsAndEmptyDescription();
    void scheduleWidths();
    void retainerWording_data();
    void retainerWording();
    void attorneyFees();
    void attorneyFeeEntryOverrides();
    void confidentialInformationCopies();
    void form15_7Copies();
};

// Lists every page and copy that carries the caption block, with copy 0 for each page. The four
// named rows need a second copy, which captions() creates before calculating.
void TestCalcPages::captions_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    for (const int page :
        {1, 3, 4, 6, 8, 10, 11, 12, 13, 14, 17, 18, 19, 22, 23, 24, 25, 26, 27, 32, 33, 35, 36})
        QTest::addRow("page %d", page) << page << 0;
    QTest::newRow("14.2 continuation") << 4 << 1;
    QTest::newRow("14.3 continuation") << 6 << 1;
    QTest::newRow("second 22.3") << 12 << 1;
    QTest::newRow("second confidential sheet") << 32 << 1;
}

void TestCalcPages::captions()
{
    QFETCH(int, page);
    QFETCH(int, copy);

    CalcCase c;
    fillGeneral(c);
    // Eight persons overflow the five-person front of form 14.2 (page 4) and the seven-person
    // front of form 14.3 (page 6). That creates copy 1 of those pages. The counts set just below
    // give pages 12 and 32 a second copy.
    c.addPersons(8,
        {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor, KinColumn::Form14_1,
            KinColumn::Form14_2, KinColumn::Form14_3, KinColumn::Form22_1});
    c.store().NoOfForm15_7() = 2;
    c.store().NoOfForm22_3() = 2;
    c.store().NoOfCPID() = 2;
    // Caption writes are never guarded.
    c.overrideAnswer(page, Caption::CourtCounty, kByHand, copy);
    c.calculate();
    // The caption copies the general answer upper-cased, so court county reads "GEN n é" even
    // though kByHand was overridden on this very answer.
    QCOMPARE(c.text(page, Caption::CourtCounty, copy), upperGeneral(Page00::CourtCounty));
    QCOMPARE(c.text(page, Caption::CaseNumber, copy), upperGeneral(Page00::CaseNumber));
    QCOMPARE(c.text(page, Caption::CaptionName, copy), upperGeneral(Page00::CaptionName));
    QCOMPARE(c.text(page, Caption::CaptionMatter, copy), upperGeneral(Page00::CaptionMatter));
}

// Each row names a page answer, the general answer it is built from, and whether an override on it
// survives calculate().
void TestCalcPages::generalInformationCopies_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("guarded");

    struct Row
    {
        int page;
        int index;
        QString expected;
        bool guarded;
    };
    // The ward address joins street and city with ", ". Pages 8 and 33 expect the same text.
    const QString ward = general(Page00::WardStreet) + u", "_s + general(Page00::WardCity);
    const Row rows[] = {
        {2, Page02::MatterHeading, general(Page00::CaptionMatter), false},
        {2, Page02::AttorneyName, general(Page00::AttorneyName), false},
        {2, Page02::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {2, Page02::Applicants, clientNames(), false},
        {2, Page02::ProbateJudge, general(Page00::ProbateJudge), true},
        {5, Page05::MatterHeading, general(Page00::CaptionMatter), false},
        {5, Page05::AttorneyName, general(Page00::AttorneyName), false},
        {5, Page05::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {5, Page05::ProbateJudge, general(Page00::ProbateJudge), true},
        {6, Page06::FiduciaryFeesPayee, general(Page00::ClientName), false},
        {6, Page06::LitigationExpensesPayee, general(Page00::AttorneyName), true},
        {6, Page06::AttorneyFeesPayee, general(Page00::AttorneyName), true},
        {6, Page06::AttorneyName, general(Page00::AttorneyName), false},
        {6, Page06::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {6, Page06::Fiduciaries, clientNames(), false},
        {7, Page07::MatterHeading, general(Page00::CaptionMatter), false},
        {7, Page07::AttorneyRegistration, general(Page00::AttorneyRegistration), true},
        {7, Page07::ProbateJudge, general(Page00::ProbateJudge), true},
        {8, Page08::WardName, general(Page00::WardName), false},
        {8, Page08::MinorAge, general(Page00::MinorAge), false},
        {8, Page08::WardAddress, ward, false},
        {8, Page08::WardBirthDate, general(Page00::WardBirthDate), false},
        {9, Page09::MatterHeading, upperGeneral(Page00::CaptionMatter), false},
        {9, Page09::AttorneyName, general(Page00::AttorneyName), false},
        {9, Page09::AttorneyStreet, general(Page00::AttorneyStreet), false},
        {9, Page09::AttorneyCity, general(Page00::AttorneyCity), false},
        {9, Page09::AttorneyPhone, general(Page00::AttorneyPhone), false},
        {9, Page09::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {9, Page09::Applicants, clientNames(), false},
        {9, Page09::ApplicantStreet, general(Page00::ClientStreet), false},
        {9, Page09::ApplicantCity, general(Page00::ClientCity), false},
        {9, Page09::ApplicantPhone, general(Page00::ClientPhone), false},
        {9, Page09::ProbateJudge, general(Page00::ProbateJudge), true},
        {11, Page11::ProbateJudge, general(Page00::ProbateJudge), true},
        {13, Page13::MedicalExpensesPayee, general(Page00::AttorneyName), true},
        {13, Page13::LitigationExpensesPayee, general(Page00::AttorneyName), true},
        {13, Page13::AttorneyName, general(Page00::AttorneyName), false},
        {13, Page13::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {13, Page13::Applicants, clientNames(), false},
        {13, Page13::ProbateJudge, general(Page00::ProbateJudge), true},
        {15, Page15::AttorneyName, general(Page00::AttorneyName), false},
        {16, Page16::AttorneyName, general(Page00::AttorneyName), false},
        {16, Page16::SigningClient, general(Page00::ClientName), true},
        {16, Page16::SecondSigningClient, general(Page00::SecondClientName), true},
        {22, Page22::ApplyingAttorney, general(Page00::AttorneyName), false},
        {22, Page22::AttorneyName, general(Page00::AttorneyName), false},
        {22, Page22::AttorneyStreet, general(Page00::AttorneyStreet), false},
        {22, Page22::AttorneyCity, general(Page00::AttorneyCity), false},
        {22, Page22::AttorneyPhone, general(Page00::AttorneyPhone), false},
        {22, Page22::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {23, Page23::AttorneyName, general(Page00::AttorneyName), false},
        {23, Page23::ProbateJudge, upperGeneral(Page00::ProbateJudge), true},
        {24, Page24::ProbateJudge, upperGeneral(Page00::ProbateJudge), true},
        {25, Page25::ProbateJudge, upperGeneral(Page00::ProbateJudge), true},
        {26, Page26::ProbateJudge, upperGeneral(Page00::ProbateJudge), true},
        {27, Page27::Applicants, clientNames(), false},
        {27, Page27::ProbateJudge, general(Page00::ProbateJudge), true},
        {32, Page32::Filer, clientNames(), true},
        {33, Page33::WardName, general(Page00::WardName), false},
        {33, Page33::WardAddress, ward, false},
        {33, Page33::WardBirthDate, general(Page00::WardBirthDate), false},
        {34, Page34::MatterHeading, upperGeneral(Page00::CaptionMatter), false},
        {34, Page34::AttorneyName, general(Page00::AttorneyName), false},
        {34, Page34::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {34, Page34::Applicants, clientNames(), false},
        {34, Page34::ApplicantStreet, general(Page00::ClientStreet), false},
        {34, Page34::ApplicantPhone, general(Page00::ClientPhone), false},
        {34, Page34::ProbateJudge, general(Page00::ProbateJudge), true},
        {35, Page35::ProbateJudge, general(Page00::ProbateJudge), true},
        {36, Page36::MedicalExpensesPayee, general(Page00::AttorneyName), true},
        {36, Page36::LitigationExpensesPayee, general(Page00::AttorneyName), true},
        {36, Page36::AttorneyName, general(Page00::AttorneyName), false},
        {36, Page36::AttorneyRegistration, general(Page00::AttorneyRegistration), false},
        {36, Page36::Applicants, clientNames(), false},
        {36, Page36::ProbateJudge, general(Page00::ProbateJudge), true},
    };
    for (const Row &row : rows)
        QTest::addRow("P%d[%d]", row.page, row.index)
            << row.page << row.index << row.expected << row.guarded;
}

void TestCalcPages::generalInformationCopies()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(bool, guarded);

    CalcCase c;
    fillGeneral(c);
    // Page 27 copies follow NoOfForm15_7 and page 32 copies follow NoOfCPID. form15_7Copies shows
    // that a copy beyond the count reads empty, so at least one copy is needed here.
    c.store().NoOfForm15_7() = 1;
    c.store().NoOfCPID() = 1;
    c.calculate();
    QCOMPARE(c.text(page, index), expected);

    // Copied unchanged, blanks and all.
    c.setG(Page00::AttorneyName, u"  Nathaniel R. Pryce  "_s);
    c.calculate();
    // Only rows that copy the attorney name as typed are checked again. Upper-cased rows would not
    // match the padded text.
    if (expected == general(Page00::AttorneyName))
        QCOMPARE(c.text(page, index), u"  Nathaniel R. Pryce  "_s);

    // Restores the attorney name so that expected is again the calculated value for the override
    // checks that follow.
    c.setG(Page00::AttorneyName, general(Page00::AttorneyName));
    c.overrideAnswer(page, index, kByHand);
    // Two runs: a guarded answer must keep the override at every run, and an unguarded one must be
    // rewritten at every run.
    c.calculate();
    QCOMPARE(c.text(page, index), guarded ? kByHand : expected);
    c.calculate();
    QCOMPARE(c.text(page, index), guarded ? kByHand : expected);
    // The first run after the override is cancelled calculates the answer again.
    c.cancelOverride(page, index);
    c.calculate();
    QCOMPARE(c.text(page, index), expected);
}

void TestCalcPages::clientNamesWithoutSecondClient()
{
    CalcCase c;
    fillGeneral(c);
    c.setG(Page00::SecondClientName, QString());
    c.store().NoOfForm15_7() = 1;
    c.store().NoOfCPID() = 1;
    c.calculate();
    // Every answer that lists the applicants or filer. With the second client empty, each must
    // hold the first client's name alone, with no " | ".
    const QList<std::pair<int, int>> places = {{2, Page02::Applicants}, {6, Page06::Fiduciaries},
        {9, Page09::Applicants}, {13, Page13::Applicants}, {27, Page27::Applicants},
        {32, Page32::Filer}, {34, Page34::Applicants}, {36, Page36::Applicants}};
    for (const auto &[page, index] : places)
        QVERIFY2(c.text(page, index) == general(Page00::ClientName),
            qPrintable(u"P%1[%2]"_s.arg(page).arg(index)));
    // The second signing client follows the general answer and becomes empty, rather than keeping
    // a name from an earlier run.
    QCOMPARE(c.text(16, Page16::SecondSigningClient), QString());
}

// Each row pairs a tick box with the amounts written beside it. The amounts are written when the
// box is ticked and emptied when it is not.
void TestCalcPages::checkAndAmountPairs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("check");
    QTest::addColumn<QStringList>("amounts"); // "index=text"
    QTest::addColumn<bool>("anyText"); // the box counts as ticked when it holds any text
    QTest::addColumn<bool>("guarded");

    struct Row
    {
        int page;
        int check;
        QStringList amounts;
    };
    // Form 14.0 front and 14.2 front: wrongful-death figures, tested for "X", guarded.
    const Row wrongfulDeath[] = {
        {1, 4, {u"5=100,000.00"_s}},
        {1, 6, {u"7=100,000.00"_s}},
        {1, 10, {u"11=100,000.00"_s}},
        {1, 13, {u"14=5,000.00"_s}},
        {1, 15, {u"16=1,000.00"_s}},
        {1, 29, {u"30=3,000.00"_s}},
        {1, 31, {u"32=500.00"_s}},
        {1, 17, {u"18=30,000.00"_s, u"19=2,000.00"_s}},
        {1, 21, {u"22=58,500.00"_s, u"23=40,000.00"_s, u"24=10,000.00"_s}},
        {4, 4, {u"5=100,000.00"_s}},
        {4, 6, {u"7=5,000.00"_s}},
        {4, 8, {u"9=1,000.00"_s}},
        {4, 10, {u"11=2,000.00"_s, u"12=30,000.00"_s}},
        {4, 13, {u"14=58,500.00"_s, u"15=40,000.00"_s, u"16=10,000.00"_s}},
    };
    // Pages 1 and 4 tick only with exactly "X", and an override on their amounts survives.
    for (const Row &row : wrongfulDeath)
        QTest::addRow("P%d[%d]", row.page, row.check)
            << row.page << row.check << row.amounts << false << true;

    // The applications to settle: any text ticks the box.
    for (const int page : {8, 33}) {
        // Page 28's 5,250.00 is the minor's medical 5,000 plus other 250. Answers 30 and 31 are
        // the attorney fee and the suit expense.
        const Row fronts[] = {
            {page, 19, {u"21=50,000.00"_s}},
            {page, 22, {u"24=50,000.00"_s}},
            {page, 27, {u"28=5,250.00"_s}},
            {page, 29, {u"30=16,500.00"_s, u"31=500.00"_s}},
        };
        for (const Row &row : fronts)
            QTest::addRow("P%d[%d]", row.page, row.check)
                << row.page << row.check << row.amounts << true << true;
    }

    // On pages 9 and 13 the amounts beside a box are partly the page 8 answers seeded by
    // standardCase. 26,750.00 is the minor's net: 50,000 less 5,000, 500, 16,500, 1,000 and 250.
    const Row guardedX[] = {
        {9, 1, {u"2="_s + userAnswer(8, 15), u"3="_s + userAnswer(8, 13), u"4=1,000.00"_s}},
        {9, 7, {u"8=26,750.00"_s}},
        {9, 12,
            {u"13="_s + userAnswer(8, 13), u"14="_s + userAnswer(8, 15),
                u"15="_s + userAnswer(8, 16)}},
        {9, 16, {u"17="_s + userAnswer(8, 18)}},
        {34, 7, {u"8=26,750.00"_s}},
        {13, 17, {u"18=26,750.00"_s}},
        {13, 19, {u"20="_s + userAnswer(8, 10), u"21=26,750.00"_s}},
        {13, 22,
            {u"23="_s + userAnswer(8, 13), u"24="_s + userAnswer(8, 15),
                u"25="_s + userAnswer(8, 16), u"26=26,750.00"_s}},
        {13, 27, {u"28="_s + userAnswer(8, 18), u"29=26,750.00"_s}},
        {13, 30, {u"31=26,750.00"_s}},
        {36, 17, {u"18=26,750.00"_s}},
        {36, 19, {u"21=26,750.00"_s}},
        {36, 30, {u"31=26,750.00"_s}},
    };
    for (const Row &row : guardedX)
        QTest::addRow("P%d[%d]", row.page, row.check)
            << row.page << row.check << row.amounts << false << true;

    // The entries approving a settlement write whether or not the user overrode.
    for (const int page : {11, 35}) {
        const Row entries[] = {
            {page, 4, {u"5=50,000.00"_s}},
            {page, 6, {u"7=5,000.00"_s}},
            {page, 10, {u"11=500.00"_s, u"12=16,500.00"_s}},
        };
        for (const Row &row : entries)
            QTest::addRow("P%d[%d]", row.page, row.check)
                << row.page << row.check << row.amounts << false << false;
    }
    // Only page 11 has a loss-of-service line. Its 1,000.00 is the minor's loss of service from
    // addFigures.
    QTest::newRow("P11[13]") << 11 << 13 << QStringList {u"14=1,000.00"_s} << false << false;
}

// Runs each row through five variants. Each variant uses a fresh CalcCase, so no state carries
// over between variants.
void TestCalcPages::checkAndAmountPairs()
{
    QFETCH(int, page);
    QFETCH(int, check);
    QFETCH(QStringList, amounts);
    QFETCH(bool, anyText);
    QFETCH(bool, guarded);

    struct Variant
    {
        const char *name;
        QString box;
        bool overrideAmounts;
    };
    // An amount the user typed: the reports of distribution read their amounts back.
    const QString byHand = u"4,321.00"_s;
    // "x" ticks the box only on pages where anyText is set, so it shows the difference between an
    // exact "X" test and an any-text test.
    const Variant variants[] = {
        {"ticked", u"X"_s, false},
        {"empty", QString(), false},
        {"lower-case x", u"x"_s, false},
        {"ticked, overridden", u"X"_s, true},
        {"empty, overridden", QString(), true},
    };
    for (const Variant &variant : variants) {
        CalcCase c;
        standardCase(c);
        // The box is set as a plain answer, not an override.
        c.set(page, check, variant.box);
        for (const QString &amount : amounts) {
            const int index = amount.section(u'=', 0, 0).toInt();
            if (variant.overrideAmounts)
                c.overrideAnswer(page, index, byHand);
            else
                c.set(page, index, u"left from an earlier run"_s);
        }
        // The recorder is created before calculate(), and its codes() must stay empty: neither
        // stale text nor the typed amount may raise an error.
        ErrorRecorder recorder;
        c.calculate();
        QCOMPARE(recorder.codes(), QList<int>());

        // For example, box "x" on page 8 (anyText) counts as ticked, but on page 1 it does not, so
        // page 1 expects empty amounts.
        const bool ticked = variant.box == u"X"_s || (anyText && !variant.box.isEmpty());
        for (const QString &amount : amounts) {
            const int index = amount.section(u'=', 0, 0).toInt();
            QString expected = ticked ? amount.section(u'=', 1) : QString();
            // An override on a guarded amount survives even when the box is unticked. On the entry
            // pages 11 and 35 the calculated or empty value replaces it.
            if (variant.overrideAmounts && guarded)
                expected = byHand;
            QVERIFY2(c.text(page, index) == expected,
                qPrintable(u"%1: P%2[%3] is \"%4\", not \"%5\""_s.arg(QLatin1String(variant.name))
                               .arg(page)
                               .arg(index)
                               .arg(c.text(page, index), expected)));
            if (variant.overrideAmounts) {
                // Cancelling the override lets the next run calculate the answer again.
                c.cancelOverride(page, index);
                c.calculate();
                // With the override gone, the answer follows the box exactly as in the variants
                // without overrides.
                QCOMPARE(c.text(page, index), ticked ? amount.section(u'=', 1) : QString());
            }
        }
    }
}

// Describes each list layout by the answers it fills. On the page 2 back, answer 1 is the kin
// mark, then six answers per kin (2 to 7, 8 to 13). On continuation page 18, answer 4 is the sheet
// number and 5 the sheet count, then six answers per person from 6 to 113, 18 persons in all.
void TestCalcPages::personLists_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QStringList>("checks"); // "page/copy/index=text" or ".../first-last=text"

    // Form 14.0: two kin and two survival claimants on the back, 18 on each continuation sheet.
    QTest::newRow("14.0 kin, none")
        << int(KinColumn::Form14_0Kin) << 0 << QStringList {u"2/0/1="_s, u"2/0/2-13="_s};
    // Person n gets the name "Person n" and an amount of (n+1) thousand, so person 0 shows
    // 1,000.00.
    QTest::newRow("14.0 kin, one")
        << int(KinColumn::Form14_0Kin) << 1
        << QStringList {u"2/0/1=X"_s, u"2/0/2=Person 0"_s, u"2/0/3=1 Elm Street"_s,
               u"2/0/4=Akron, Ohio 44300"_s, u"2/0/5=Daughter"_s, u"2/0/6=01/1/1980"_s,
               u"2/0/7=1,000.00"_s, u"2/0/8-13="_s};
    QTest::newRow("14.0 kin, two") << int(KinColumn::Form14_0Kin) << 2
                                   << QStringList {u"2/0/8=Person 1"_s, u"2/0/13=2,000.00"_s};
    QTest::newRow("14.0 kin, three")
        << int(KinColumn::Form14_0Kin) << 3
        << QStringList {u"2/0/8=Person 1"_s, u"18/0/4=1"_s, u"18/0/5=1"_s, u"18/0/6=Person 2"_s,
               u"18/0/7=3 Elm Street"_s, u"18/0/10=01/3/1980"_s, u"18/0/11=3,000.00"_s,
               u"18/0/12-113="_s};
    QTest::newRow("14.0 kin, 20") << int(KinColumn::Form14_0Kin) << 20
                                  << QStringList {u"18/0/5=1"_s, u"18/0/6=Person 2"_s,
                                         u"18/0/108=Person 19"_s, u"18/0/113=20,000.00"_s};
    // 21 kin: two go on the back, persons 2 to 19 fill sheet 1, and person 20 starts sheet 2 (copy
    // 1), so answer 5 reads 2 on both copies.
    QTest::newRow("14.0 kin, 21") << int(KinColumn::Form14_0Kin) << 21
                                  << QStringList {u"18/0/4=1"_s, u"18/0/5=2"_s,
                                         u"18/0/108=Person 19"_s, u"18/1/4=2"_s, u"18/1/5=2"_s,
                                         u"18/1/6=Person 20"_s, u"18/1/11=21,000.00"_s,
                                         u"18/1/12-113="_s};
    // Survivors use five answers each: mark 32, then 33 to 37 and 38 to 42 on the back.
    // Continuation page 19 runs from 6 to 95, which is 18 persons of five answers.
    QTest::newRow("14.0 survivors, none")
        << int(KinColumn::Form14_0Survivor) << 0 << QStringList {u"2/0/32="_s, u"2/0/33-42="_s};
    QTest::newRow("14.0 survivors, two")
        << int(KinColumn::Form14_0Survivor) << 2
        << QStringList {u"2/0/32=X"_s, u"2/0/33=Person 0"_s, u"2/0/37=01/1/1980"_s,
               u"2/0/38=Person 1"_s, u"2/0/42=01/2/1980"_s};
    QTest::newRow("14.0 survivors, three")
        << int(KinColumn::Form14_0Survivor) << 3
        << QStringList {u"19/0/4=1"_s, u"19/0/5=1"_s, u"19/0/6=Person 2"_s, u"19/0/10=01/3/1980"_s,
               u"19/0/11-95="_s};
    QTest::newRow("14.0 survivors, 21")
        << int(KinColumn::Form14_0Survivor) << 21
        << QStringList {u"19/0/5=2"_s, u"19/0/91=Person 19"_s, u"19/0/95=01/20/1980"_s,
               u"19/1/4=2"_s, u"19/1/6=Person 20"_s, u"19/1/11-95="_s};

    // Waivers: 34 names to a copy.
    QTest::newRow("14.1, 34") << int(KinColumn::Form14_1) << 34
                              << QStringList {u"3/0/4=Person 0"_s, u"3/0/37=Person 33"_s};
    QTest::newRow("14.1, 35") << int(KinColumn::Form14_1) << 35
                              << QStringList {
                                     u"3/0/37=Person 33"_s, u"3/1/4=Person 34"_s, u"3/1/5-37="_s};
    // Form 22.1 (page 10) uses the same 34-name layout, answers 4 to 37, as form 14.1 (page 3).
    QTest::newRow("22.1, 35") << int(KinColumn::Form22_1) << 35
                              << QStringList {u"10/0/4=Person 0"_s, u"10/0/37=Person 33"_s,
                                     u"10/1/4=Person 34"_s, u"10/1/5-37="_s};

    // Form 14.2: five persons on the front, 18 on each continuation copy.
    QTest::newRow("14.2, 5") << int(KinColumn::Form14_2) << 5
                             << QStringList {u"4/0/19=Person 0"_s, u"4/0/24=1,000.00"_s,
                                    u"4/0/43=Person 4"_s, u"4/0/48=5,000.00"_s};
    // On form 14.2 the continuation copies are further copies of page 4 itself, laid out like page
    // 18. Person 5 starts copy 1 at answer 6.
    QTest::newRow("14.2, 6") << int(KinColumn::Form14_2) << 6
                             << QStringList {u"4/0/43=Person 4"_s, u"4/1/4=1"_s, u"4/1/5=1"_s,
                                    u"4/1/6=Person 5"_s, u"4/1/7=6 Elm Street"_s,
                                    u"4/1/8=Akron, Ohio 44305"_s, u"4/1/9=Son"_s,
                                    u"4/1/10=01/6/1980"_s, u"4/1/11=6,000.00"_s, u"4/1/12-113="_s};
    QTest::newRow("14.2, 23") << int(KinColumn::Form14_2) << 23
                              << QStringList {u"4/1/108=Person 22"_s, u"4/1/113=23,000.00"_s};
    // 24 persons: 5 on the front and 18 on copy 1 make 23, so person 23 opens copy 2, and both
    // continuation copies show a count of 2.
    QTest::newRow("14.2, 24") << int(KinColumn::Form14_2) << 24
                              << QStringList {u"4/1/5=2"_s, u"4/2/4=2"_s, u"4/2/5=2"_s,
                                     u"4/2/6=Person 23"_s, u"4/2/12-113="_s};

    // Form 14.3: seven persons on the front, 39 on each continuation copy.
    QTest::newRow("14.3, 7") << int(KinColumn::Form14_3) << 7
                             << QStringList {u"6/0/16=Person 0"_s, u"6/0/17=1,000.00"_s,
                                    u"6/0/28=Person 6"_s, u"6/0/29=7,000.00"_s};
    // Form 14.3 gives each person two answers: 16 to 29 on the front (seven persons) and 6 to 83
    // on each continuation copy (39 persons), so 46 fit before copy 2.
    QTest::newRow("14.3, 8") << int(KinColumn::Form14_3) << 8
                             << QStringList {u"6/1/4=1"_s, u"6/1/5=1"_s, u"6/1/6=Person 7"_s,
                                    u"6/1/7=8,000.00"_s, u"6/1/8-83="_s};
    QTest::newRow("14.3, 46") << int(KinColumn::Form14_3) << 46
                              << QStringList {u"6/1/82=Person 45"_s, u"6/1/83=46,000.00"_s};
    QTest::newRow("14.3, 47") << int(KinColumn::Form14_3) << 47
                              << QStringList {u"6/1/5=2"_s, u"6/2/4=2"_s, u"6/2/5=2"_s,
                                     u"6/2/6=Person 46"_s, u"6/2/8-83="_s};
}

// Persons come from addPersons with the one column under test. Each test row is a fresh case.
void TestCalcPages::personLists()
{
    QFETCH(int, column);
    QFETCH(int, persons);
    QFETCH(QStringList, checks);

    CalcCase c;
    c.addPersons(persons, {column});
    c.calculate(); // the copies in use exist from here on
    // What an earlier, longer list left behind is cleared.
    for (const QString &expectation : checks) {
        const AnswerCheck check = parseCheck(expectation);
        if (check.first != check.last)
            for (int index = check.first; index <= check.last; ++index)
                c.set(check.page, index, u"left from a longer list"_s, check.copy);
    }
    // The second run must clear every seeded answer that no person fills.
    c.calculate();
    QCOMPARE(mismatches(c, checks), QString());
}

// A row counts as marked in a column only when its cell is exactly "X". setCell addresses rows by
// their 0-based order of addKin, so row 2 is the lower-case mark and row 3 is the mark with a
// trailing blank.
void TestCalcPages::personListsSkipUnmarkedRows()
{
    CalcCase c;
    c.addKin(u"First"_s, {KinColumn::Form14_0Kin, KinColumn::Form14_2});
    c.addKin(u"Not listed"_s, {KinColumn::Form14_0Survivor});
    c.addKin(u"Lower-case mark"_s, {});
    c.grids().KSchedList.setCell(KinColumn::Form14_0Kin, 2, u"x"_s);
    c.addKin(u"Marked with a blank"_s, {});
    c.grids().KSchedList.setCell(KinColumn::Form14_0Kin, 3, u"X "_s);
    c.addKin(u"Second"_s, {KinColumn::Form14_0Kin, KinColumn::Form14_2});
    c.calculate();
    // Neither of the oddly marked rows takes a slot, so the next marked kin moves up to Kin2.
    QCOMPARE(c.text(2, Page02::Kin1Name), u"First"_s);
    QCOMPARE(c.text(2, Page02::Kin2Name), u"Second"_s);
    // A row marked only as survivor lists as survivor and not as kin.
    QCOMPARE(c.text(2, Page02::Survivor1Name), u"Not listed"_s);
    QCOMPARE(c.text(4, Page04::Beneficiary1Name), u"First"_s);
    QCOMPARE(c.text(4, Page04::Beneficiary2Name), u"Second"_s);
    // With only two kin marked, both fit on the back of page 2 and the count stays 0.
    QCOMPARE(c.store().NoOfForm14_0a(), 0);
}

void TestCalcPages::waiverNamesAreGuarded_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::newRow("14.1") << 3 << int(KinColumn::Form14_1);
    QTest::newRow("22.1") << 10 << int(KinColumn::Form22_1);
}

void TestCalcPages::waiverNamesAreGuarded()
{
    QFETCH(int, page);
    QFETCH(int, column);

    CalcCase c;
    // Three persons: slot 5 is overridden and slot 20, past the list, is overridden too. Slot 10
    // holds stale text from before.
    c.addPersons(3, {column});
    c.overrideAnswer(page, 5, kByHand);
    c.overrideAnswer(page, 20, u"kept"_s);
    c.set(page, 10, u"a name from before"_s);
    c.calculate();
    // Running twice shows that the result is stable and that no slot is shifted on the second run.
    c.calculate();
    // The overridden slot keeps its text; the person who would go there is not moved on.
    QCOMPARE(c.text(page, 4), Person::name(0));
    QCOMPARE(c.text(page, 5), kByHand);
    QCOMPARE(c.text(page, 6), Person::name(2));
    // Person 1 is dropped rather than moved to slot 7, so slot 7 stays empty while Person 2 keeps
    // slot 6.
    QCOMPARE(c.text(page, 7), QString());
    QCOMPARE(c.text(page, 10), QString());
    QCOMPARE(c.text(page, 20), u"kept"_s);
}

void TestCalcPages::otherPersonAnswersAreNotGuarded()
{
    CalcCase c;
    c.addPersons(6, {KinColumn::Form14_0Kin, KinColumn::Form14_2, KinColumn::Form14_3});
    c.calculate();
    // Name slots on the back, on continuation page 18, and on the front and copy 1 of page 4 and
    // page 6. None of them is guarded, so every override is replaced by the person's name.
    const QStringList places = {u"2/0/2"_s, u"18/0/6"_s, u"4/0/19"_s, u"4/1/6"_s, u"6/0/16"_s};
    for (const QString &place : places) {
        const AnswerCheck at = parseCheck(place);
        c.overrideAnswer(at.page, at.first, kByHand, at.copy);
    }
    c.calculate();
    QCOMPARE(c.text(2, Page02::Kin1Name), Person::name(0));
    QCOMPARE(c.text(18, Page18::Person1Name), Person::name(2));
    QCOMPARE(c.text(4, Page04::Beneficiary1Name), Person::name(0));
    QCOMPARE(c.text(4, Page20::Person1Name, 1), Person::name(5));
    QCOMPARE(c.text(6, Page06::Beneficiary1Name), Person::name(0));
}

void TestCalcPages::form14_0BackMarks()
{
    CalcCase c;
    c.addPersons(2, {KinColumn::Form14_0Kin, KinColumn::Form14_0Survivor});
    // Answer 1 is the kin mark (see personLists_data). Overriding it to empty clears the mark, but
    // the kin names are still written.
    c.overrideAnswer(2, 1, QString());
    c.overrideAnswer(2, Page02::SurvivorsListed, u"X"_s);
    c.calculate();
    QCOMPARE(c.text(2, Page02::KinListed), QString());
    QCOMPARE(c.text(2, Page02::Kin1Name), Person::name(0));
    QCOMPARE(c.text(2, Page02::SurvivorsListed), u"X"_s);

    // Unmarked everyone: the overridden box stays ticked, the list is emptied.
    c.unmark(0, KinColumn::Form14_0Survivor);
    c.unmark(1, KinColumn::Form14_0Survivor);
    c.calculate();
    QCOMPARE(c.text(2, Page02::SurvivorsListed), u"X"_s);
    QCOMPARE(c.text(2, Page02::Survivor1Name), QString());
}

// Only wrongful-death figures from addFigures apply. No person is marked for form 14.3, so its
// name and amount slots 16 to 29 must be emptied, including the stale third name.
void TestCalcPages::form14_3Front()
{
    CalcCase c;
    fillGeneral(c);
    addFigures(c);
    c.overrideAnswer(6, Page06::TotalPayments, kByHand); // amounts of this page are not guarded
    c.set(6, Page06::Beneficiary3Name, u"a name from before"_s);
    c.calculate();
    const QStringList checks = {
        u"6/0/5=100,000.00"_s,
        u"6/0/6=5,000.00"_s,
        u"6/0/8=1,000.00"_s,
        u"6/0/10=2,000.00"_s,
        u"6/0/12=30,000.00"_s,
        u"6/0/13=10,000.00"_s,
        // 5,000 + 1,000 + 2,000 + 30,000 + 10,000 paid out of 100,000
        u"6/0/14=48,000.00"_s,
        u"6/0/15=52,000.00"_s,
        u"6/0/31=40,000.00"_s,
        u"6/0/16-29="_s,
        u"6/0/30="_s,
    };
    QCOMPARE(mismatches(c, checks), QString());
}

void TestCalcPages::form14_3ContinuationWording_data()
{
    QTest::addColumn<int>("onEntry"); // persons on form 14.2
    QTest::addColumn<int>("onReport"); // persons on form 14.3
    QTest::addColumn<QString>("wording");
    const QString wording = u"(including continuation page(s))"_s;
    QTest::newRow("neither continued") << 5 << 7 << QString();
    QTest::newRow("only the report continued") << 5 << 8 << QString();
    QTest::newRow("the entry continued") << 6 << 1 << wording;
    QTest::newRow("both continued") << 24 << 8 << wording;
}

void TestCalcPages::form14_3ContinuationWording()
{
    QFETCH(int, onEntry);
    QFETCH(int, onReport);
    QFETCH(QString, wording);

    CalcCase c;
    // The shared persons are marked in both columns, and the surplus is added for the longer form
    // only, so the two counts differ as the row asks.
    c.addPersons(std::min(onEntry, onReport), {KinColumn::Form14_2, KinColumn::Form14_3});
    if (onEntry > onReport)
        c.addPersons(onEntry - onReport, {KinColumn::Form14_2}, 100);
    else
        c.addPersons(onReport - onEntry, {KinColumn::Form14_3}, 100);
    // The note is not guarded: an empty wording replaces the override, as the first two rows show.
    c.overrideAnswer(6, Page06::ContinuationNote, kByHand);
    c.calculate();
    QCOMPARE(c.text(6, Page06::ContinuationNote), wording);
}

void TestCalcPages::form14_2BackFindings()
{
    CalcCase c;
    // A ticked finding keeps the user's text, while findings whose box is not ticked with "X" are
    // emptied.
    c.check(5, Page05::MinorSharesOrdered);
    c.set(5, Page05::MinorSharesHeld, u"the finding as typed"_s);
    // Lower-case "x" does not tick this box, so the report time beside it is removed.
    c.set(5, Page05::ReportTimeSet, u"x"_s);
    c.set(5, Page05::ReportTime, u"goes: the box holds x"_s);
    c.overrideAnswer(5, Page05::FurtherOrders, u"goes: overridden but unticked"_s);
    c.calculate();
    QCOMPARE(c.text(5, Page05::MinorSharesHeld), u"the finding as typed"_s);
    QCOMPARE(c.text(5, Page05::ReportTime), QString());
    QCOMPARE(c.text(5, Page05::FurtherOrders), QString());

    // Unticking empties the text even when overridden; ticking again does not bring it back.
    c.overrideAnswer(5, Page05::MinorSharesHeld, u"the finding as typed"_s);
    // Emptying answer 1 unticks the box, and the next run empties the overridden finding.
    c.set(5, 1, QString());
    c.calculate();
    QCOMPARE(c.text(5, Page05::MinorSharesHeld), QString());
    c.check(5, Page05::MinorSharesOrdered);
    c.calculate();
    // The emptied text is what is stored, so ticking the box again restores nothing.
    QCOMPARE(c.text(5, Page05::MinorSharesHeld), QString());
}

// Answer 5 is filled from the minor's age on page 8, but page 33 keeps whatever the user typed.
void TestCalcPages::settlementApplicationFronts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("answer5");
    QTest::newRow("minor, 22.0") << 8 << general(Page00::MinorAge);
    QTest::newRow("adult ward, 22.5") << 33 << u"the user's own"_s;
}

void TestCalcPages::settlementApplicationFronts()
{
    QFETCH(int, page);
    QFETCH(QString, answer5);

    CalcCase c;
    fillGeneral(c);
    c.set(page, 5, u"the user's own"_s);
    // Any text ticks box 19 on these pages. With no accounting rows, its amount (answer 21) is
    // 0.00.
    c.set(page, 19, u"yes"_s);
    c.overrideAnswer(page, 24, u"by hand"_s);
    c.calculate();
    QCOMPARE(c.text(page, 4), general(Page00::WardName));
    QCOMPARE(c.text(page, 5), answer5);
    QCOMPARE(c.text(page, 6), general(Page00::WardStreet) + u", "_s + general(Page00::WardCity));
    QCOMPARE(c.text(page, 7), general(Page00::WardBirthDate));
    QCOMPARE(c.text(page, 21), u"0.00"_s);
    // Answer 24 is guarded, so the override stays even though box 22 is not ticked.
    QCOMPARE(c.text(page, 24), u"by hand"_s);
}

void TestCalcPages::laterFormsRepeatTheApplicationInTheSameRun()
{
    CalcCase c;
    standardCase(c);
    // Ticks the boxes on pages 11, 13 and 35 so that they repeat the page 8 and page 9 answers. A
    // first run settles them before the change below.
    c.check(11, Page11::NetProceedsHeld);
    c.check(11, Page11::DeliveredToParents);
    c.check(11, Page11::Deposited);
    c.check(13, Page13::DeliveredToParents);
    c.check(13, Page13::Deposited);
    c.check(35, Page35::NetProceedsHeld);
    c.check(35, Page35::DepositedInParentsNames);
    c.calculate();
    // Page 8 to page 9 to pages 11, 13 and 35, all in one run.
    c.set(8, Page08::MotherName, u"Buckeye Savings Bank"_s);
    c.set(8, Page08::Depository, u"Guardianship account"_s);
    // A single run after the change must carry the new text all the way through. If pages were
    // calculated out of order, pages 11, 13 and 35 would show the old text until a further run.
    c.calculate();
    QCOMPARE(c.text(9, Page09::DeliveryMother), u"Buckeye Savings Bank"_s);
    QCOMPARE(c.text(11, Page11::DeliveryMother), u"Buckeye Savings Bank"_s);
    QCOMPARE(c.text(13, Page13::DeliveryMother), u"Buckeye Savings Bank"_s);
    QCOMPARE(c.text(35, Page35::DeliveryMother), u"Buckeye Savings Bank"_s);
    QCOMPARE(c.text(11, Page11::Depository), u"Guardianship account"_s);
    QCOMPARE(c.text(13, Page13::Depository), u"Guardianship account"_s);
    QCOMPARE(c.text(11, Page11::NetProceeds), u"26,750.00"_s);
    QCOMPARE(c.text(35, Page35::NetProceeds), u"26,750.00"_s);
    // Page 35 also repeats page 8's answers 15 and 16 as seeded by standardCase.
    QCOMPARE(c.text(35, Page35::DeliveryFather), userAnswer(8, 15));
    QCOMPARE(c.text(35, Page35::DeliveryAddress), userAnswer(8, 16));
    // Page 35 repeats the back of form 22.0, not of form 22.5.
    c.set(34, Page34::Deposited, u"not this one"_s);
    // Changing page 34 must leave page 35 as it was.
    c.calculate();
    QCOMPARE(c.text(35, Page35::DeliveryMother), u"Buckeye Savings Bank"_s);
}

void TestCalcPages::minorsEntryWithoutNetProceeds()
{
    CalcCase c;
    standardCase(c);
    c.check(11, Page11::DeliveredToParents);
    c.check(11, Page11::Deposited);
    // While net proceeds are not marked held, these answers and the settlement are emptied even
    // when overridden.
    for (const int index : {19, 23, 24, 25, 27})
        c.overrideAnswer(11, index, kByHand);
    c.overrideAnswer(11, Page11::Settlement, kByHand);
    c.calculate();
    for (const int index : {19, 23, 24, 25, 27})
        QVERIFY2(c.text(11, index).isEmpty(), qPrintable(QString::number(index)));
    QCOMPARE(c.text(11, Page11::Settlement), QString());

    // Once net proceeds are held, the net is calculated at 26,750.00 and the delivery name repeats
    // page 8's answer 13.
    c.check(11, Page11::NetProceedsHeld);
    c.set(11, 26, QString());
    c.calculate();
    QCOMPARE(c.text(11, Page11::NetProceeds), u"26,750.00"_s);
    QCOMPARE(c.text(11, Page11::DeliveryMother), userAnswer(8, 13));
    // The depository stays empty here, unlike laterFormsRepeatTheApplicationInTheSameRun, where
    // page 8 named one.
    QCOMPARE(c.text(11, Page11::Depository), QString());
}

void TestCalcPages::wardsEntryWithoutNetProceeds()
{
    CalcCase c;
    standardCase(c);
    c.check(35, Page35::DepositedInParentsNames);
    // Page 35 behaves like page 11 for its own set of dependent answers.
    for (const int index : {19, 23, 24, 25})
        c.overrideAnswer(35, index, kByHand);
    c.calculate();
    for (const int index : {19, 23, 24, 25})
        QVERIFY2(c.text(35, index).isEmpty(), qPrintable(QString::number(index)));

    c.check(35, Page35::NetProceedsHeld);
    c.set(35, 22, QString());
    c.calculate();
    QCOMPARE(c.text(35, Page35::NetProceeds), u"26,750.00"_s);
    QCOMPARE(c.text(35, Page35::DeliveryMother), QString());
}

void TestCalcPages::minorsReport()
{
    CalcCase c;
    fillGeneral(c);
    // Only minor-column figures are entered. Loss of service and other expenses are absent, so
    // answers 12 and 14 read 0.00.
    c.addAccounting(u"Offer"_s, QString(), u"Settlement Offer"_s, u"50,000.00"_s);
    c.addAccounting(u"Hospital"_s, QString(), u"Medical Expenses"_s, u"5,000.00"_s);
    c.addAccounting(u"Costs"_s, QString(), u"Suit Expenses"_s, u"500.00"_s);
    c.addAccounting(u"Fee"_s, QString(), u"Attorney Fees"_s, u"16,500.00"_s);
    c.check(13, Page13::AnnuityBought);
    c.check(13, Page13::DistributedOtherwise);
    // Answer 31 sits beside the "distributed otherwise" box, and an override on it is kept. The
    // net-proceeds override on this page is not kept: it is recalculated as 28,000.00.
    c.overrideAnswer(13, 31, u"8,000.00"_s);
    c.overrideAnswer(13, Page13::NetProceeds, kByHand);
    c.calculate();
    const QStringList checks = {
        u"13/0/5=50,000.00"_s,
        u"13/0/6=5,000.00"_s,
        u"13/0/8=500.00"_s,
        u"13/0/10=16,500.00"_s,
        u"13/0/12=0.00"_s,
        u"13/0/14=0.00"_s,
        u"13/0/15=22,000.00"_s,
        u"13/0/16=28,000.00"_s,
        u"13/0/18=28,000.00"_s,
        u"13/0/20-21="_s,
        u"13/0/31=8,000.00"_s,
        // 28,000 less the distributions as they stand: 28,000 and the overridden 8,000
        u"13/0/32=-8,000.00"_s,
    };
    QCOMPARE(mismatches(c, checks), QString());
}

// A distribution that is not a number raises exactly one error code. The balance treats it as
// nothing paid, so the whole 1,000.00 remains.
void TestCalcPages::minorsReportBadOverride()
{
    CalcCase c;
    c.addAccounting(u"Offer"_s, QString(), u"Settlement Offer"_s, u"1,000.00"_s);
    c.check(13, Page13::PaidToGuardian);
    c.overrideAnswer(13, Page13::GuardianDistribution, u"all of it"_s);
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int> {21202});
    QCOMPARE(c.text(13, Page13::Balance), u"1,000.00"_s);
}

void TestCalcPages::wardsReport()
{
    CalcCase c;
    c.addAccounting(u"Offer"_s, QString(), u"Settlement Offer"_s, u"40,000.00"_s);
    c.addAccounting(u"Hospital"_s, QString(), u"Medical Expenses"_s, u"2,000.00"_s);
    c.addAccounting(u"Parents"_s, QString(), u"Loss of Service"_s, u"1,000.00"_s);
    c.check(36, Page36::PaidToGuardian);
    // Answer 42 is set as a plain answer, and the run keeps the user's amount and subtracts it in
    // the balance.
    c.set(36, 42, u"1,000.00"_s);
    c.calculate();
    const QStringList checks = {
        u"36/0/5=40,000.00"_s,
        u"36/0/6=2,000.00"_s,
        u"36/0/8=0.00"_s,
        u"36/0/10=0.00"_s,
        u"36/0/14=0.00"_s,
        u"36/0/15=3,000.00"_s, // the loss of service counts though the form has no line for it
        u"36/0/16=37,000.00"_s,
        u"36/0/18=37,000.00"_s,
        u"36/0/21="_s,
        u"36/0/31="_s,
        u"36/0/32=-1,000.00"_s, // 37,000 - 37,000 - the user's 1,000
        u"36/0/42=1,000.00"_s,
    };
    QCOMPARE(mismatches(c, checks), QString());

    // Text that is not a number raises one error code. Counted as nothing, the balance becomes
    // 37,000 − 37,000 = 0.00.
    c.set(36, Page36::OtherDistribution, u"one thousand"_s);
    ErrorRecorder recorder;
    c.calculate();
    QCOMPARE(recorder.codes(), QList<int> {21202});
    QCOMPARE(c.text(36, Page36::Balance), u"0.00"_s);
}

void TestCalcPages::schedulesSpreadLinesOverSheets()
{
    CalcCase c;
    fillGeneral(c);
    c.addAccounting(LinesOfText(u"First"_s, 10), QString(), u"Medical Expenses"_s, u"1,000.00"_s);
    c.addAccounting(LinesOfText(u"Second"_s, 30), QString(), u"Other Expenses"_s, u"$2,000"_s);
    c.addAccounting(LinesOfText(u"Third"_s, 5), QString(), u"Medical Expenses"_s, u"3,000.00"_s);
    c.overrideAnswer(14, Page14::Line1Text, kByHand); // lines are written whatever the user did
    c.calculate();
    // Page 14 takes both medical and other expenses: 10 + 30 + 5 = 45 lines, which needs two
    // 37-line sheets.
    QCOMPARE(c.store().NoOfMedExps(), 2);

    // Lines 0 to 44: sheet 0 holds 0 to 36, sheet 1 37 to 44; an amount stands beside the
    // first line of its expense only.
    QStringList sheets[2];
    for (QStringList &sheet : sheets)
        sheet = QStringList(74);
    const int sizes[] = {10, 30, 5};
    const QString labels[] = {u"First"_s, u"Second"_s, u"Third"_s};
    const QString amounts[] = {u"1,000.00"_s, u"$2,000"_s, u"3,000.00"_s};
    int line = 0;
    for (int expense = 0; expense < 3; ++expense) {
        for (int j = 0; j < sizes[expense]; ++j, ++line) {
            QStringList &sheet = sheets[line / 37];
            sheet[2 * (line % 37)] = u"%1 line %2"_s.arg(labels[expense]).arg(j + 1);
            if (j == 0)
                sheet[2 * (line % 37) + 1] = amounts[expense];
        }
    }
    for (int copy = 0; copy < 2; ++copy) {
        // Answer 4 is the 1-based sheet number and answer 5 the sheet count. Both copies also
        // carry the caption.
        QCOMPARE(c.text(14, 4, copy), QString::number(copy + 1));
        QCOMPARE(c.text(14, 5, copy), u"2"_s);
        QCOMPARE(c.text(14, Caption::CourtCounty, copy), upperGeneral(Page00::CourtCounty));
        for (int i = 0; i < 74; ++i)
            QVERIFY2(c.text(14, 6 + i, copy) == sheets[copy].at(i),
                qPrintable(u"sheet %1 answer %2: \"%3\""_s.arg(copy).arg(6 + i).arg(
                    c.text(14, 6 + i, copy))));
    }
    QCOMPARE(c.text(14, Page14::Line1Amount), u"1,000.00"_s);
    QCOMPARE(c.text(14, Page14::Line11Amount), u"$2,000"_s);
    QCOMPARE(c.text(14, Page14::Line1Text, 1), u"Second line 28"_s);
    QCOMPARE(c.text(14, Page14::Line4Text, 1), u"Third line 1"_s);
    QCOMPARE(c.text(14, Page14::Line4Amount, 1), u"3,000.00"_s);
}

void TestCalcPages::scheduleBoundary_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("sheets");
    QTest::newRow("37 lines") << 37 << 1;
    QTest::newRow("38 lines") << 38 << 2;
}

void TestCalcPages::scheduleBoundary()
{
    QFETCH(int, lines);
    QFETCH(int, sheets);

    CalcCase c;
    c.addAccounting(LinesOfText(u"Costs"_s, lines), u"Suit Expenses"_s, QString(), u"75.00"_s);
    c.calculate();
    QCOMPARE(c.store().NoOfSuitExps(), sheets);
    // The sheet count appears both in the store and on the page: 37 lines fill one sheet exactly,
    // and the 38th opens a second.
    QCOMPARE(c.text(17, Page17::SheetCount), QString::number(sheets));
    QCOMPARE(c.text(17, Page17::Line1Amount), u"75.00"_s);
    QCOMPARE(c.text(17, Page17::Line37Text), u"Costs line 37"_s);
    QCOMPARE(c.text(17, Page17::Line37Amount), QString());
    if (sheets == 2) {
        QCOMPARE(c.text(17, Page17::Line1Text, 1), u"Costs line 38"_s);
        QCOMPARE(c.text(17, Page17::Line1Amount, 1), QString());
        QCOMPARE(c.text(17, Page17::Line2Text, 1), QString());
    }
}

void TestCalcPages::scheduleRowsAndEmptyDescription()
{
    CalcCase c;
    // Page 14 takes rows whose minor column is medical or other expenses. The hospital row has
    // only the wrongful-death medical category and stays off the sheet.
    c.addAccounting(u"Hospital"_s, u"Hosp/Med Exps"_s, QString(), u"1.00"_s);
    c.addAccounting(u"Clinic"_s, QString(), u"Medical Expenses"_s, u"2.00"_s);
    c.addAccounting(QString(), QString(), u"Medical Expenses"_s, u"3.00"_s);
    c.addAccounting(u"Tutor"_s, QString(), u"Other Expenses"_s, u"4.00"_s);
    c.addAccounting(u"Court costs"_s, u"Suit Expenses"_s, QString(), u"5.00"_s);
    c.addAccounting(u"Deposition"_s, QString(), u"Suit Expenses"_s, u"6.00"_s);
    c.addAccounting(u"Expert"_s, u"Suit Expenses"_s, u"Suit Expenses"_s, u"7.00"_s);
    c.addAccounting(u"Ambulance"_s, u"Hosp/Med Exps"_s, u"Medical Expenses"_s, u"8.00"_s);
    // Answer 14 on each page is seeded with stale text. It falls inside the emptied ranges checked
    // below.
    for (const int page : {14, 17})
        c.set(page, 14, u"left from a longer schedule"_s);
    c.calculate();
    // The empty description breaks into no line: its expense is on no sheet, amount and all.
    QCOMPARE(mismatches(c,
                 {u"14/0/6=Clinic"_s, u"14/0/7=2.00"_s, u"14/0/8=Tutor"_s, u"14/0/9=4.00"_s,
                     u"14/0/10=Ambulance"_s, u"14/0/11=8.00"_s, u"14/0/12-79="_s}),
        QString());
    // A suit expense in both columns is listed once.
    QCOMPARE(mismatches(c,
                 {u"17/0/6=Court costs"_s, u"17/0/7=5.00"_s, u"17/0/8=Deposition"_s,
                     u"17/0/9=6.00"_s, u"17/0/10=Expert"_s, u"17/0/11=7.00"_s, u"17/0/12-79="_s}),
        QString());
}

void TestCalcPages::scheduleWidths()
{
    // 36 zeros, a blank and 3 zeros: wider than the medical schedule's 5.2-inch column (339
    // pixels of 12-point Arial) once the second zero of the last word is added, and still
    // within the suit schedule's 5.29 inches (345 pixels).
    const QString description = QString(36, u'0') + u" 000"_s;
    CalcCase c;
    c.addAccounting(description, u"Suit Expenses"_s, u"Medical Expenses"_s, u"9.00"_s);
    c.calculate();
    // The medical column breaks before the last word and keeps the blank at the end of the first
    // line. The amount stays beside that first line.
    QCOMPARE(c.text(14, Page14::Line1Text), QString(36, u'0') + u" "_s);
    QCOMPARE(c.text(14, Page14::Line1Amount), u"9.00"_s);
    QCOMPARE(c.text(14, Page14::Line2Text), u"000"_s);
    QCOMPARE(c.text(14, Page14::Line2Amount), QString());
    // The wider suit column fits the whole description on one line.
    QCOMPARE(c.text(17, Page17::Line1Text), description);
    QCOMPARE(c.text(17, Page17::Line2Text), QString());
}

void TestCalcPages::retainerWording_data()
{
    QTest::addColumn<QString>("secondClient");
    QTest::addColumn<QStringList>("checks");
    // With no second client, the retainer pages use singular pronouns and page 16's second signer
    // is empty. Answers 11 and 12 of page 16 are the signers.
    QTest::newRow("one client") << QString()
                                << QStringList {u"15/0/0=I, Ada Vance"_s, u"15/0/1=Attorney"_s,
                                       u"15/0/2=me"_s, u"15/0/3=I"_s, u"15/0/5=I"_s, u"15/0/7=my"_s,
                                       u"15/0/9=I am"_s, u"16/0/0=I"_s, u"16/0/1=Attorney"_s,
                                       u"16/0/2=myself"_s, u"16/0/3=I"_s, u"16/0/4=me"_s,
                                       u"16/0/5=I am"_s, u"16/0/10=my"_s, u"16/0/11=Ada Vance"_s,
                                       u"16/0/12="_s};
    // With a second client, the same answers switch to plural pronouns and both names appear.
    QTest::newRow("two clients") << u"Ben Vance"_s
                                 << QStringList {u"15/0/0=We, Ada Vance and Ben Vance"_s,
                                        u"15/0/1=Attorney"_s, u"15/0/2=us"_s, u"15/0/3=we"_s,
                                        u"15/0/5=We"_s, u"15/0/7=our"_s, u"15/0/9=we are"_s,
                                        u"16/0/0=We"_s, u"16/0/1=Attorney"_s, u"16/0/2=ourselves"_s,
                                        u"16/0/3=we"_s, u"16/0/4=us"_s, u"16/0/5=we are"_s,
                                        u"16/0/10=our"_s, u"16/0/11=Ada Vance"_s,
                                        u"16/0/12=Ben Vance"_s};
}

void TestCalcPages::retainerWording()
{
    QFETCH(QString, secondClient);
    QFETCH(QStringList, checks);

    CalcCase c;
    c.setG(Page00::AttorneyName, u"Attorney"_s);
    c.setG(Page00::ClientName, u"Ada Vance"_s);
    c.setG(Page00::SecondClientName, u"Someone who left"_s);
    // The first run sets plural wording from a second client who is then removed or replaced. The
    // second run shows the wording is not kept from the first.
    c.calculate();
    // The wording follows the second client at every run.
    c.setG(Page00::SecondClientName, secondClient);
    c.calculate();
    QCOMPARE(mismatches(c, checks), QString());
}

void TestCalcPages::attorneyFees()
{
    CalcCase c;
    fillGeneral(c);
    // 5.25 hours at 150.00 and 2.00 hours at 223.50: 1,234.50 for 7.25 hours.
    c.addTime(u"Conference"_s, u"5/1/2024"_s, u"5.25"_s, u"150.00"_s);
    // The hourly rate may carry a dollar sign: 2.00 × 223.50 gives 447.00, which is added to 5.25
    // × 150.00 = 787.50.
    c.addTime(u"Hearing"_s, u"5/2/2024"_s, u"2.00"_s, u"$223.50"_s);
    c.calculate();
    // The amount in words, as pages 22 and 23 write it, with each number word capitalised and no
    // hyphens.
    const QString words = u"One Thousand Two Hundred Thirty Four Dollars and Fifty Cents"_s;
    QCOMPARE(
        mismatches(c,
            {u"22/0/7="_s + words, u"22/0/8=1,234.50"_s, u"22/0/10=7.25"_s, u"22/0/13="_s + words,
                u"22/0/14=1,234.50"_s, u"23/0/9="_s + words, u"23/0/10=1,234.50"_s}),
        QString());
    // The application is not guarded.
    c.overrideAnswer(22, Page22::ServicesValue, kByHand);
    c.calculate();
    QCOMPARE(c.text(22, Page22::ServicesValue), u"1,234.50"_s);
}

void TestCalcPages::attorneyFeeEntryOverrides()
{
    CalcCase c;
    fillGeneral(c);
    c.addTime(u"Conference"_s, u"5/1/2024"_s, u"1.00"_s, u"100.00"_s);
    // Page 23's answers 9 to 11 are guarded and keep the override, while the attorney name on page
    // 23 is recalculated.
    for (const int index : {9, 10, 11})
        c.overrideAnswer(23, index, kByHand);
    c.overrideAnswer(23, Page23::AttorneyName, kByHand);
    c.calculate();
    QCOMPARE(c.text(23, Page23::AttorneyName), general(Page00::AttorneyName));
    for (const int index : {9, 10, 11})
        QCOMPARE(c.text(23, index), kByHand);
    // One hour at 100.00. A whole-dollar amount is spelled with "No Cents".
    QCOMPARE(c.text(22, Page22::ServicesValueWords), u"One Hundred Dollars and No Cents"_s);
}

void TestCalcPages::confidentialInformationCopies()
{
    CalcCase c;
    c.setG(Page00::ClientName, u"A"_s);
    c.setG(Page00::SecondClientName, u"B"_s);
    // Two copies of page 32. Answer 57 is each copy's sheet number and answer 58 the count.
    c.store().NoOfCPID() = 2;
    c.overrideAnswer(32, Page32::Filer, kByHand);
    // On copy 1, answer 54 goes back to "X" because it is not guarded, while the sheet-count
    // override of "7" on that copy is kept.
    c.overrideAnswer(32, 54, QString(), 1);
    c.overrideAnswer(32, Page32::SheetCount, u"7"_s, 1);
    c.calculate();
    // The filer override holds on copy 0 only. Copy 1 still gets both client names.
    QCOMPARE(mismatches(c,
                 {u"32/0/54=X"_s, u"32/0/55="_s + kByHand, u"32/0/57=1"_s, u"32/0/58=2"_s,
                     u"32/1/54=X"_s, u"32/1/55=A | B"_s, u"32/1/57=2"_s, u"32/1/58=7"_s}),
        QString());
}

void TestCalcPages::form15_7Copies()
{
    CalcCase c;
    fillGeneral(c);
    c.store().NoOfForm15_7() = 2;
    // Only copy 1's judge is overridden. Copy 0 keeps the calculated judge, and copy 2, past the
    // count of two, reads empty.
    c.overrideAnswer(27, Page27::ProbateJudge, kByHand, 1);
    c.calculate();
    QCOMPARE(mismatches(c,
                 {u"27/0/22="_s + clientNames(), u"27/1/22="_s + clientNames(),
                     u"27/0/26="_s + general(Page00::ProbateJudge), u"27/1/26="_s + kByHand,
                     u"27/2/0="_s}),
        QString());
}

// Creates a main() that runs TestCalcPages without a GUI application object. The .moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCalcPages)
#include "test_calcpages.moc"
