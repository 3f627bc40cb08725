// The court paper of the page copy on screen: whether it prints at all, and its RTF as the print
// merges it.

#include "answers/answernames.h"
#include "answers/pagecatalogue.h"
#include "calccase.h"
#include "documents/pagepreview.h"
#include "messages/commandaborted.h"

#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

const QString kTemplates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
const QString kPageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");

} // namespace

class TestPagePreview : public QObject
{
    Q_OBJECT

private slots:
    void paperOfPageCopy_data();
    void paperOfPageCopy();
    void laterCopyPrintsFromItsOwnTemplateWithItsOwnAnswers();
    void markedAnswerIsHighlightedWhereItPrints();
    void missingTemplateNamesTheFile();
    void emptyFillInsLeaveNoBarePunctuation();
};

void TestPagePreview::paperOfPageCopy_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("copy");
    QTest::addColumn<int>("copiesCounted"); // of the page's counter
    QTest::addColumn<int>("paper");
    const auto row = [](const char *name, int page, int copy, int counted, PagePaper paper) {
        QTest::newRow(name) << page << copy << counted << int(paper);
    };
    row("general information", 0, 0, 0, PagePaper::Prints);
    row("a single page has no later copy", 0, 1, 0, PagePaper::FirstCopyOnly);
    row("last copy counted", 4, 2, 3, PagePaper::Prints);
    row("copy beyond the counter", 4, 3, 3, PagePaper::CopyNotInUse);
    row("copy 0 before any is counted", 27, 0, 0, PagePaper::Prints);
    row("confidential sheet", 32, 1, 2, PagePaper::Prints);
    row("retainer, in no box of its page kind", 16, 0, 0, PagePaper::Prints);
    row("worksheet printout", 28, 0, 0, PagePaper::NoPaper);
    row("reserved page", 31, 0, 0, PagePaper::NoPaper);
}

void TestPagePreview::paperOfPageCopy()
{
    QFETCH(int, page);
    QFETCH(int, copy);
    QFETCH(int, copiesCounted);
    QFETCH(int, paper);
    CalcCase c;
    if (PageAt(page).counter != CopyCounter::None)
        c.store().counter(PageAt(page).counter) = copiesCounted;
    QCOMPARE(int(PaperOfPageCopy(c.store(), page, copy)), paper);
}

void TestPagePreview::laterCopyPrintsFromItsOwnTemplateWithItsOwnAnswers()
{
    CalcCase c;
    c.set(4, Page04::Beneficiary1Name, u"Abigail Stone"_s, 0);
    c.set(4, Page20::Person1Name, u"Zachary Quill"_s, 1);
    const QString first = PagePaperRtf(c.store(), 4, 0, kTemplates, kPageData);
    const QString later = PagePaperRtf(c.store(), 4, 1, kTemplates, kPageData);
    QVERIFY(first.startsWith(u"{\\rtf1"_s));
    QVERIFY(later.startsWith(u"{\\rtf1"_s));
    QVERIFY(first.contains(u"Abigail Stone"_s));
    QVERIFY(!first.contains(u"Zachary Quill"_s));
    QVERIFY(later.contains(u"Zachary Quill"_s));
    QVERIFY(!later.contains(u"Abigail Stone"_s));

    // Overridden, the answer prints in the override colour, as on paper.
    QVERIFY(!later.contains(u"\\cf1 Zachary Quill"_s));
    c.overrideAnswer(4, Page20::Person1Name, u"Zachary Quill"_s, 1);
    QVERIFY(
        PagePaperRtf(c.store(), 4, 1, kTemplates, kPageData).contains(u"\\cf1 Zachary Quill"_s));
}

void TestPagePreview::markedAnswerIsHighlightedWhereItPrints()
{
    CalcCase c;
    c.set(4, Page20::Person1Name, u"Zachary Quill"_s, 1);
    const QString plain = PagePaperRtf(c.store(), 4, 1, kTemplates, kPageData);
    QVERIFY(!plain.contains(u"\\highlight"_s));
    const QString marked
        = PagePaperRtf(c.store(), 4, 1, kTemplates, kPageData, Page20::Person1Name);
    // Yellow joins the colour table behind the template's own colours (the override red keeps
    // its number), and the name is highlighted in it; nothing else is.
    QVERIFY(marked.contains(
        u"{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue0;\\red255\\green236\\blue64;}"_s));
    QVERIFY(marked.contains(u"{\\highlight3 Zachary Quill}"_s));
    QCOMPARE(marked.count(u"\\highlight"_s), 1);
    // Take the mark and the colour out again, and it is the paper as it prints.
    QString unmarked = marked;
    unmarked.remove(u"\\red255\\green236\\blue64;"_s);
    unmarked.replace(u"{\\highlight3 Zachary Quill}"_s, u"Zachary Quill"_s);
    QCOMPARE(unmarked, plain);
}

void TestPagePreview::missingTemplateNamesTheFile()
{
    CalcCase c;
    QTemporaryDir empty;
    try {
        PagePaperRtf(c.store(), 4, 1, empty.path(), kPageData);
        QFAIL("a paper without its template was made");
    } catch (const InstalledFileError &error) {
        QVERIFY2(error.message().contains(u"PAGE20.RTF"_s, Qt::CaseInsensitive),
            qPrintable(error.message()));
    }
}

void TestPagePreview::emptyFillInsLeaveNoBarePunctuation()
{
    // A fill-in the lawyer leaves empty because it does not apply (a deposit that is no
    // certificate of deposit has no maturity date) still stands on a line: "...: ." would read
    // as a slip on a court paper.
    CalcCase c;
    const QList<std::pair<int, QString>> deposit {{Page12::CourtCounty, u"Delaware"_s},
        {Page12::CaseNumber, u"2025 MS 00128"_s}, {Page12::CaptionName, u"Emma R. Kowalczyk"_s},
        {Page12::CaptionMatter, u"In re: Emma R. Kowalczyk, a Minor"_s},
        {Page12::EntryDate, u"05/02/2025"_s}, {Page12::InstitutionName, u"Olentangy Bank"_s},
        {Page12::InstitutionStreet, u"88 North Sandusky Street"_s},
        {Page12::InstitutionCity, u"Delaware, Ohio 43015"_s},
        {Page12::AmountDeposited, u"16911.42"_s}, {Page12::DepositDate, u"05/09/2025"_s},
        {Page12::AccountType, u"savings account"_s}, {Page12::AccountLastDigits, u"4471"_s},
        {Page12::AccountHolder, u"Emma R. Kowalczyk"_s}, {Page12::OfficerName, u"Ann Lee"_s},
        {Page12::OfficerTitle, u"Branch Manager"_s},
        {Page12::InstitutionPhone, u"(740) 555-0100"_s}, {Page12::SigningDate, u"05/09/2025"_s}};
    for (const auto &[index, text] : deposit)
        c.set(12, index, text);
    const QString rtf = PagePaperRtf(c.store(), 12, 0, kTemplates, kPageData);
    static const QRegularExpression bare(QStringLiteral(R"((, ,| and ,|: \.|No\. \.))"));
    const QRegularExpressionMatch found = bare.match(rtf);
    QVERIFY2(!found.hasMatch(), qPrintable(rtf.mid(found.capturedStart() - 60, 65)));
}

QTEST_GUILESS_MAIN(TestPagePreview)
#include "test_pagepreview.moc"
