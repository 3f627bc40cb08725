/*
 * Tests the print plan that turns ticked print boxes into one RTF document, along with the helpers
 * that pick a work file and a word processor. initTestCase writes a fixture template and an
 * answer-data file for every page into a temporary folder. init refills a fresh case with tokens
 * naming page and copy, and each test builds a document from those fixtures. printedPages parses
 * the document back into template number, token, date and filled slots, so tests compare page
 * order and slot text rather than raw RTF. The fixture folder is shared by all tests, while the
 * case data is renewed before each one.
 */
#include "answers/answerfields.h"
#include "answers/casedata.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "documents/wordprocessor.h"
#include "documents/workfile.h"
#include "documents/worksheetprintouts.h"
#include "errorrecorder.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The header every fixture template starts with; it holds exactly one "\\'b7", which
// firstPageComesWhole counts to check that only the first page of a built document keeps the
// header.
const QString kHeader = u"{\\rtf1\\ansi\\uc1{\\fonttbl{\\f2\\fnil Wingdings;}{\\f4 Arial;}}"
                        "{\\colortbl;\\red255\\green0\\blue0;}\r\n\\v\\'b7\\v0\r\n"_s;

// The answer that every fixture form page prints, so each page copy shows which it is.
constexpr int kTokenAnswer = 25;

// Pages 28 to 30 are the worksheet printouts the tests expect from SendKinWk, SendAccountingWk and
// SendTimeWk, in that order; every other page is a form page.
bool isPrintoutPage(int page)
{
    return page >= 28 && page <= 30;
}

// A form page prints "tplT:" and its token answer. A worksheet printout prints "tplT:", the
// client file name, the date, and every slot as "<s:answer~answer~...>".
QString fixtureTemplate(int number)
{
    // Form pages print only their template number and answer 25, so a built form page reads like
    // "tpl4:p4c1|".
    if (!isPrintoutPage(number))
        return kHeader + u"\\pard tpl%1:/*%2/|\\par\r\n}\r\n"_s.arg(number).arg(kTokenAnswer);
    // Page 28 has kKinPrintoutPersonsPerPage slots of six answers each; pages 29 and 30 have
    // kLinePrintoutLinesPerPage slots of four answers each.
    const int slotCount = number == 28 ? kKinPrintoutPersonsPerPage : kLinePrintoutLinesPerPage;
    const int perSlot = number == 28 ? 6 : 4;
    // Answers 0 and 1 sit between the "|" and "@" markers that printedPages looks for; slot
    // answers start at 2.
    QString body = u"\\pard tpl%1:/*0/|@/*1/@\\par\r\n"_s.arg(number);
    for (int s = 0; s < slotCount; ++s) {
        QStringList answers;
        // Slot s uses answers from perSlot * s + 2 on, so kin slot 1 prints answers 8 to 13 and
        // accounting slot 1 prints answers 6 to 9.
        for (int i = 0; i < perSlot; ++i)
            answers += u"/*%1/"_s.arg(perSlot * s + 2 + i);
        body += u"<%1:%2>\r\n"_s.arg(s).arg(answers.join(u'~'));
    }
    return kHeader + body + u"}\r\n"_s;
}

// One page of a document as the fixtures print it.
struct PrintedPage
{
    // Stays -1 only until the page header is matched; printedPages always sets it.
    int templateNumber = -1;
    QString token; // the token answer, or the client file name of a printout
    QString date;
    QMap<int, QString> filledSlots; // slot -> its answers joined by "~", slots with any text
};

QList<PrintedPage> printedPages(const QString &document)
{
    // Group 1 is the template number, group 2 the text up to "|" (the token), and group 3 the
    // optional date between "@" signs, which is empty for form pages.
    static const QRegularExpression page(u"tpl(\\d+):([^|]*)\\|(?:@([^@]*)@)?"_s);
    static const QRegularExpression slot(u"<(\\d+):([^>]*)>"_s);
    QList<PrintedPage> pages;
    // Pages are split on "\\page "; a piece without a "tpl" header is skipped rather than counted
    // as a page.
    for (const QString &text : document.split(u"\\page "_s)) {
        const QRegularExpressionMatch found = page.match(text);
        if (!found.hasMatch())
            continue;
        PrintedPage printed {found.captured(1).toInt(), found.captured(2), found.captured(3), {}};
        for (const QRegularExpressionMatch &s : slot.globalMatch(text)) {
            // A slot whose answers are all empty, like "<3:~~~>", is left out, so filledSlots
            // holds only slots with printed text.
            if (!QString(s.captured(2)).remove(u'~').isEmpty())
                printed.filledSlots.insert(s.captured(1).toInt(), s.captured(2));
        }
        pages.append(printed);
    }
    return pages;
}

// The boxes of the print selection, in the order of the document.
const QStringList kSelectionBoxes {u"GeneralInformation"_s, u"KinWk"_s, u"AccountingWk"_s,
    u"TimeWk"_s, u"14_0"_s, u"14_01"_s, u"14_1"_s, u"14_2"_s, u"14_3"_s, u"14_4"_s, u"15_7"_s,
    u"22_0"_s, u"22_01"_s, u"22_1"_s, u"22_2"_s, u"22_3"_s, u"22_4"_s, u"22_5"_s, u"22_6"_s,
    u"22_7"_s, u"ApplAttyFees"_s, u"JEAttyFees"_s, u"MedExps"_s, u"SuitExps"_s};

} // namespace

// Each private slot is one test; QtTest runs initTestCase once, then init before every test
// function and every data row.
class TestPrintPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void documentOrder_data();
    void documentOrder();
    void firstPageComesWhole();
    void kinPrintoutOfAnEmptyWorksheet_data();
    void kinPrintoutOfAnEmptyWorksheet();
    void kinPrintoutPages_data();
    void kinPrintoutPages();
    void accountingPrintoutLines_data();
    void accountingPrintoutLines();
    void timePrintout();
    void printedFiguresInOneForm_data();
    void printedFiguresInOneForm();
    void kinRowsGrowWithTheirText_data();
    void kinRowsGrowWithTheirText();
    void untitledCase();
    void unreadableAmountsReportedOncePerRow();
    void findPrintBox_data();
    void findPrintBox();
    void boxesAndTabs();
    void workFile();
    void workFileInUse_data();
    void workFileInUse();
    void chooseWordProcessor_data();
    void chooseWordProcessor();
    void startWordProcessor();

private:
    // Builds a document for the named boxes from the current case; an unknown name aborts the
    // whole run through qFatal rather than failing one test.
    QString build(const QStringList &boxes, const PrintoutHeading &heading = kHeading);
    RtfDocument newDocument()
    {
        // Every document reads templates from RTF and answer data from DAT in the fixture folder,
        // against the store of the current case.
        return RtfDocument(m_case.store(), m_dir.filePath(u"RTF"_s), m_dir.filePath(u"DAT"_s));
    }
    // The heading all printouts use unless a test passes its own; its date prints as "3/5/2024".
    static inline const PrintoutHeading kHeading {u"case.tl5"_s, QDate(2024, 3, 5)};

    // Holds the fixture templates and data for the whole run; it is removed with the test object.
    QTemporaryDir m_dir;
    // Renewed by init before every test, so worksheet rows and counters never carry over from one
    // test to the next.
    CaseData m_case;
};

void TestPrintPlan::initTestCase()
{
    // Without the folder and its two subfolders no fixture can be written, and every later test
    // would fail.
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(u"RTF"_s)));
    QVERIFY(QDir().mkpath(m_dir.filePath(u"DAT"_s)));
    for (int page = 0; page < PageCount; ++page) {
        QVERIFY(WriteBytes(
            m_dir.filePath(u"RTF/PAGE%1.RTF"_s.arg(page)), fixtureTemplate(page).toLatin1()));
        QByteArray data;
        // Each DAT file gets one line per answer of its page, numbered from 0, all in the same
        // fixed form.
        for (int i = 0; i < AnswerCount(page); ++i)
            data += QByteArray::number(i) + " 1 0 0.0 1.0 0.0 0\r\n";
        QVERIFY(WriteBytes(m_dir.filePath(u"DAT/PAGE%1.DAT"_s.arg(page)), data));
    }
}

void TestPrintPlan::init()
{
    // Starts each test from a fresh case before the tokens are written.
    m_case.renew();
    for (int page = 0; page < PageCount; ++page) {
        if (isPrintoutPage(page))
            continue;
        // Copies 0 to 4 each get a token such as "p4c1", so a printed token shows which page and
        // copy was sent; printout pages get none because they print the heading instead.
        for (int copy = 0; copy < 5; ++copy)
            m_case.store().Page(page, copy).setText(kTokenAnswer, u"p%1c%2"_s.arg(page).arg(copy));
    }
}

QString TestPrintPlan::build(const QStringList &boxes, const PrintoutHeading &heading)
{
    // Boxes are passed in the order named; the expected page lists show BuildPrintDocument prints
    // them in document order regardless.
    QList<const PrintBox *> ticked;
    for (const QString &name : boxes) {
        const PrintBox *box = FindPrintBox(name);
        if (!box)
            qFatal("no print box %s", qPrintable(name));
        ticked.append(box);
    }
    RtfDocument document = newDocument();
    BuildPrintDocument(m_case.store(), document, ticked, heading);
    return document.text();
}

void TestPrintPlan::documentOrder_data()
{
    // Boxes ticked, counters set ("NoOfForm14_2=3"), and the pages printed, each as template
    // number and token: "20:p4c1" is copy 1 of page 4 printed from PAGE20.RTF.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<QStringList>("pages");
    // Form 22.0 prints template pages 8 and 9, each as copy 0.
    QTest::newRow("22.0 alone") << QStringList {u"22_0"_s} << QStringList {}
                                << QStringList {u"8:p8c0"_s, u"9:p9c0"_s};
    // Extra copies of 14.2 print from template 20 with the answers of page 4, between the first
    // copy and page 5.
    QTest::newRow("14.2 with three copies")
        << QStringList {u"14_2"_s} << QStringList {u"NoOfForm14_2=3"_s}
        << QStringList {u"4:p4c0"_s, u"20:p4c1"_s, u"20:p4c2"_s, u"5:p5c0"_s};
    QTest::newRow("14.3 with two copies")
        << QStringList {u"14_3"_s} << QStringList {u"NoOfForm14_3=2"_s}
        << QStringList {u"6:p6c0"_s, u"21:p6c1"_s, u"7:p7c0"_s};
    // Without 14.4 ticked, 15.7 prints page 27; with 14.4 ticked, the expected pages start with
    // page 26 and then add page 27 once per counted copy from copy 0.
    QTest::newRow("15.7 first, no copies")
        << QStringList {u"15_7"_s} << QStringList {} << QStringList {u"27:p27c0"_s};
    QTest::newRow("15.7 after 14.4, no copies")
        << QStringList {u"15_7"_s, u"14_4"_s} << QStringList {} << QStringList {u"26:p26c0"_s};
    QTest::newRow("15.7 after 14.4, two copies")
        << QStringList {u"15_7"_s, u"14_4"_s} << QStringList {u"NoOfForm15_7=2"_s}
        << QStringList {u"26:p26c0"_s, u"27:p27c0"_s, u"27:p27c1"_s};
    // Form 14.1 prints every counted copy from page 3 itself, with no separate continuation
    // template.
    QTest::newRow("14.1 prints every copy in use")
        << QStringList {u"14_1"_s} << QStringList {u"NoOfForm14_1=4"_s}
        << QStringList {u"3:p3c0"_s, u"3:p3c1"_s, u"3:p3c2"_s, u"3:p3c3"_s};
    // The counters NoOfForm14_0a and NoOfForm14_0b give the copies of continuation pages 18 and
    // 19; without them only pages 1 and 2 print.
    QTest::newRow("14.0 with its continuation pages")
        << QStringList {u"14_0"_s} << QStringList {u"NoOfForm14_0a=2"_s, u"NoOfForm14_0b=1"_s}
        << QStringList {u"1:p1c0"_s, u"2:p2c0"_s, u"18:p18c0"_s, u"18:p18c1"_s, u"19:p19c0"_s};
    QTest::newRow("14.0 without continuation pages")
        << QStringList {u"14_0"_s} << QStringList {} << QStringList {u"1:p1c0"_s, u"2:p2c0"_s};
    // Page 14 opens the schedules once at copy 0, followed by the two counted copies from page 17;
    // the later schedule adds no page of its own here.
    QTest::newRow("schedules: first opens at copy 0, later none")
        << QStringList {u"SuitExps"_s, u"MedExps"_s} << QStringList {u"NoOfSuitExps=2"_s}
        << QStringList {u"14:p14c0"_s, u"17:p17c0"_s, u"17:p17c1"_s};
    QTest::newRow("worksheets after the general information, before the forms")
        << QStringList {u"22_0"_s, u"TimeWk"_s, u"KinWk"_s, u"GeneralInformation"_s,
               u"AccountingWk"_s}
        << QStringList {}
        << QStringList {u"0:p0c0"_s, u"28:case.tl5"_s, u"29:case.tl5"_s, u"30:case.tl5"_s,
               u"8:p8c0"_s, u"9:p9c0"_s};
    // Ticked in the reverse of their order.
    QStringList everyBox = kSelectionBoxes;
    // Reversing the list checks that output order does not follow the order the boxes are ticked
    // in.
    std::reverse(everyBox.begin(), everyBox.end());
    QStringList oneEach;
    // Sets every named copy counter to 1, so each counted form prints exactly one copy.
    for (const NamedCopyCounter &named : kCopyCounters)
        oneEach += QString::fromUtf16(named.name) + u"=1"_s;
    QTest::newRow("every box, one copy each")
        << everyBox << oneEach
        << QStringList {u"0:p0c0"_s, u"28:case.tl5"_s, u"29:case.tl5"_s, u"30:case.tl5"_s,
               u"1:p1c0"_s, u"2:p2c0"_s, u"18:p18c0"_s, u"19:p19c0"_s, u"25:p25c0"_s, u"3:p3c0"_s,
               u"4:p4c0"_s, u"5:p5c0"_s, u"6:p6c0"_s, u"7:p7c0"_s, u"26:p26c0"_s, u"27:p27c0"_s,
               u"8:p8c0"_s, u"9:p9c0"_s, u"24:p24c0"_s, u"10:p10c0"_s, u"11:p11c0"_s, u"12:p12c0"_s,
               u"13:p13c0"_s, u"33:p33c0"_s, u"34:p34c0"_s, u"35:p35c0"_s, u"36:p36c0"_s,
               u"22:p22c0"_s, u"23:p23c0"_s, u"14:p14c0"_s, u"17:p17c0"_s};
}

void TestPrintPlan::documentOrder()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, counters);
    QFETCH(QStringList, pages);
    // Each setting reads "Name=value"; the name must match a counter in kCopyCounters, and every
    // counter of that name gets the value.
    for (const QString &setting : counters) {
        const QStringList parts = setting.split(u'=');
        bool found = false;
        for (const auto &[counter, name] : kCopyCounters) {
            if (parts.first() == QString::fromUtf16(name)) {
                m_case.store().counter(counter) = parts.last().toInt();
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(setting));
    }
    QStringList printed;
    for (const PrintedPage &page : printedPages(build(boxes)))
        printed += u"%1:%2"_s.arg(page.templateNumber).arg(page.token);
    QCOMPARE(printed, pages);
}

void TestPrintPlan::firstPageComesWhole()
{
    // Form 22.0 alone gives two pages, 8 and 9, enough to see the joint between pages.
    const QString document = build({u"22_0"_s});
    // The first page keeps the full header and ends with "\\page " before the next page starts.
    QVERIFY(document.startsWith(kHeader + u"\\pard tpl8:p8c0|\\par\r\n\\page "_s));
    QCOMPARE(document.count(u"\\'b7"_s), 1);
    // The last page ends at its closing brace, without the line break its template has after it.
    QVERIFY(document.endsWith(u"tpl9:p9c0|\\par\r\n}"_s));
}

void TestPrintPlan::kinPrintoutOfAnEmptyWorksheet_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("new worksheet, one empty row") << 1;
    QTest::newRow("no rows") << 0;
}

void TestPrintPlan::kinPrintoutOfAnEmptyWorksheet()
{
    QFETCH(int, rows);
    // Zero rows and one empty row both still give one kin page with the heading and no filled
    // slot.
    m_case.worksheets().KSchedList.setRowCount(rows);
    RtfDocument document = newDocument();
    SendKinWk(m_case.store(), document, kHeading);
    const QList<PrintedPage> pages = printedPages(document.text());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().templateNumber, 28);
    QCOMPARE(pages.first().token, u"case.tl5"_s);
    QCOMPARE(pages.first().date, u"3/5/2024"_s);
    QVERIFY(pages.first().filledSlots.isEmpty());
}

void TestPrintPlan::kinPrintoutPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pageCount");
    QTest::newRow("21 rows") << 21 << 1;
    QTest::newRow("22 rows") << 22 << 2;
    QTest::newRow("42 rows") << 42 << 2;
    QTest::newRow("43 rows") << 43 << 3;
}

void TestPrintPlan::kinPrintoutPages()
{
    QFETCH(int, rows);
    QFETCH(int, pageCount);
    WorksheetGrid &kin = m_case.worksheets().KSchedList;
    kin.setRowCount(rows);
    // Amounts of zero in any spelling, and empty ones, print nothing.
    const QString amounts[] = {u"0.00"_s, u"$0.00"_s, QString(), u"$1,250.00"_s};
    for (int r = 0; r < rows; ++r) {
        const QString n = QString::number(r);
        // Columns 5 to 9 hold "-" and never print; column 11 is "X" on odd rows, and column 12
        // cycles through the four amounts.
        const QStringList cells {u"Kin "_s + n, n + u" Elm Street"_s, u"Akron, Ohio"_s, u"Son"_s,
            u"01/02/19"_s + n, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s, u"14.0K "_s + n,
            r % 2 ? u"X"_s : QString(), amounts[r % 4]};
        kin.row(r) = cells;
    }
    ErrorRecorder recorder;
    RtfDocument document = newDocument();
    SendKinWk(m_case.store(), document, kHeading);
    const QList<PrintedPage> pages = printedPages(document.text());
    QCOMPARE(pages.size(), pageCount);
    // Persons go 21 to a page, so row r prints on page r / 21 in slot r % 21; with 22 rows, row 21
    // is slot 0 of page 1.
    for (int k = 0; k < pageCount; ++k) {
        QCOMPARE(pages.at(k).token, u"case.tl5"_s);
        QCOMPARE(pages.at(k).date, u"3/5/2024"_s);
        QMap<int, QString> expected;
        for (int s = 0; s < kKinPrintoutPersonsPerPage && 21 * k + s < rows; ++s) {
            const int r = 21 * k + s;
            const QString n = QString::number(r);
            // A slot prints name, address and city joined by "\\par ", then relationship, birth
            // date, column 10, the mark and the amount; only rows with r % 4 == 3 print an amount,
            // "1,250.00" without "$".
            expected.insert(s,
                u"Kin %1\\par %1 Elm Street\\par Akron, Ohio~Son~01/02/19%1~14.0K "
                "%1~%2~%3"_s.arg(
                    n, r % 2 ? u"X"_s : QString(), r % 4 == 3 ? u"1,250.00"_s : QString()));
        }
        QCOMPARE(pages.at(k).filledSlots, expected);
    }
    // Zero, "$0.00" and empty amounts must record no error code.
    QVERIFY(recorder.codes().isEmpty());
}

void TestPrintPlan::accountingPrintoutLines_data()
{
    // The number of description lines of each row, the pages, and the slots filled, each as
    // "page/slot=description~wrongful death~minors~amount". Row r's line j reads "RrLj", its
    // categories "WDr" and "MCr", its amount "$(r + 1).00", which prints as (r + 1).00.
    QTest::addColumn<QList<int>>("lineCounts");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QStringList>("probes");
    QTest::addColumn<int>("filled");
    // No rows and a single empty row both still give one accounting page with nothing filled.
    QTest::newRow("no rows") << QList<int> {} << 1 << QStringList {} << 0;
    QTest::newRow("one empty row") << QList<int> {0} << 1 << QStringList {} << 0;
    // Forty-nine one-line rows fill one page; the fiftieth line starts the second page at slot 0.
    QTest::newRow("49 lines") << QList<int>(49, 1) << 1
                              << QStringList {u"0/48=R48L0~WD48~MC48~49.00"_s} << 49;
    QTest::newRow("50 lines") << QList<int>(
        50, 1) << 2 << QStringList {u"0/48=R48L0~WD48~MC48~49.00"_s, u"1/0=R49L0~WD49~MC49~50.00"_s}
                              << 50;
    QTest::newRow("three-line description")
        << QList<int> {1, 3, 1} << 1
        << QStringList {u"0/0=R0L0~WD0~MC0~1.00"_s, u"0/1=R1L0~WD1~MC1~2.00"_s, u"0/2=R1L1~~~"_s,
               u"0/3=R1L2~~~"_s, u"0/4=R2L0~WD2~MC2~3.00"_s}
        << 5;
    // 48 one-line rows fill slots 0 to 47; row 48's three lines take slot 48 of the first page and
    // slots 0 and 1 of the second, 51 slots in all.
    QTest::newRow("a row across the page break")
        << (QList<int>(48, 1) << 3) << 2
        << QStringList {u"0/48=R48L0~WD48~MC48~49.00"_s, u"1/0=R48L1~~~"_s, u"1/1=R48L2~~~"_s}
        << 51;
    QTest::newRow("an empty description takes no slot")
        << QList<int> {1, 0, 1} << 1
        << QStringList {u"0/0=R0L0~WD0~MC0~1.00"_s, u"0/1=R2L0~WD2~MC2~3.00"_s} << 2;
}

void TestPrintPlan::accountingPrintoutLines()
{
    QFETCH(QList<int>, lineCounts);
    QFETCH(int, pageCount);
    QFETCH(QStringList, probes);
    QFETCH(int, filled);
    WorksheetGrid &accounting = m_case.worksheets().ASchedList;
    accounting.setRowCount(int(lineCounts.size()));
    for (int r = 0; r < lineCounts.size(); ++r) {
        QStringList lines;
        for (int j = 0; j < lineCounts.at(r); ++j)
            lines += u"R%1L%2"_s.arg(r).arg(j);
        // The row is left unset, so a row with no description prints no slot.
        if (lines.isEmpty())
            continue; // an empty row
        // Description lines are joined by " | ", and the printout gives each line its own slot;
        // only the first carries the categories and amount.
        accounting.row(r) = QStringList {
            lines.join(u" | "_s), u"WD%1"_s.arg(r), u"MC%1"_s.arg(r), u"$%1.00"_s.arg(r + 1)};
    }
    RtfDocument document = newDocument();
    SendAccountingWk(m_case.store(), document, kHeading);
    const QList<PrintedPage> pages = printedPages(document.text());
    QCOMPARE(pages.size(), pageCount);
    int filledSlots = 0;
    for (const PrintedPage &page : pages) {
        QCOMPARE(page.templateNumber, 29);
        QCOMPARE(page.token, u"case.tl5"_s);
        filledSlots += int(page.filledSlots.size());
    }
    QCOMPARE(filledSlots, filled);
    for (const QString &probe : probes) {
        // A probe such as "1/0=R48L1~~~" names page 1, slot 0 and the slot text "R48L1~~~".
        const int k = probe.section(u'/', 0, 0).toInt();
        const int s = probe.section(u'/', 1).section(u'=', 0, 0).toInt();
        QCOMPARE(pages.at(k).filledSlots.value(s), probe.section(u'=', 1));
    }
}

void TestPrintPlan::timePrintout()
{
    WorksheetGrid &time = m_case.worksheets().TSchedList;
    time.setRowCount(2);
    // Cells are description, date, hours and rate; this description holds two lines.
    time.row(0) = QStringList {u"Call | Follow-up"_s, u"05/01/2024"_s, u"1.50"_s, u"$250.00"_s};
    time.row(1) = QStringList {u"Letter"_s, u"05/02/2024"_s, u"0.25"_s, u"0.00"_s};
    RtfDocument document = newDocument();
    SendTimeWk(m_case.store(), document, kHeading);
    const QList<PrintedPage> pages = printedPages(document.text());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().templateNumber, 30);
    // Date, description line, hours and rate; the rate only when it is not zero.
    const QMap<int, QString> expected {{0, u"05/01/2024~Call~1.50~250.00"_s},
        {1, u"~Follow-up~~"_s}, {2, u"05/02/2024~Letter~0.25~"_s}};
    // The second line of row 0 takes its own slot with date, hours and rate blank, which pushes
    // row 1 to slot 2.
    QCOMPARE(pages.first().filledSlots, expected);
}

void TestPrintPlan::printedFiguresInOneForm_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("printed");
    // Each cell prints with grouping and two decimals; the "$" and blanks are dropped, and
    // parentheses print as a minus sign.
    QTest::newRow("six figures typed with $") << u"$500,000"_s << u"500,000.00"_s;
    QTest::newRow("seven figures stored") << u"$1,500,000.00"_s << u"1,500,000.00"_s;
    QTest::newRow("blanks, no grouping") << u" 1500000 "_s << u"1,500,000.00"_s;
    QTest::newRow("dollar and blank") << u"$ 2,500"_s << u"2,500.00"_s;
    QTest::newRow("parentheses") << u"($200)"_s << u"-200.00"_s;
    QTest::newRow("largest") << u"$999,999,999.99"_s << u"999,999,999.99"_s;
}

void TestPrintPlan::printedFiguresInOneForm()
{
    // Whatever form a cell holds (typed with "$", or a file of an older version), amounts,
    // hours and rates print in the program's amount form.
    QFETCH(QString, cell);
    QFETCH(QString, printed);
    Worksheets &grids = m_case.worksheets();
    grids.KSchedList.row(0)
        = QStringList {u"Anna"_s, u"1 Elm St"_s, u"Akron"_s, u"Daughter"_s, QString(), QString(),
            QString(), QString(), QString(), QString(), QString(), QString(), cell};
    grids.ASchedList.row(0) = QStringList {u"Settlement"_s, u"Gross Settlement"_s, QString(), cell};
    // Hours " 1.5" print as "1.50", in the same form as the amounts.
    grids.TSchedList.row(0) = QStringList {u"Hearing"_s, u"5/1/2024"_s, u" 1.5"_s, cell};
    ErrorRecorder recorder;
    const QList<PrintedPage> pages
        = printedPages(build({u"KinWk"_s, u"AccountingWk"_s, u"TimeWk"_s}));
    // One page each for kin, accounting and time, in that order.
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages.at(0).filledSlots.value(0),
        u"Anna\\par 1 Elm St\\par Akron~Daughter~~~~"_s + printed);
    QCOMPARE(pages.at(1).filledSlots.value(0), u"Settlement~Gross Settlement~~"_s + printed);
    QCOMPARE(pages.at(2).filledSlots.value(0), u"5/1/2024~Hearing~1.50~"_s + printed);
    QVERIFY(recorder.codes().isEmpty());
}

void TestPrintPlan::kinRowsGrowWithTheirText_data()
{
    // 21 persons, one text of each made long. A page holds the lines of 21 persons of three
    // lines each, so persons whose rows grow leave the last of them to the next page.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstPageRows");
    // The row titles take this name to fill two lines of its column; with the words added below it
    // fills three.
    const QString twoLineName = u"Maximiliana Alexandrovna Throckmorton-Villanueva de la Cruz"_s;
    QTest::newRow("short texts") << 0 << u"Anna Smith"_s << 21;
    QTest::newRow("name on two lines") << 0 << twoLineName << 14;
    QTest::newRow("name on three lines")
        << 0 << twoLineName + u" y Montenegro-Featherstonehaugh, a minor"_s << 10;
    QTest::newRow("address on two lines")
        << 1 << u"c/o Margaret A. Whitcombe, Administrator of the Estate"_s << 14;
    QTest::newRow("relationship on four lines")
        << 3 << u"Granddaughter, guardian of the estate and next friend"_s << 14;
}

void TestPrintPlan::kinRowsGrowWithTheirText()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, firstPageRows);
    constexpr int persons = 21;
    WorksheetGrid &kin = m_case.worksheets().KSchedList;
    kin.setRowCount(persons);
    for (int r = 0; r < persons; ++r) {
        kin.row(r) = QStringList {u"Person %1"_s.arg(r), u"%1 Elm Street"_s.arg(r),
            u"Akron, Ohio 443%1"_s.arg(r, 2, 10, QLatin1Char('0')), u"Son"_s, u"1/2/1990"_s,
            QString(), QString(), QString(), QString(), QString(), u"14.0K"_s, QString(),
            u"$100.00"_s};
        // Every row gets the same long text in the chosen column, so each person grows by the same
        // number of lines.
        kin.setCell(column, r, text);
    }
    RtfDocument document = newDocument();
    SendKinWk(m_case.store(), document, kHeading);
    const QList<PrintedPage> pages = printedPages(document.text());
    // Every page holds as many persons as the first; every person prints once, whole.
    QCOMPARE(pages.size(), (persons + firstPageRows - 1) / firstPageRows);
    int row = 0;
    for (const PrintedPage &page : pages) {
        QCOMPARE(page.filledSlots.size(), std::min(firstPageRows, persons - row));
        for (auto slot = page.filledSlots.cbegin(); slot != page.filledSlots.cend(); ++slot) {
            // Slots on each page are numbered from 0, so person row lands in slot row %
            // firstPageRows.
            QCOMPARE(slot.key(), row % firstPageRows);
            // Only name, address, city and relationship are compared, the texts that can grow.
            QVERIFY(slot.value().startsWith(kin.cell(KinColumn::Name, row) + u"\\par "_s
                + kin.cell(KinColumn::Address, row) + u"\\par "_s + kin.cell(KinColumn::City, row)
                + u'~' + kin.cell(KinColumn::Relationship, row)));
            ++row;
        }
    }
    QCOMPARE(row, persons);
}

void TestPrintPlan::untitledCase()
{
    // Thirty rows, the last one named, give two kin pages; with one accounting and one time page
    // that makes four.
    m_case.worksheets().KSchedList.setRowCount(30);
    m_case.worksheets().KSchedList.setCell(KinColumn::Name, 29, u"Last"_s);
    const QList<PrintedPage> pages = printedPages(
        build({u"KinWk"_s, u"AccountingWk"_s, u"TimeWk"_s}, {QString(), QDate(2025, 12, 31)}));
    QCOMPARE(pages.size(), 4);
    for (const PrintedPage &page : pages) {
        QVERIFY(page.token.isEmpty());
        QCOMPARE(page.date, u"12/31/2025"_s);
    }
}

void TestPrintPlan::unreadableAmountsReportedOncePerRow()
{
    m_case.worksheets().KSchedList.setCell(KinColumn::Name, 0, u"Kin"_s);
    // "a lot" here and "some" below cannot be read as amounts.
    m_case.worksheets().KSchedList.setCell(KinColumn::Amount, 0, u"a lot"_s);
    m_case.worksheets().ASchedList.row(0)
        = QStringList {u"One | Two | Three"_s, u"WD"_s, u"MC"_s, u"some"_s};
    ErrorRecorder recorder;
    const QList<PrintedPage> pages = printedPages(build({u"KinWk"_s, u"AccountingWk"_s}));
    // Two codes in all: one for the kin row and one for the accounting row, not one per
    // description line.
    QCOMPARE(recorder.codes(), (QList<int> {21202, 21202}));
    // The unreadable amount prints blank while the rest of the row still prints; the unset address
    // and city leave empty lines.
    QCOMPARE(pages.at(0).filledSlots.value(0), u"Kin\\par \\par ~~~~~"_s);
    QCOMPARE(pages.at(1).filledSlots.value(0), u"One~WD~MC~"_s);
}

void TestPrintPlan::findPrintBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");
    // Names match with or without the "cbx" prefix, but only whole and with the same letter case.
    QTest::newRow("without prefix") << u"14_0"_s << u"cbx14_0"_s;
    QTest::newRow("with prefix") << u"cbx14_0"_s << u"cbx14_0"_s;
    QTest::newRow("14.01 is not 14.0") << u"14_01"_s << u"cbx14_01"_s;
    QTest::newRow("worksheet") << u"KinWk"_s << u"cbxKinWk"_s;
    QTest::newRow("last") << u"cbxSuitExps"_s << u"cbxSuitExps"_s;
    QTest::newRow("unknown") << u"14_5"_s << QString();
    QTest::newRow("letter case counts") << u"kinwk"_s << QString();
    QTest::newRow("prefix alone") << u"cbx"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestPrintPlan::findPrintBox()
{
    QFETCH(QString, name);
    QFETCH(QString, box);
    const PrintBox *found = FindPrintBox(name);
    // A null result compares as an empty name, which is what the unknown names expect.
    QCOMPARE(found ? QString::fromUtf16(found->name) : QString(), box);
}

void TestPrintPlan::boxesAndTabs()
{
    // The boxes of the print selection keep their document order among any others.
    QStringList names;
    for (const PrintBox &box : PrintBoxes()) {
        // mid(3) drops the "cbx" prefix so the names compare with kSelectionBoxes.
        const QString name = QString::fromUtf16(box.name).mid(3);
        if (kSelectionBoxes.contains(name))
            names += name;
    }
    QCOMPARE(names, kSelectionBoxes);
    QCOMPARE(PrintSelectionTabs(),
        (QStringList {u"Worksheets"_s, u"Wrongful Death"_s, u"Minor's Claims"_s, u"Adult Wards"_s,
            u"Miscellaneous"_s}));
    // Each box on its tab, in the tab's order; every box on one tab.
    const QStringList tabs[] = {
        {u"GeneralInformation"_s, u"KinWk"_s, u"AccountingWk"_s, u"TimeWk"_s},
        {u"14_0"_s, u"14_01"_s, u"14_1"_s, u"14_2"_s, u"14_3"_s, u"14_4"_s},
        {u"22_0"_s, u"22_01"_s, u"22_1"_s, u"22_2"_s, u"22_3"_s, u"22_4"_s},
        {u"22_5"_s, u"22_6"_s, u"22_7"_s},
        {u"15_7"_s, u"ApplAttyFees"_s, u"JEAttyFees"_s, u"MedExps"_s, u"SuitExps"_s},
    };
    qsizetype total = 0;
    for (int tab = 0; tab < 5; ++tab) {
        QStringList shown;
        for (const PrintBox *box : PrintBoxesOfTab(tab)) {
            const QString name = QString::fromUtf16(box->name).mid(3);
            if (kSelectionBoxes.contains(name))
                shown += name;
        }
        QCOMPARE(shown, tabs[tab]);
        total += PrintBoxesOfTab(tab).size();
    }
    // The boxes of all five tabs must add up to the count of all boxes.
    QCOMPARE(total, qsizetype(PrintBoxes().size()));
    // Form 15.7 heads its tab although it follows form 14.4 in the document.
    QCOMPARE(QString::fromUtf16(PrintBoxesOfTab(4).first()->name), u"cbx15_7"_s);
    QCOMPARE(QString::fromUtf16(PrintBoxesOfTab(4).first()->caption),
        u"Form 15.7 Application for Authority to Expend Funds"_s);
}

void TestPrintPlan::workFile()
{
    // The folder is made when it is missing; an old work file that can be replaced is chosen
    // again and left for the save, which replaces it only once the new document is complete.
    const QString folder = m_dir.filePath(u"work/RTF"_s);
    // ChooseWorkFile names the file send_temp.rtf inside the folder and creates the folder when it
    // is missing.
    const QString workFile = folder + u"/send_temp.rtf"_s;
    QCOMPARE(ChooseWorkFile(folder), workFile);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(WriteBytes(workFile, "old document"));
    QCOMPARE(ChooseWorkFile(folder), workFile);
    // The old bytes are still there, so choosing the file neither deleted nor truncated it.
    QCOMPARE(ReadBytes(workFile), QByteArray("old document"));
}

void TestPrintPlan::workFileInUse_data()
{
    // Ways the last work file is still taken. Tests may run as root, whom no permission stops
    // from deleting a file, so neither case relies on permissions: a folder cannot be deleted
    // as a file, and a LibreOffice lock file says Writer has the document open.
    QTest::addColumn<bool>("lockFile");
    QTest::newRow("cannot be deleted") << false;
    QTest::newRow("open in Writer") << true;
}

void TestPrintPlan::workFileInUse()
{
    QFETCH(bool, lockFile);
    // A folder of its own keeps the numbered files of this test away from the shared fixture
    // folder.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString taken = work.filePath(u"send_temp.rtf"_s);
    if (lockFile) {
        QVERIFY(WriteBytes(taken, "open document"));
        // The lock file is named ".~lock." plus the document's file name plus "#".
        QVERIFY(WriteBytes(work.filePath(u".~lock.send_temp.rtf#"_s), "writer lock"));
    } else {
        // A folder at the work file's path is a file name that cannot be deleted as a file.
        QVERIFY(QDir().mkpath(taken + u"/inside"_s));
    }
    QStringList chosen;
    for (int run = 0; run < 2; ++run) {
        const QString path = ChooseWorkFile(work.path());
        static const QRegularExpression numbered(u"/send_temp(\\d+)\\.rtf$"_s);
        const QRegularExpressionMatch match = numbered.match(path);
        QVERIFY2(match.hasMatch(), qPrintable(path));
        // Numbered names stay at 998 or below, in the given folder, and the chosen path does not
        // exist yet.
        QVERIFY(match.captured(1).toInt() <= 998);
        QCOMPARE(QFileInfo(path).path(), work.path());
        QVERIFY(!QFileInfo::exists(path));
        chosen += path;
        // That document is open now too.
        QVERIFY(WriteBytes(path, "next document"));
        QVERIFY(WriteBytes(
            work.filePath(u".~lock."_s + QFileInfo(path).fileName() + u'#'), "writer lock"));
    }
    QVERIFY(chosen.first() != chosen.last());
    // The open document is left alone.
    QVERIFY(QFileInfo::exists(taken));
}

void TestPrintPlan::chooseWordProcessor_data()
{
    QTest::addColumn<bool>("wordFound");
    QTest::addColumn<bool>("forceWord");
    QTest::addColumn<bool>("forceWordPad");
    QTest::addColumn<bool>("writer");
    // The three bits give all eight combinations of found, force Word and force WordPad.
    for (int bits = 0; bits < 8; ++bits) {
        const bool found = bits & 1;
        const bool word = bits & 2;
        const bool wordPad = bits & 4;
        QTest::addRow("found %d, force Word %d, force WordPad %d", found, word, wordPad)
            << found << word << wordPad << ((found || word) && !wordPad);
    }
}

void TestPrintPlan::chooseWordProcessor()
{
    QFETCH(bool, wordFound);
    QFETCH(bool, forceWord);
    QFETCH(bool, forceWordPad);
    QFETCH(bool, writer);
    QCOMPARE(
        ChooseWordProcessor(wordFound, forceWord, forceWordPad) == WordProcessor::Writer, writer);
}

void TestPrintPlan::startWordProcessor()
{
    const QString file = m_dir.filePath(u"send_temp.rtf"_s);
    ErrorRecorder recorder;
    QString opened;
    // With the default application, StartWordProcessor hands the file path to the given callable;
    // one that returns true counts as started and records no code.
    QVERIFY(StartWordProcessor(
        file, m_dir.path(), WordProcessor::DefaultApplication, [&opened](const QString &path) {
            opened = path;
            return true;
        }));
    QCOMPARE(opened, file);
    QVERIFY(recorder.codes().isEmpty());

    // A failing callable, an empty callable and a Writer missing from the PATH each make the start
    // fail and record 11550 once.
    QVERIFY(!StartWordProcessor(file, m_dir.path(), WordProcessor::DefaultApplication,
        [](const QString &) { return false; }));
    QVERIFY(!StartWordProcessor(file, m_dir.path(), WordProcessor::DefaultApplication, {}));
    // Writer chosen but nowhere on the PATH.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_dir.filePath(u"no programs here"_s).toLocal8Bit());
    const bool started = StartWordProcessor(file, m_dir.path(), WordProcessor::Writer, {});
    // PATH is restored before the result is checked, so a failed QVERIFY cannot leave the changed
    // PATH for later tests.
    qputenv("PATH", path);
    QVERIFY(!started);
    QCOMPARE(recorder.codes(), (QList<int> {11550, 11550, 11550}));
}

QTEST_GUILESS_MAIN(TestPrintPlan)
#include "test_printplan.moc"
