/*
 * Tests RtfDocument, which merges the answers of a case's pages into installed RTF templates,
 * joins the pages into one document and saves it. It also tests the helpers that check page data
 * files and turn the document into file bytes. init gives each test empty template and page data
 * folders in one temporary directory and a renewed case. A test writes the templates and data
 * files it needs, sets answers, calls AddPage or AppendPage, and compares text() or the saved
 * bytes. A missing or damaged installed file must throw InstalledFileError naming the file and
 * leave text() as it was.
 */
#include "answers/casedata.h"
#include "clientfile/textlimits.h"
#include "documents/pagedatafile.h"
#include "documents/rtfdocument.h"
#include "documents/rtftext.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The header every fixture template shares; its body marker is hidden as the house templates
// have it.
const QString kHeader = u"{\\rtf1\\ansi\\uc1{\\fonttbl{\\f2\\fnil Wingdings;}{\\f4 Arial;}}"
                        "{\\colortbl;\\red255\\green0\\blue0;}\r\n\\v\\'b7\\v0\r\n"_s;

// Builds one line per answer of the page: the answer's index followed by the same six numbers,
// ended by CR LF. For example, page 3 with 51 answers gives lines "0 1 0 0.0 1.0 0.0 0" through
// "50 1 0 0.0 1.0 0.0 0".
QString soundPageData(int page)
{
    QString text;
    for (int i = 0; i < AnswerCount(page); ++i)
        text += u"%1 1 0 0.0 1.0 0.0 0\r\n"_s.arg(i);
    return text;
}

} // namespace

class TestRtfDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onePageSavesItsMergedTemplate_data();
    void onePageSavesItsMergedTemplate();
    void twoPagesByteForByte();
    void laterCopiesOfPages4And6UseContinuationTemplates();
    void continuationTemplateUsesTheDataFileOfItsPage();
    void neverMoreThanOneClosingBrace_data();
    void neverMoreThanOneClosingBrace();
    void nonAsciiBecomesUnicodeEscapes();
    void savedLineEnds_data();
    void savedLineEnds();
    void firstPageFileNameAndLaterPages();
    void fileNamesMatchWithoutCase();
    void pageDataFileFaults_data();
    void pageDataFileFaults();
    void damagedPageDataEndsTheRun();
    void missingFiles_data();
    void missingFiles();
    void damagedTemplate_data();
    void damagedTemplate();
    void saveFailureIsReported();

private:
    void writeTemplate(const QString &name, const QString &text);
    void writePageData(int page, const QString &name = {});
    void setAnswer(int page, int copy, int index, const QString &text);
    // The two folders the document is given, RTF for templates and DAT for page data files, both
    // inside m_dir.
    QString templates() const { return m_dir.filePath(u"RTF"_s); }
    QString pageData() const { return m_dir.filePath(u"DAT"_s); }
    QByteArray saved(const RtfDocument &document);

    // Lives as long as the test object, so every test shares it; init empties its two folders
    // before each test.
    QTemporaryDir m_dir;
    // Renewed by init, so answers set in one test are gone in the next.
    CaseData m_case;
};

// QtTest calls this before each test function and each data row. Removing and then recreating the
// folders keeps templates from an earlier test from being found by a later one.
void TestRtfDocument::init()
{
    QVERIFY(m_dir.isValid());
    for (const QString &folder : {templates(), pageData()}) {
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
    }
    m_case.renew();
}

// The text goes out as Latin-1, one byte per character, so a template holds only characters up to
// U+00FF. The non-ASCII test therefore puts its letters in the answers.
void TestRtfDocument::writeTemplate(const QString &name, const QString &text)
{
    QVERIFY(WriteBytes(QDir(templates()).filePath(name), text.toLatin1()));
}

// Without a name the file is PAGEn.DAT; fileNamesMatchWithoutCase passes a mixed-case name
// instead.
void TestRtfDocument::writePageData(int page, const QString &name)
{
    const QString fileName = name.isEmpty() ? u"PAGE%1.DAT"_s.arg(page) : name;
    QVERIFY(WriteBytes(QDir(pageData()).filePath(fileName), soundPageData(page).toLatin1()));
}

void TestRtfDocument::setAnswer(int page, int copy, int index, const QString &text)
{
    m_case.store().Page(page, copy).setText(index, text);
}

// SaveDocument returns an empty string on success. A failure is only warned about, so the
// comparison that follows reports the mismatch in what was read back.
QByteArray TestRtfDocument::saved(const RtfDocument &document)
{
    const QString path = m_dir.filePath(u"send_temp.rtf"_s);
    const QString error = document.SaveDocument(path);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return ReadBytes(path);
}

void TestRtfDocument::onePageSavesItsMergedTemplate_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("CR LF") << u"\r\n"_s;
    QTest::newRow("LF only") << u"\n"_s;
}

void TestRtfDocument::onePageSavesItsMergedTemplate()
{
    QFETCH(QString, lineEnd);
    QString templateText = kHeader + u"\\pard\\f4\\fs20 Name: /*1/\r\nAmount: /$2/\\par\r\n}\r\n"_s;
    templateText.replace(u"\r\n"_s, lineEnd);
    writeTemplate(u"page1.rtf"_s, templateText);
    writePageData(1);
    setAnswer(1, 0, 1, u"Jane Roe"_s);
    setAnswer(1, 0, 2, u"5"_s);

    RtfDocument document(m_case.store(), templates(), pageData());
    // documentStarted stays false until the first page is added.
    QVERIFY(!document.documentStarted());
    document.AddPage(1, 0);
    QVERIFY(document.documentStarted());
    // Header, body marker and final brace included; every line ends with CR LF.
    QCOMPARE(saved(document),
        (kHeader + u"\\pard\\f4\\fs20 Name: Jane Roe\r\nAmount: 5.00\\par\r\n}\r\n"_s).toLatin1());
}

// The first page keeps its header and loses its closing brace. Each later page loses everything up
// to and including its body marker and is joined after "\\page ", so the second template's title
// never appears. text() ends at the final brace, and only the saved bytes add CR LF.
void TestRtfDocument::twoPagesByteForByte()
{
    writeTemplate(u"page1.rtf"_s, kHeader + u"\\pard\\f4\\fs20 First /*1/\\par\r\n}\r\n"_s);
    // The second page's own header goes; only its body is appended.
    writeTemplate(u"PAGE2.RTF"_s,
        u"{\\rtf1\\ansi{\\info{\\title Second}}\r\n\\'b7\r\n\\pard Second /*1/\\par\r\n}"
        "\r\n"_s);
    writePageData(1);
    writePageData(2);
    setAnswer(1, 0, 1, u"one"_s);
    setAnswer(2, 0, 1, u"two"_s);

    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(1, 0);
    document.AddPage(2, 0);
    const QString expected = kHeader
        + u"\\pard\\f4\\fs20 First one\\par\r\n"
          "\\page \r\n\\pard Second two\\par\r\n"
          "}"_s;
    QCOMPARE(document.text(), expected);
    QCOMPARE(saved(document), (expected + u"\r\n"_s).toLatin1());
}

// Copy 0 of pages 4 and 6 prints from its own template, and later copies from PAGE20.RTF and
// PAGE21.RTF. Five joined pages make four \\page breaks, and no error codes may be recorded.
void TestRtfDocument::laterCopiesOfPages4And6UseContinuationTemplates()
{
    for (int number : {4, 20, 6, 21})
        writeTemplate(u"PAGE%1.RTF"_s.arg(number),
            kHeader + u"\\pard tpl%1 /*1/\\par\r\n}\r\n"_s.arg(number));
    // Opening the document asks for the lower-case page4.rtf, while appended pages ask for
    // PAGE4.RTF, so both names are written with the same text.
    writeTemplate(u"page4.rtf"_s, kHeader + u"\\pard tpl4 /*1/\\par\r\n}\r\n"_s);
    // The continuation templates have no data files of their own.
    writePageData(4);
    writePageData(6);
    for (int page : {4, 6}) {
        for (int copy : {0, 1, 2})
            setAnswer(page, copy, 1, u"p%1c%2"_s.arg(page).arg(copy));
    }

    // Collects the error codes reported while it lives; none are expected here.
    ErrorRecorder recorder;
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(4, 0);
    document.AppendPage(4, 1);
    document.AppendPage(4, 2);
    document.AppendPage(6, 0);
    document.AppendPage(6, 1);
    // Picks out each template and answer pair, such as "tpl20 p4c1", in the order they print.
    static const QRegularExpression token(u"tpl\\d+ p\\dc\\d"_s);
    QStringList printed;
    for (const QRegularExpressionMatch &match : token.globalMatch(document.text()))
        printed += match.captured();
    QCOMPARE(printed,
        (QStringList {
            u"tpl4 p4c0"_s, u"tpl20 p4c1"_s, u"tpl20 p4c2"_s, u"tpl6 p6c0"_s, u"tpl21 p6c1"_s}));
    QCOMPARE(document.text().count(u"\\page "_s), 4);
    QVERIFY(recorder.codes().isEmpty());
}

void TestRtfDocument::continuationTemplateUsesTheDataFileOfItsPage()
{
    // Copy 1 of page 4 prints from PAGE20.RTF with page 4's data file: a damaged PAGE4.DAT ends
    // the run, while a sound PAGE20.DAT beside it is never read.
    writeTemplate(u"PAGE20.RTF"_s, kHeader + u"\\pard tpl20 /*1/\\par\r\n}\r\n"_s);
    writeTemplate(u"page3.rtf"_s, kHeader + u"\\pard tpl3\\par\r\n}\r\n"_s);
    writePageData(3);
    writePageData(20);
    // Five numbers on the only line, where each line needs seven, so PAGE4.DAT is damaged.
    QVERIFY(WriteBytes(QDir(pageData()).filePath(u"PAGE4.DAT"_s), "0 1 0 0.0 1.0\r\n"));
    RtfDocument document(m_case.store(), templates(), pageData());
    // Page 3 opens the document cleanly, so the throw can only come from appending.
    document.AddPage(3, 0);
    try {
        document.AppendPage(4, 1);
        QFAIL("a damaged page data file must end the run");
    } catch (const InstalledFileError &error) {
        QVERIFY2(error.path().endsWith(u"/PAGE4.DAT"_s), qPrintable(error.path()));
    }
}

void TestRtfDocument::neverMoreThanOneClosingBrace_data()
{
    QTest::addColumn<QString>("tail");
    QTest::newRow("brace only") << u"}"_s;
    QTest::newRow("brace, line break") << u"}\r\n"_s;
    QTest::newRow("brace, blank lines") << u"}\r\n\r\n\r\n"_s;
    QTest::newRow("brace, blanks and breaks") << u"} \r\n  \r\n "_s;
    QTest::newRow("brace, line feed") << u"}\n"_s;
}

// Joins three pages whose templates have various whitespace after their final brace. Whatever
// follows the brace is dropped, and each earlier brace gives way to "\\page ". Each appended body
// starts right after the marker, so the "\\v0\r\n" of kHeader's marker line opens it. Exactly one
// brace ends the text.
void TestRtfDocument::neverMoreThanOneClosingBrace()
{
    QFETCH(QString, tail);
    for (int page : {1, 2, 3}) {
        writeTemplate(u"PAGE%1.RTF"_s.arg(page), kHeader + u"\\pard tpl%1\\par"_s.arg(page) + tail);
        writePageData(page);
    }
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(1, 0);
    document.AddPage(2, 0);
    // Already after two pages the text ends with a single brace and nothing after it.
    QVERIFY(document.text().endsWith(u"\\pard tpl2\\par}"_s));
    document.AddPage(3, 0);
    QCOMPARE(document.text(),
        kHeader
            + u"\\pard tpl1\\par\\page \\v0\r\n\\pard tpl2\\par"
              "\\page \\v0\r\n\\pard tpl3\\par}"_s);
}

void TestRtfDocument::nonAsciiBecomesUnicodeEscapes()
{
    writeTemplate(
        u"page1.rtf"_s, kHeader + u"\\pard /*1/|/*2/|/*3/|/*4/|/*5/|/*6/\\par\r\n}\r\n"_s);
    writePageData(1);
    setAnswer(1, 0, 1, u"Zo\u00eb \u00d1\u00fa\u00f1ez"_s);
    setAnswer(1, 0, 2, u"\u7fff\u8000\ufffd"_s);
    // A character beyond the 16-bit range goes as its two surrogates.
    setAnswer(1, 0, 3, u"\U0001F600"_s);
    // U+0080, the first code past ASCII, is escaped as well.
    setAnswer(1, 0, 4, u"\u0080"_s);
    // A half of a pair without its partner is a damaged text; it prints as U+FFFD.
    setAnswer(1, 0, 5, QString(QChar(0xD800)) + u"a"_s + QChar(0xDC00));
    // Many escapes on one page: a whole line of them, the most an answer holds.
    setAnswer(1, 0, 6, QString(kLongestLineText, QChar(0x00E9)));
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(1, 0);
    const QByteArray bytes = saved(document);
    QVERIFY(!bytes.isEmpty());
    // Every byte of the saved file must be below 128.
    for (const char byte : bytes)
        QVERIFY2(uchar(byte) < 128, "the saved document is not ASCII");
    QVERIFY(bytes.contains("\\pard Zo\\u235? \\u209?\\u250?\\u241?ez|"
                           "\\u32767?\\u-32768?\\u-3?|\\u-10179?\\u-8704?|\\u128?|"
                           "\\u-3?a\\u-3?|"
        + QByteArray("\\u233?").repeated(kLongestLineText) + "\\par\r\n}\r\n"));
}

void TestRtfDocument::savedLineEnds_data()
{
    // Whole lines of ASCII that end with CR LF go out in one piece, everything else character by
    // character: each line end, whatever it was, becomes CR LF, and nothing else changes.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QByteArray>("bytes");
    // A 300-character ASCII line, so a non-ASCII letter is checked between long ASCII lines.
    const QString longLine = QString(300, u'a');
    QTest::newRow("CR LF lines") << u"{a\r\n\r\nb}\r\n"_s << QByteArray("{a\r\n\r\nb}\r\n");
    QTest::newRow("last line end added") << u"{a}"_s << QByteArray("{a}\r\n");
    QTest::newRow("line feeds") << u"a\nb\n"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("lone carriage returns") << u"a\rb\r"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("a lone CR inside a CR LF line")
        << u"a\rb\r\nc\r\n"_s << QByteArray("a\r\nb\r\nc\r\n");
    // The lone CR becomes CR LF, the CR LF stays as it is, and the last line gains CR LF, so
    // "a\r\r\nb" saves as "a\r\n\r\nb\r\n".
    QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << QByteArray("a\r\n\r\nb\r\n");
    QTest::newRow("a letter outside ASCII on a CR LF line") << longLine + u"\u00e9\r\n"_s + longLine
            + u"\r\n"_s << longLine.toLatin1() + "\\u233?\r\n" + longLine.toLatin1() + "\r\n";
    QTest::newRow("a letter outside ASCII at the end")
        << u"x\r\n\u20ac"_s << QByteArray("x\r\n\\u8364?\r\n");
    // An empty document saves as no bytes at all, with no line end added.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestRtfDocument::savedLineEnds()
{
    QFETCH(QString, document);
    QFETCH(QByteArray, bytes);
    QCOMPARE(RtfFileBytes(document), bytes);
}

void TestRtfDocument::firstPageFileNameAndLaterPages()
{
    // A page that opens the document comes from pageN.rtf, an appended one from PAGEN.RTF; on a
    // file system that tells them apart both are read by those names.
    writeTemplate(u"page9.rtf"_s, kHeader + u"\\pard opening\\par\r\n}\r\n"_s);
    writeTemplate(u"PAGE9.RTF"_s, kHeader + u"\\pard appended\\par\r\n}\r\n"_s);
    writePageData(9);
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(9, 0);
    // The second AddPage, on a started document, appends, so it reads PAGE9.RTF.
    document.AddPage(9, 0);
    QVERIFY(document.text().contains(u"opening\\par\r\n\\page \\v0\r\n\\pard appended"_s));
}

// Both the opening page and the appended copy find Page5.Rtf, and the data file is found under the
// name pAgE5.dAt.
void TestRtfDocument::fileNamesMatchWithoutCase()
{
    writeTemplate(u"Page5.Rtf"_s, kHeader + u"\\pard five /*1/\\par\r\n}\r\n"_s);
    writePageData(5, u"pAgE5.dAt"_s);
    setAnswer(5, 0, 1, u"merged"_s);
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(5, 0);
    document.AppendPage(5, 0);
    QCOMPARE(document.text().count(u"five merged"_s), 2);
}

void TestRtfDocument::pageDataFileFaults_data()
{
    // Page 3 has 51 answers, so its data file has 51 lines.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("fault");
    const QString sound = soundPageData(3);
    // Everything before the line that starts "25 1 0", which is the 25 lines for answers 0 to 24.
    const QString firstHalf = sound.first(sound.indexOf(u"25 1 0"_s));
    QTest::newRow("sound") << sound << QString();
    // Words after the seven numbers are ignored.
    QTest::newRow("rest of a line skipped")
        << u"0 1 0 0.0 1.0 0.0 0 ignored words\r\n"_s + sound.sliced(sound.indexOf(u'\n') + 1)
        << QString();
    // After CR LF becomes LF, the first 20 characters are exactly the line "0 1 0 0.0 1.0 0.0
    // 0\n", so the padded line takes its place.
    QTest::newRow("blanks, tabs, line feeds and blank lines at the end")
        << u"  0\t1 0  0.0 1.0 0.0 0  \n"_s + QString(sound).replace(u"\r\n"_s, u"\n"_s).sliced(20)
            + u"\n\n"_s
        << QString();
    QTest::newRow("400 lines") << QString(u"0 1 0 0.0 1.0 0.0 0\r\n"_s).repeated(400) << QString();
    QTest::newRow("401 lines") << QString(u"0 1 0 0.0 1.0 0.0 0\r\n"_s).repeated(401)
                               << u"it has 401 lines, more than 400"_s;
    QTest::newRow("empty") << QString()
                           << u"it has 0 lines where its page has 51 answers, one line each"_s;
    QTest::newRow("cut at a line end")
        << firstHalf << u"it has 25 lines where its page has 51 answers, one line each"_s;
    QTest::newRow("cut inside a line")
        << firstHalf + u"25 1 0 0."_s << u"its line 26 is not seven numbers"_s;
    QTest::newRow("six numbers") << sound + u"51 1 0 0.0 1.0 0.0\r\n"_s
                                 << u"its line 52 is not seven numbers"_s;
    QTest::newRow("a word") << u"0 1 0 0.0 one 0.0 0\r\n"_s + sound
                            << u"its line 1 is not seven numbers"_s;
    QTest::newRow("a real where an integer stands")
        << u"0 1.5 0 0.0 1.0 0.0 0\r\n"_s + sound << u"its line 1 is not seven numbers"_s;
    // A blank line in the middle counts as a bad line, unlike blank lines at the end.
    QTest::newRow("a blank line inside")
        << u"0 1 0 0.0 1.0 0.0 0\r\n\r\n"_s + sound << u"its line 2 is not seven numbers"_s;
}

// Returns an empty string for a sound file and otherwise the reason, which
// damagedPageDataEndsTheRun finds inside the InstalledFileError message.
void TestRtfDocument::pageDataFileFaults()
{
    QFETCH(QString, data);
    QFETCH(QString, fault);
    QCOMPARE(PageDataFileFault(data, AnswerCount(3)), fault);
}

void TestRtfDocument::damagedPageDataEndsTheRun()
{
    // A page data file with a bad line once let its page print with raw markers; now the run
    // ends naming the file, and nothing of the page is added, as the first page or appended.
    writeTemplate(u"PAGE1.RTF"_s, kHeader + u"\\pard one\\par\r\n}\r\n"_s);
    writePageData(1);
    writeTemplate(u"PAGE7.RTF"_s, kHeader + u"\\pard seven /*1/\\par\r\n}\r\n"_s);
    QVERIFY(WriteBytes(QDir(pageData()).filePath(u"PAGE7.DAT"_s), "0 1 0 x 1.0 0.0 0\r\n"));
    RtfDocument document(m_case.store(), templates(), pageData());
    // Runs once with the document empty, where page 7 would open it, and once after page 1, where
    // page 7 would be appended. text() may not change either time.
    for (bool appended : {false, true}) {
        if (appended)
            document.AddPage(1, 0);
        const QString before = document.text();
        try {
            document.AddPage(7, 0);
            QFAIL("a damaged page data file must end the run");
        } catch (const InstalledFileError &error) {
            QVERIFY2(error.path().endsWith(u"/PAGE7.DAT"_s), qPrintable(error.path()));
            QVERIFY2(error.message().contains(u"it is damaged, its line 1 is not seven numbers"_s),
                qPrintable(error.message()));
        }
        QCOMPARE(document.text(), before);
    }
}

void TestRtfDocument::missingFiles_data()
{
    QTest::addColumn<bool>("appended");
    QTest::addColumn<bool>("templateThere");
    QTest::addColumn<QString>("missing");
    QTest::newRow("first page template") << false << false << u"page7.rtf"_s;
    QTest::newRow("appended template") << true << false << u"PAGE7.RTF"_s;
    QTest::newRow("first page data file") << false << true << u"PAGE7.DAT"_s;
    QTest::newRow("appended data file") << true << true << u"PAGE7.DAT"_s;
}

void TestRtfDocument::missingFiles()
{
    QFETCH(bool, appended);
    QFETCH(bool, templateThere);
    QFETCH(QString, missing);
    writeTemplate(u"page1.rtf"_s, kHeader + u"\\pard one\\par\r\n}\r\n"_s);
    writePageData(1);
    if (templateThere)
        writeTemplate(u"page7.rtf"_s, kHeader + u"\\pard seven\\par\r\n}\r\n"_s);
    RtfDocument document(m_case.store(), templates(), pageData());
    if (appended)
        document.AddPage(1, 0);
    const QString before = document.text();
    try {
        document.AddPage(7, 0);
        QFAIL("a missing installed file must end the run");
    } catch (const InstalledFileError &error) {
        QVERIFY2(error.path().endsWith(u"/"_s + missing), qPrintable(error.path()));
        // The message carries the full path of the missing file.
        QVERIFY(error.message().contains(error.path()));
    }
    QCOMPARE(document.text(), before);
}

void TestRtfDocument::damagedTemplate_data()
{
    // A template that cannot be joined whole: a file cut short would print half a form, and a
    // body joined behind a marker inside a group would close that group early.
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("reason");
    // A sound template with two groups in its body, which the rows below cut or break.
    const QString whole = kHeader + u"{\\pard two /*1/\\par}\r\n{\\pard three\\par}\r\n}\r\n"_s;
    QTest::newRow("body marker missing") << u"{\\rtf1\\ansi\r\n\\pard two /*1/\\par\r\n}\r\n"_s
                                         << u"its body marker \\'b7 is missing"_s;
    QTest::newRow("body marker inside a group")
        << u"{\\rtf1\\ansi{\\v\\'b7}\r\n\\pard two /*1/\\par\r\n}\r\n"_s
        << u"its body marker \\'b7 stands inside a group"_s;
    // Cut just before "three", leaving the second body group and the outer group open.
    QTest::newRow("cut in half") << whole.first(whole.indexOf(u"three"_s))
                                 << u"it ends before its groups close (the file is cut short)"_s;
    // Everything before the last brace, leaving the outer group open.
    QTest::newRow("last brace missing") << whole.first(
        whole.lastIndexOf(u'}')) << u"it ends before its groups close (the file is cut short)"_s;
    // The first brace in the body closes the group opened by "{\\rtf1" while text still follows.
    QTest::newRow("outer group closed early") << kHeader + u"\\pard two}\r\n\\pard three}\r\n"_s
                                              << u"its outer group closes before its end"_s;
    // Text that does not begin with "{\\rtf".
    QTest::newRow("not RTF") << u"pard two \\'b7 /*1/\r\n"_s << u"it does not begin with {\\rtf"_s;
}

// Whether page 2 would open the document or be appended, its template must be refused, with its
// own path and reason, before anything is added.
void TestRtfDocument::damagedTemplate()
{
    QFETCH(QString, templateText);
    QFETCH(QString, reason);
    writeTemplate(u"page1.rtf"_s, kHeader + u"\\pard one\\par\r\n}\r\n"_s);
    writeTemplate(u"page2.rtf"_s, templateText);
    writePageData(1);
    writePageData(2);
    RtfDocument document(m_case.store(), templates(), pageData());
    for (bool appended : {false, true}) {
        if (appended)
            document.AddPage(1, 0);
        const QString before = document.text();
        try {
            document.AddPage(2, 0);
            QFAIL("a template that cannot be joined whole is a damaged file");
        } catch (const InstalledFileError &error) {
            QVERIFY2(error.path().endsWith(u"/page2.rtf"_s), qPrintable(error.path()));
            QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        }
        QCOMPARE(document.text(), before);
    }
}

// A path inside a folder that does not exist cannot be written, so SaveDocument must return a
// non-empty message.
void TestRtfDocument::saveFailureIsReported()
{
    writeTemplate(u"page1.rtf"_s, kHeader + u"\\pard one\\par\r\n}\r\n"_s);
    writePageData(1);
    RtfDocument document(m_case.store(), templates(), pageData());
    document.AddPage(1, 0);
    QVERIFY(!document.SaveDocument(m_dir.filePath(u"no such folder/send_temp.rtf"_s)).isEmpty());
}

QTEST_GUILESS_MAIN(TestRtfDocument)
#include "test_rtfdocument.moc"
