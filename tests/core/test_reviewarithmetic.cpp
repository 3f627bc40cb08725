// The arithmetic of the review on cent boundaries: a cent off is a finding, the exact figure is
// none, however the figure is typed; and the figures of a case as a panel shows them.

#include "reviewcases.h"

#include "answers/answernames.h"
#include "convert/conversions.h"
#include "convert/entryvalidation.h"
#include "errorrecorder.h"
#include "review/casefigures.h"
#include "review/money.h"
#include "review/reviewcontext.h"

#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

using Change = void (*)(CalcCase &, const QString &);

// One cent boundary of the review. build makes a clean case, change writes a figure into it, and a
// review of the single paper must report a finding at place exactly when that figure differs from
// exact. name prefixes the data row names.
struct Boundary
{
    const char *name;
    void (*build)(CalcCase &);
    const char16_t *paper;
    Change change; // sets the figure under test
    const char16_t *exact; // the figure the case is clean at
    // Compared with the text of a finding's place, in the same form as "1:0:23".
    const char16_t *place;
};

// clang-format off
const Boundary kBoundaries[] = {
    {"shares against the net", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c, const QString &amount) { c.grids().KSchedList.setCell(KinColumn::Amount, 0, amount); },
        u"60,000.00", u"1:0:23"},
    {"net against settlement less payments", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c, const QString &amount) { c.overrideAnswer(1, Page01::NetProceeds, amount); },
        u"70,000.00", u"1:0:22"},
    {"allocation against the shares", BuildWrongfulDeathCase, u"14_0",
        [](CalcCase &c, const QString &amount) { c.overrideAnswer(1, Page01::WrongfulDeathAllocation, amount); },
        u"70,000.00", u"1:0:23"},
    {"the minor's deposits against the report", BuildMinorCase, u"22_3",
        [](CalcCase &c, const QString &amount) { c.set(12, Page12::AmountDeposited, amount); },
        u"13,000.00", u"12:0:8"},
    {"the minor's report against its net", BuildMinorCase, u"22_4",
        [](CalcCase &c, const QString &amount) { c.overrideAnswer(13, Page13::DepositDistribution, amount); },
        u"13,000.00", u"13:0:32"},
    {"the ward's report against its net", BuildAdultWardCase, u"22_7",
        [](CalcCase &c, const QString &amount) { c.overrideAnswer(36, Page36::GuardianDistribution, amount); },
        u"20,000.00", u"36:0:32"},
};
// clang-format on

// A finding to mend at the place (an override's note there is no fault).
bool findsAt(const QList<Finding> &findings, const QString &place)
{
    // True when any finding at place has a severity other than Note. An empty list gives false, so
    // a clean review of the boundary reads as no finding.
    return std::any_of(findings.cbegin(), findings.cend(), [&place](const Finding &finding) {
        return finding.place.text() == place && finding.severity != Severity::Note;
    });
}

// The exact figure moved by some cents, as typed: "$60,000.01".
QString moved(const QString &exact, int cents)
{
    // Works in whole cents, so no floating point rounding creeps in. For example, "60,000.00"
    // reads as 6,000,000 cents, and moving it by -1 gives 5,999,999, typed as "$59,999.99". The
    // dollar sign checks that the typed form is read like the plain one.
    return u'$' + Dollars(*ReadCents(exact) + cents);
}

} // namespace

class TestReviewArithmetic : public QObject
{
    Q_OBJECT

private slots:
    // Three rows per boundary: one cent under, the exact figure, and one cent over. The six
    // boundaries make eighteen rows named like "shares against the net, +1 cent", and only the
    // zero offset expects no finding.
    void aCentOffIsAFinding_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("cents");
        QTest::addColumn<bool>("found");
        for (std::size_t boundary = 0; boundary < std::size(kBoundaries); ++boundary) {
            for (int cents : {-1, 0, 1})
                QTest::addRow("%s, %+d cent", kBoundaries[boundary].name, cents)
                    << int(boundary) << cents << (cents != 0);
        }
    }

    // Each row builds its own case, so no change carries over between rows. On failure the whole
    // list of findings is printed through Described.
    void aCentOffIsAFinding()
    {
        QFETCH(int, boundary);
        QFETCH(int, cents);
        QFETCH(bool, found);
        const Boundary &b = kBoundaries[boundary];
        CalcCase c;
        b.build(c);
        // The figure is written after the case is built, so it replaces the clean value the
        // builder set at that boundary.
        b.change(c, moved(QString::fromUtf16(b.exact), cents));
        const QList<Finding> findings = ReviewOf(c, {QString::fromUtf16(b.paper)});
        QVERIFY2(findsAt(findings, QString::fromUtf16(b.place)) == found,
            qPrintable(Described(findings)));
    }

    // The fee agrees with its percentage as the paper prints it, a thousandth of a percent, and
    // to a cent of rounding.
    void feeAgainstItsPercentage_data()
    {
        // The wrongful death case has a $100,000 gross, so 0.25 asks for 25,000.00. A fee of
        // 25,000.50 is 25.0005 percent, past a cent of rounding, so it is a finding. 33,333.33 and
        // 33,333.34 agree with a third whether it is typed to twelve places or printed as 0.33333.
        // 33,666.67 is a third of a percent above and is a finding.
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<bool>("found");
        QTest::newRow("a quarter") << u"0.25"_s << u"25,000.00"_s << false;
        QTest::newRow("a cent of rounding") << u"0.25"_s << u"25,000.01"_s << false;
        QTest::newRow("half a thousandth of a percent") << u"0.25"_s << u"25,000.50"_s << true;
        QTest::newRow("one third, as typed") << u"0.333333333333"_s << u"33,333.33"_s << false;
        QTest::newRow("one third, printed") << u"0.33333"_s << u"33,333.33"_s << false;
        QTest::newRow("one third, rounded up") << u"0.333333333333"_s << u"33,333.34"_s << false;
        QTest::newRow("a third of a percent more") << u"0.333333333333"_s << u"33,666.67"_s << true;
    }

    void feeAgainstItsPercentage()
    {
        QFETCH(QString, percentage);
        QFETCH(QString, fee);
        QFETCH(bool, found);
        CalcCase c;
        BuildWrongfulDeathCase(c);
        // The percentage is set and the fee stands as an override on page 1, so the check at
        // 1:0:20 compares two typed figures.
        c.set(1, Page01::FeePercentage, percentage);
        c.overrideAnswer(1, Page01::AttorneyFees, fee);
        const QList<Finding> findings = ReviewOf(c, {u"14_0"_s});
        QVERIFY2(findsAt(findings, u"1:0:20"_s) == found, qPrintable(Described(findings)));
    }

    // The fee is a percentage of the settlement, or of what is left after the expenses advanced
    // where the retainer agreement repays them first.
    void feeOfTheRecoveryTheRetainerNames_data()
    {
        // repaid holds the page 15 box to check, or -1 for none.
        QTest::addColumn<int>("repaid");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<bool>("found");
        const int neither = -1;
        // With the $4,000 expense added by the test, 25 percent of $100,000 is 25,000.00, and 25
        // percent of the $96,000 left after it is 24,000.00. A silent retainer accepts either
        // figure, while each box makes the other figure a finding.
        QTest::newRow("retainer silent, of the settlement") << neither << u"25,000.00"_s << false;
        QTest::newRow("retainer silent, after the expenses") << neither << u"24,000.00"_s << false;
        QTest::newRow("expenses first, fee of the settlement")
            << int(Page15::ExpensesBeforeFee) << u"25,000.00"_s << true;
        QTest::newRow("expenses first, fee after them")
            << int(Page15::ExpensesBeforeFee) << u"24,000.00"_s << false;
        QTest::newRow("fee first, fee after the expenses")
            << int(Page15::ExpensesAfterFee) << u"24,000.00"_s << true;
        QTest::newRow("fee first, fee of the settlement")
            << int(Page15::ExpensesAfterFee) << u"25,000.00"_s << false;
    }

    void feeOfTheRecoveryTheRetainerNames()
    {
        QFETCH(int, repaid);
        QFETCH(QString, fee);
        QFETCH(bool, found);
        CalcCase c;
        BuildWrongfulDeathCase(c);
        // This $4,000 expense is what separates the two readings of the fee.
        c.addAccounting(u"Expert"_s, u"Suit Expenses"_s, {}, u"4,000.00"_s);
        // The fee goes into row 1 of the accounting grid, replacing what the builder put there.
        c.grids().ASchedList.setCell(AccountingColumn::Amount, 1, fee);
        // -1 leaves page 15 unchecked, so the retainer is silent.
        if (repaid >= 0)
            c.check(15, repaid);
        // The Retainer paper is reviewed along with 14_0, and both places must agree: a finding at
        // the fee on page 1 comes with one at the retainer's box on page 15, and no finding comes
        // with none.
        const QList<Finding> findings = ReviewOf(c, {u"14_0"_s, u"Retainer"_s});
        QVERIFY2(findsAt(findings, u"1:0:20"_s) == found, qPrintable(Described(findings)));
        QVERIFY2(findsAt(findings, u"15:0:11"_s) == found, qPrintable(Described(findings)));
    }

    // $25,000 or less may go without a guardian; a cent more may not.
    void guardianLimit_data()
    {
        // The minor case deducts $7,000 from its settlement row. So 32,000.00 nets exactly
        // 25,000.00, and 32,000.01 nets a cent over, which is a finding at 9:0:9.
        QTest::addColumn<QString>("settlement");
        QTest::addColumn<bool>("found");
        QTest::newRow("net 25,000.00") << u"32,000.00"_s << false;
        QTest::newRow("net 25,000.01") << u"32,000.01"_s << true;
    }

    void guardianLimit()
    {
        QFETCH(QString, settlement);
        QFETCH(bool, found);
        CalcCase c;
        BuildMinorCase(c);
        c.grids().ASchedList.setCell(AccountingColumn::Amount, 0, settlement);
        const QList<Finding> findings = ReviewOf(c, {u"22_0"_s});
        QVERIFY2(findsAt(findings, u"9:0:9"_s) == found, qPrintable(Described(findings)));
    }

    // Amounts read as the calculation rounds them: 2.675 is 2.68.
    void centsRoundAsThePapersPrint()
    {
        // 2.675 has no exact double and sits a hair under it, so multiplying by 100 and rounding
        // would give 267; ToCents must give 268. A tiny negative rounds to zero cents, parentheses
        // mark a negative, half a cent rounds up to one, an empty string reads as zero, and words
        // read as nothing at all.
        QCOMPARE(ToCents(2.675), Cents(268));
        QCOMPARE(ToCents(-0.004), Cents(0));
        QCOMPARE(ReadCents(u"(1,234.50)"_s), std::optional<Cents>(-123450));
        QCOMPARE(ReadCents(u"$0.005"_s), std::optional<Cents>(1));
        QCOMPARE(ReadCents(QString()), std::optional<Cents>(0));
        QCOMPARE(ReadCents(u"12 hundred"_s), std::nullopt);
        QCOMPARE(Dollars(-123450), u"-1,234.50"_s);
    }

    // The review reads the figures and dates of the worksheets quickly in the forms the windows
    // store, and as the general readers read them in every form.
    void cellsReadAsTheEntryFieldsRead_data()
    {
        // The rows cover money in many typed forms, bad groupings, blanks, words, and valid and
        // invalid dates. Each cell kind is checked against the entry readers on the same text.
        QTest::addColumn<QString>("text");
        for (const char16_t *text :
            {u"$1,250.00", u"1,250", u"1250.5", u"$999,999,999.99", u"$1,000,000,000.00",
                u"12,34.00", u"1,2345", u"1.", u"1.234", u"(200)", u"$-200.00", u" 1,500 ", u"",
                u" ", u"ten", u"1,234.00", u"9,999.99", u"10,000.00", u"04/12/1971", u"4/5/71",
                u"02/29/2024", u"02/29/2023", u"13/01/2020", u"1/2/0", u"1.2.3", u"12/31/99999"})
            QTest::newRow(qPrintable(QString::fromUtf16(text))) << QString::fromUtf16(text);
    }

    void cellsReadAsTheEntryFieldsRead()
    {
        QFETCH(QString, text);
        // The one text goes into the kin amount and birth date cells and into the time row, so a
        // single context reads it as an amount, as hours and as a date.
        CalcCase c;
        c.addKin(u"A"_s, {}, text);
        c.grids().KSchedList.setCell(KinColumn::BirthDate, 0, text);
        c.addTime(u"B"_s, text, text, {});
        ReviewContext context(c.store(), {}, kReviewDay);
        const ErrorRecorder parserReports; // of Str2Float_2, for the texts it cannot read
        // Readable as an entry field takes it; its figure as the calculations read it.
        const bool blank = text.trimmed().isEmpty();
        // What the calculations make of the text, or zero when ReadAmount cannot read it.
        const double asCalculated = ReadAmount(text).value_or(0);
        // A blank cell counts as readable; any other text must pass the entry field's amount
        // check.
        const bool amount = blank || ReadEntryNumber(EntryValueKind::Amount, text);
        const CellValue &share = context.cell(WorksheetKind::Kin, KinColumn::Amount, 0);
        QCOMPARE(share.readable, amount);
        // An unreadable cell carries zero as both its number and its cents. A readable one carries
        // the calculation's figure, and its cents are Str2Float_2's reading rounded by ToCents.
        QCOMPARE(share.number, amount ? asCalculated : 0);
        QCOMPARE(share.cents, ToCents(Str2Float_2(text)) * (amount ? 1 : 0));
        // Hours pass their own entry check, but a readable hours cell takes the same number as an
        // amount would.
        const bool hours = blank || ReadEntryNumber(EntryValueKind::Hours, text);
        const CellValue &spent = context.cell(WorksheetKind::Time, TimeColumn::Hours, 0);
        QCOMPARE(spent.readable, hours);
        QCOMPARE(spent.number, hours ? asCalculated : 0);
        // The birth date cell holds exactly what ReadEntryDate makes of the text on the review
        // day, which is an invalid date when the text cannot be read. The time date cell is
        // readable when blank or when that date is valid.
        const QDate date = ReadEntryDate(text, kReviewDay);
        QCOMPARE(context.cell(WorksheetKind::Kin, KinColumn::BirthDate, 0).date, date);
        QCOMPARE(context.cell(WorksheetKind::Time, TimeColumn::Date, 0).readable,
            blank || date.isValid());
    }

    // Worked figures: 100,000 gross less six deductions of 30,000 in all (25,000 of them fees)
    // leaves 70,000 net. Setting kin row 1 to 9,000.00 brings the shares to 69,000, leaving 1,000
    // unallocated. The 2.0 hours at 400.00 come to 200.00 an hour.
    void figuresOfAWrongfulDeathCase()
    {
        CalcCase c;
        BuildWrongfulDeathCase(c);
        c.grids().KSchedList.setCell(KinColumn::Amount, 1, u"9,000.00"_s);
        c.calculate();
        const CaseFigures figures = FiguresOf(c.store());
        QCOMPARE(figures.wrongfulDeath.gross, Cents(10'000'000));
        QCOMPARE(figures.wrongfulDeath.deductions.size(), 6);
        Cents deducted = 0;
        for (const CategoryFigure &deduction : figures.wrongfulDeath.deductions)
            deducted += deduction.amount;
        QCOMPARE(deducted, Cents(3'000'000));
        QCOMPARE(figures.wrongfulDeath.deductions.at(1).category, u"Attorney Fees"_s);
        QCOMPARE(figures.wrongfulDeath.deductions.at(1).amount, Cents(2'500'000));
        QCOMPARE(figures.wrongfulDeath.net, Cents(7'000'000));
        QCOMPARE(figures.wrongfulDeathAllocation, Cents(6'900'000));
        QCOMPARE(figures.survivalAllocation, Cents(0));
        QCOMPARE(figures.allocated, Cents(6'900'000));
        QCOMPARE(figures.unallocated, Cents(100'000));
        QCOMPARE(figures.hours, 2.0);
        QCOMPARE(figures.timeValue, Cents(40'000));
        QCOMPARE(figures.minorsAndWards.net, Cents(0));
    }

    // The minor case has a 20,000 gross and five deductions, led by 2,000 of medical expenses,
    // leaving 13,000 net; nothing is left unallocated.
    void figuresOfAMinorsCase()
    {
        CalcCase c;
        BuildMinorCase(c);
        c.calculate();
        const CaseFigures figures = FiguresOf(c.store());
        QCOMPARE(figures.minorsAndWards.gross, Cents(2'000'000));
        QCOMPARE(figures.minorsAndWards.deductions.size(), 5);
        QCOMPARE(figures.minorsAndWards.deductions.at(0).category, u"Medical Expenses"_s);
        QCOMPARE(figures.minorsAndWards.deductions.at(0).amount, Cents(200'000));
        QCOMPARE(figures.minorsAndWards.net, Cents(1'300'000));
        QCOMPARE(figures.unallocated, Cents(0));
    }
};

// Runs the tests with no GUI application, since none of them shows a window.
QTEST_GUILESS_MAIN(TestReviewArithmetic)
#include "test_reviewarithmetic.moc"
