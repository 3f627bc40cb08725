/*
 * Exercises the client file format from both ends: WriteClientFile turns a case store into CR LF
 * text, ReadClientFile and ReadClientFileText parse it back, and OpenClientFile and SaveClientFile
 * wrap them for files on disk. Most tests write a fresh or rich case, edit the resulting line list
 * at a known position, join it again and read it into a new CaseData. They then check the store,
 * the ClientFileOpenResult fields (read, missing, shortened, ioError) and the codes the
 * ErrorRecorder holds. Codes 33010, 33020, 33030 and 33040 go with a refused head or count, a
 * refused version line, an incomplete file, and a shortened text or worksheet. CaseDifference
 * against the written store, or against a fresh one, decides whether a read kept or changed
 * anything.
 */
#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "casedifference.h"
#include "clientfile/clientfile.h"
#include "clientfile/textlimits.h"
#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "errorrecorder.h"
#include "files/textfile.h"
#include "namedpipe.h"
#include "richcase.h"
#include "testfiles.h"
#include "worksheets/worksheets.h"

#include <QtTest>

#include <tuple>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The lines of a file text written with CR LF; the empty text after the last line end is dropped.
QStringList linesOf(const QByteArray &bytes)
{
    // Decoding before splitting lets the same helper serve Windows-1252 files and UTF-8 files that
    // begin with a byte order mark.
    QStringList lines = DecodeFileText(bytes).split(u"\r\n"_s);
    // The writer ends the last line too, so splitting leaves one empty element at the end, which
    // is dropped here; a file whose real last line is empty would lose that line as well.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Ends the last line the way the writer does; tests that want a file without a final line end use
// a plain join instead.
QString joinCrLf(const QStringList &lines)
{
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

// The default names take the writer past Windows-1252, so the bytes come out as UTF-8 behind a
// byte order mark (see textEncoding).
QByteArray richCaseFile(RichCaseNames names = RichCaseNames::BeyondWindows1252)
{
    CaseData theCase;
    BuildRichCase(theCase.store(), names);
    return WriteClientFile(theCase.store());
}

// Formats a count the way the reader's messages print it, for example 1500000 as "1,500,000", so
// expected messages can be built from the test numbers.
QString grouped(qint64 number)
{
    return GroupThousands(QString::number(number));
}

// Index of the line that equals `line`, or -1.
qsizetype lineIndex(const QStringList &lines, const QString &line, qsizetype from = 0)
{
    return lines.indexOf(line, from);
}

// A refused file leaves the store as it was created: counts, copy 0 of every page, worksheets.
QString storedSomething(const TAnswer &store)
{
    // CaseDifference returns an empty text when the two stores agree, so an empty result means the
    // read left the store exactly as a new CaseData makes it.
    CaseData fresh;
    return CaseDifference(fresh.store(), store);
}

} // namespace

// Each private slot is a QtTest case; a slot ending in _data supplies the rows that the slot of
// the same name runs once each.
class TestClientFile : public QObject
{
    Q_OBJECT

private slots:
    void freshStoreFile();
    void emptyWorksheets();
    void rewriteGivesSameBytes_data();
    void rewriteGivesSameBytes();
    void richCaseSurvives();
    void textEncoding();
    void everyByteReadsBack();
    void headCheck_data();
    void headCheck();
    void versionCheck_data();
    void versionCheck();
    void columnCountIsNotUsed();
    void fileCutInsidePageData();
    void incompleteFiles_data();
    void incompleteFiles();
    void overLongTexts_data();
    void overLongTexts();
    void rowsBeyondWhatAWorksheetHolds_data();
    void rowsBeyondWhatAWorksheetHolds();
    void malformedHeadCounts_data();
    void malformedHeadCounts();
    void malformedRowCounts_data();
    void malformedRowCounts();
    void lineBreaksInStoredTexts();
    void otherLineEnds_data();
    void otherLineEnds();
    void filesOnDisk();
    void brokenFiles_data();
    void brokenFiles();
};

void TestClientFile::freshStoreFile()
{
    CaseData theCase;
    // A fresh store holds only ASCII, so the writer uses single-byte text with no byte order mark.
    const QByteArray bytes = WriteClientFile(theCase.store());
    // Plain ASCII, every line ended by CR LF.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // Counting CR LF, LF and CR separately proves each line end is a full pair: a lone CR or LF
    // would make one of the three counts larger.
    QCOMPARE(bytes.count("\r\n"), 8203);
    QCOMPARE(bytes.count('\n'), 8203);
    QCOMPARE(bytes.count('\r'), 8203);

    const QStringList lines = linesOf(bytes);
    QCOMPARE(lines.size(), 8203);
    // The head is the name line, the version in scientific form with a blank where a sign would
    // go, three copy counts, then the page-count marker; each page count of a fresh store is 0.
    QStringList head = {u"Tolvane5 Demo"_s, u" 5.11000000000000E+0000"_s, u"0"_s, u"0"_s, u"0"_s,
        u"***** Page Counts"_s};
    for (int page = 0; page < PageCount; ++page)
        head.append(u"0"_s);
    // Copy 0 of page 0 begins with its header, then a text line and a flag line per answer; answer
    // 0 is empty with flag 0.
    head += {u"***** Page Data"_s, u"***** Page 0; Cont 0"_s, QString(), u"0"_s};
    QCOMPARE(lines.mid(0, head.size()), head);
    // A page count of 0 still writes copy 0, so every page has at least one copy header in the
    // file.
    QVERIFY(lines.contains(u"***** Page 12; Cont 0"_s));
    QVERIFY(lines.contains(u"***** Page 39; Cont 0"_s));

    // One empty row in each worksheet.
    const QStringList tail = {u"Accounting Worksheet - ***************"_s, u"Column Count"_s,
        u"4"_s, u"Row Count"_s, u"1"_s, QString(), QString(), QString(), QString(),
        u"Kin Worksheet - ***************"_s, u"Column Count"_s, u"13"_s, u"Row Count"_s, u"1"_s};
    // Worksheets close the file: accounting takes 5 + 4 lines, kin 5 + 13, time 5 + 4, 36 in all,
    // so 8203 - 36 = 8167 is where the accounting header sits, and 21 + 15 is the same 36 split
    // across the sections.
    QCOMPARE(lines.mid(8203 - 21 - 15, tail.size()), tail);
    // The last nine lines are the time worksheet head and the four empty cells of its single row.
    QCOMPARE(lines.mid(8203 - 9),
        (QStringList {u"Time Worksheet - ***************"_s, u"Column Count"_s, u"4"_s,
            u"Row Count"_s, u"1"_s, QString(), QString(), QString(), QString()}));
}

void TestClientFile::emptyWorksheets()
{
    CaseData theCase;
    Worksheets &grids = theCase.worksheets();
    // With every grid at 0 rows, no cell lines are written at all.
    for (WorksheetGrid *grid : {&grids.ASchedList, &grids.KSchedList, &grids.TSchedList})
        grid->setRowCount(0);
    const QByteArray bytes = WriteClientFile(theCase.store());
    const QStringList lines = linesOf(bytes);
    // Dropping the 4 + 13 + 4 cell lines of the one empty row per worksheet gives 8203 - 21 =
    // 8182.
    QCOMPARE(lines.size(), 8182);
    QCOMPARE(lines.mid(8182 - 15),
        (QStringList {u"Accounting Worksheet - ***************"_s, u"Column Count"_s, u"4"_s,
            u"Row Count"_s, u"0"_s, u"Kin Worksheet - ***************"_s, u"Column Count"_s,
            u"13"_s, u"Row Count"_s, u"0"_s, u"Time Worksheet - ***************"_s,
            u"Column Count"_s, u"4"_s, u"Row Count"_s, u"0"_s}));

    // Reading gives grids without any row, not one empty row.
    CaseData read;
    ErrorRecorder recorder;
    // The reader restores the row count of 0; it does not add the empty row a fresh store starts
    // with.
    QVERIFY(ReadClientFile(DecodeFileText(bytes), read.store()));
    QVERIFY(recorder.reports().isEmpty());
    QCOMPARE(read.worksheets().ASchedList.rowCount(), 0);
    QCOMPARE(read.worksheets().KSchedList.rowCount(), 0);
    QCOMPARE(read.worksheets().TSchedList.rowCount(), 0);
}

void TestClientFile::rewriteGivesSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The fresh store, a rich case that fits Windows-1252 and one that needs UTF-8 cover both
    // encodings and the empty-answer layout.
    QTest::newRow("fresh store") << WriteClientFile(CaseData().store());
    QTest::newRow("rich case, Windows-1252") << richCaseFile(RichCaseNames::Windows1252Only);
    QTest::newRow("rich case, beyond Windows-1252") << richCaseFile();
}

void TestClientFile::rewriteGivesSameBytes()
{
    QFETCH(QByteArray, bytes);
    CaseData read;
    ErrorRecorder recorder;
    // Each file is read into a new case and must read without any report and without ErrFlag set.
    QVERIFY(ReadClientFile(DecodeFileText(bytes), read.store()));
    QVERIFY(recorder.reports().isEmpty());
    QVERIFY(!read.store().ErrFlag);
    const QByteArray again = WriteClientFile(read.store());
    // Comparing sizes first gives a readable failure before the plain byte comparison.
    QCOMPARE(again.size(), bytes.size());
    QVERIFY(again == bytes);
}

void TestClientFile::richCaseSurvives()
{
    CaseData written;
    BuildRichCase(written.store());
    const QByteArray bytes = WriteClientFile(written.store());

    CaseData read;
    TAnswer &store = read.store();
    // What the file does not mention keeps what the store held.
    store.Page(31, 0).setText(0, u"held before the read"_s);
    store.Page(31, 0).setOvRide(0, true);
    store.Page(37, 5).setText(3, u"also held"_s);
    store.Page(27, 3).setText(6, u"copy above PgCt"_s);
    // Set to 0 so the check after the read proves that the read set the version.
    store.VersionNo = 0;

    ErrorRecorder recorder;
    QVERIFY(ReadClientFile(DecodeFileText(bytes), store));
    QVERIFY(recorder.reports().isEmpty());
    // The held values sit only where the file is silent, and the test expects no difference from
    // the written store even with them in place.
    QCOMPARE(CaseDifference(written.store(), store), QString());
    // After a successful read the version is 5.11, the value the writer puts in the head line.
    QCOMPARE(store.VersionNo, 5.11);

    // A negative count is kept as read, and copy 0 of that page keeps both its text and its
    // override flag.
    QCOMPARE(store.PgCt(31), -1);
    QCOMPARE(store.Page(31, 0).text(0), u"held before the read"_s);
    QVERIFY(store.Page(31, 0).ovRide(0));
    QCOMPARE(store.Page(37, 5).text(3), u"also held"_s);
    QCOMPARE(store.Page(27, 3).text(6), u"copy above PgCt"_s);

    // A few answers by name, so a fault shared by writer and reader still shows.
    const AnswerList general = store.Page(0, 0);
    QCOMPARE(general.text(1), u"  blanks at both ends  "_s);
    QCOMPARE(general.text(4), u"Łukasz Żółć"_s);
    QCOMPARE(general.text(5), u"王小明"_s);
    QVERIFY(general.ovRide(5));
    QCOMPARE(general.text(6), u"   "_s);
    QVERIFY(general.ovRide(7));
    // An answer whose text looks exactly like a copy header reads back as an answer, so the reader
    // goes by position in the file and not by matching header lines.
    QCOMPARE(general.text(9), u"***** Page 1; Cont 0"_s);
    QCOMPARE(store.Page(4, 2).text(125), u"last answer of page 4 copy 2"_s);
    QCOMPARE(store.worksheets().KSchedList.rowCount(), 2);
    // Non-Latin text and blanks at both ends of a cell must survive in the worksheets too, not
    // only in page answers.
    QCOMPARE(store.worksheets().KSchedList.cell(KinColumn::Address, 1), u"王小明"_s);
    QCOMPARE(store.worksheets().ASchedList.cell(AccountingColumn::Description, 2),
        u" Paid to Łukasz Żółć "_s);

    // The answers of pages with a negative count are not in the file.
    QVERIFY(!DecodeFileText(bytes).contains(u"is not saved"_s));
    // The texts and the copy header of page 31 are left out of the written file entirely.
    QVERIFY(!DecodeFileText(bytes).contains(u"***** Page 31; Cont"_s));
}

void TestClientFile::textEncoding()
{
    const QByteArray western = richCaseFile(RichCaseNames::Windows1252Only);
    QVERIFY(western.startsWith("Tolvane5 Demo\r\n"));
    // The name is written as single Windows-1252 bytes, one byte per accented letter, when every
    // text of the case fits that code page.
    QVERIFY(western.contains("\r\nEstate of Zo\xEB M\xFC"
                             "ller\r\n"));
    // Byte 0x80 is the euro sign in Windows-1252, as everyByteReadsBack checks.
    QVERIFY(western.contains("\r\n\x80 1,234.56\r\n"));

    const QByteArray beyond = richCaseFile(RichCaseNames::BeyondWindows1252);
    // Once one text falls outside Windows-1252, the whole file switches to UTF-8 behind a byte
    // order mark, and accented Latin letters are then written as UTF-8 too.
    QVERIFY(beyond.startsWith("\xEF\xBB\xBFTolvane5 Demo\r\n"));
    QVERIFY(beyond.contains(u"\r\nŁukasz Żółć\r\n"_s.toUtf8()));
    QVERIFY(beyond.contains(u"\r\nEstate of Zoë Müller\r\n"_s.toUtf8()));
}

void TestClientFile::everyByteReadsBack()
{
    // Windows-1252 leaves five bytes undefined; they still read and write back unchanged.
    QByteArray bytes;
    // All 256 byte values, 0 to 255, so both the defined and the undefined positions of the code
    // page are covered.
    for (int byte = 0; byte < 256; ++byte)
        bytes.append(char(byte));
    const QString text = DecodeWindows1252(bytes.constData(), bytes.size());
    // One character per byte, the undefined bytes included, so the text length equals the byte
    // count.
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE9), QChar(0xE9));
    QByteArray again;
    // Encoding back to Windows-1252 must succeed and give the 256 bytes again, so the undefined
    // bytes map to characters that encode back to the same bytes.
    QVERIFY(EncodeWindows1252(text, again));
    QVERIFY(again == bytes);
    // A text that fits Windows-1252 is written as those bytes with no byte order mark in front.
    QCOMPARE(EncodeFileText(text), bytes);
    // A letter outside the code page makes the encoder report failure; this is the case in which
    // the writer falls back to UTF-8.
    QVERIFY(!EncodeWindows1252(u"Ł"_s, again));
}

void TestClientFile::headCheck_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passes");
    // The rows show the rule the reader keeps for the first line: a non-empty, case-sensitive run
    // of characters taken from "Tolvane5 Demo" passes, and a blank at either end or any other text
    // fails.
    QTest::newRow("program name") << u"Tolvane5 Demo"_s << true;
    QTest::newRow("Tolvane5") << u"Tolvane5"_s << true;
    QTest::newRow("a piece of it") << u"5 De"_s << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("lower case") << u"tolvane5 demo"_s << false;
    QTest::newRow("trailing blank") << u"Tolvane5 Demo "_s << false;
    QTest::newRow("leading blank") << u" Tolvane5"_s << false;
    QTest::newRow("another program") << u"Tolvane6 Demo"_s << false;
}

void TestClientFile::headCheck()
{
    QFETCH(QString, line);
    QFETCH(bool, passes);
    QStringList lines = linesOf(richCaseFile());
    // Only the first line is replaced; the rest of the rich case file is left as written.
    lines[0] = line;

    CaseData read;
    ErrorRecorder recorder;
    QCOMPARE(ReadClientFile(joinCrLf(lines), read.store()), passes);
    if (passes) {
        QVERIFY(recorder.reports().isEmpty());
        // The rich case's copy count read from the head shows that the rest of the file was read
        // after the head line passed.
        QCOMPARE(read.store().NoOfForm15_7(), 2);
    } else {
        // A refused head gives exactly one report, code 33010, and the store stays as new.
        QCOMPARE(recorder.codes(), QList<int> {33010});
        QCOMPARE(storedSomething(read.store()), QString());
    }
}

void TestClientFile::versionCheck_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passes");
    // Versions from 5.00 to 5.99 pass; a number is read from the front of the line, so "5.5 and
    // more" passes while "five" reads as 0 and fails.
    QTest::newRow("5.99") << u" 5.99000000000000E+0000"_s << true;
    QTest::newRow("5.00") << u" 5.00000000000000E+0000"_s << true;
    QTest::newRow("plain 5.5 with more text") << u"5.5 and more"_s << true;
    QTest::newRow("6.00") << u" 6.00000000000000E+0000"_s << false;
    QTest::newRow("4.90") << u" 4.90000000000000E+0000"_s << false;
    QTest::newRow("-5.5") << u"-5.50000000000000E+0000"_s << false;
    QTest::newRow("text reads 0") << u"five"_s << false;
    // "5." and 63 zeros make a 65-character token, one over the 64 the reader takes.
    QTest::newRow("token over 64 characters") << u"5."_s + QString(63, u'0') << false;
}

void TestClientFile::versionCheck()
{
    QFETCH(QString, line);
    QFETCH(bool, passes);
    QStringList lines = linesOf(richCaseFile());
    lines[1] = line;

    CaseData read;
    // 0 marks the store, so a refused version can be seen to leave VersionNo unset.
    read.store().VersionNo = 0;
    ErrorRecorder recorder;
    QCOMPARE(ReadClientFile(joinCrLf(lines), read.store()), passes);
    if (passes) {
        QVERIFY(recorder.reports().isEmpty());
        QCOMPARE(read.store().VersionNo, 5.11);
    } else {
        QCOMPARE(recorder.codes(), QList<int> {33020});
        // A refused version gives code 33020 only, stores no version and no other part of the
        // file.
        QCOMPARE(read.store().VersionNo, 0.0);
        QCOMPARE(storedSomething(read.store()), QString());
    }
}

void TestClientFile::columnCountIsNotUsed()
{
    CaseData written;
    BuildRichCase(written.store());
    QStringList lines = linesOf(WriteClientFile(written.store()));
    const qsizetype header = lineIndex(lines, u"Accounting Worksheet - ***************"_s);
    QVERIFY(header > 0);
    // The rich accounting worksheet has 4 columns; writing 5 in its place must change nothing.
    QCOMPARE(lines.at(header + 2), u"4"_s);
    lines[header + 2] = u"5"_s;

    CaseData read;
    ErrorRecorder recorder;
    QVERIFY(ReadClientFile(joinCrLf(lines), read.store()));
    QVERIFY(recorder.reports().isEmpty());
    // The reader ignores the column count in the file and uses the worksheet's own column count,
    // so the cells still land in the right columns.
    QCOMPARE(CaseDifference(written.store(), read.store()), QString());
}

void TestClientFile::fileCutInsidePageData()
{
    CaseData written;
    BuildRichCase(written.store());
    const QStringList lines = linesOf(WriteClientFile(written.store()));
    const qsizetype copyHeader = lineIndex(lines, u"***** Page 4; Cont 1"_s);
    QVERIFY(copyHeader > 0);
    // The file ends halfway through the text of answer 5 of page 4 copy 1.
    QString text = joinCrLf(lines.mid(0, copyHeader + 11));
    text += u"half a li"_s;

    CaseData read;
    TAnswer &store = read.store();
    for (const auto &[page, copy, index] :
        {std::tuple {4, 1, 100}, std::tuple {4, 2, 125}, std::tuple {39, 0, 200}}) {
        store.Page(page, copy).setText(index, u"stale"_s);
        store.Page(page, copy).setOvRide(index, true);
    }
    store.worksheets().ASchedList.setRowCount(3);

    // What the file holds up to its end is read; the rest is said to be missing.
    ErrorRecorder recorder;
    // Passing a path puts it in the report's detail; a name with non-ASCII letters is carried
    // unchanged.
    const ClientFileOpenResult result = ReadClientFileText(text, store, u"/cases/Zoë Müller.tl5"_s);
    QVERIFY(result.read);
    QVERIFY(!result.whole());
    // Page 4 has 126 answers, 0 to 125; the message counts the rest of the copy from the partly
    // read answer 5, then the copies and worksheets that never came.
    const QString missing = u"page 4, copy 1 from answer 5 of 126 on, 45 more copies and the "
                            u"three worksheets"_s;
    QCOMPARE(result.missing, missing);
    // Nothing was cut to a limit, so shortened stays empty even though the file is incomplete.
    QCOMPARE(result.shortened, QString());
    QCOMPARE(recorder.codes(), QList<int> {33030});
    QCOMPARE(recorder.reports().constFirst().detail,
        u"File: /cases/Zoë Müller.tl5. Missing: "_s + missing + u'.');
    // The report text begins with the code's first four digits, as the expected prefix shows.
    QVERIFY(recorder.reports().constFirst().message.startsWith(
        u"3303-The client file is incomplete"_s));

    // The page count of page 4 comes from the head, which was read whole before the cut.
    QCOMPARE(store.PgCt(4), 2);
    QCOMPARE(store.Page(0, 0).text(50), u"last answer of page 0"_s);
    QCOMPARE(store.Page(4, 0).text(19), u"Front copy 0"_s);
    QCOMPARE(store.Page(4, 1).text(4), QString());
    // A last line that lacks its line end is still read as the text of answer 5.
    QCOMPARE(store.Page(4, 1).text(5), u"half a li"_s);
    for (const auto &[page, copy, index] :
        {std::tuple {4, 1, 100}, std::tuple {4, 2, 125}, std::tuple {39, 0, 200}}) {
        // Unlike a page with a negative count, the parts a cut file fails to reach are cleared,
        // text and override flag alike.
        QCOMPARE(store.Page(page, copy).text(index), QString());
        QVERIFY(!store.Page(page, copy).ovRide(index));
    }
    // The grid preset to 3 rows ends with none, since no worksheet section was reached.
    QCOMPARE(store.worksheets().ASchedList.rowCount(), 0);
    QCOMPARE(store.worksheets().KSchedList.rowCount(), 0);
    QCOMPARE(store.worksheets().TSchedList.rowCount(), 0);
}

void TestClientFile::incompleteFiles_data()
{
    // The rich case's file cut short, or whole with its end changed, and what is then missing.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("lineEndAtTheEnd");
    QTest::addColumn<QString>("missing");
    CaseData written;
    BuildRichCase(written.store());
    const QStringList all = linesOf(WriteClientFile(written.store()));
    // Keeps every line before the first one equal to `line`, plus `more` lines starting at it.
    const auto upTo = [&all](const QString &line, qsizetype more = 0) {
        return all.mid(0, lineIndex(all, line) + more);
    };
    const QString everything
        = u"the page counts, the answers of every page and the three worksheets"_s;
    // The first two lines, name and version, pass; anything cut before the page data is reported
    // as everything after the head.
    QTest::newRow("after the version") << all.mid(0, 2) << true << everything;
    QTest::newRow("in the page counts") << all.mid(0, 20) << true << everything;
    QTest::newRow("before the page data") << all.mid(0, 46) << true << everything;
    // The cut falls just before the header of copy 1, so the whole copy is missing and not a part
    // of it.
    QTest::newRow("before a copy") << upTo(u"***** Page 4; Cont 1"_s) << true
                                   << u"page 4, copy 1, 45 more copies and the three worksheets"_s;
    // Two lines keep the page 39 header and the text of its answer 0 but not that answer's flag;
    // the message then names the copy without an answer number.
    QTest::newRow("before a flag") << upTo(u"***** Page 39; Cont 0"_s, 2) << true
                                   << u"page 39, copy 0 and the three worksheets"_s;
    QTest::newRow("before the worksheets")
        << upTo(u"Accounting Worksheet - ***************"_s) << true << u"the three worksheets"_s;
    // Three lines keep the kin header, "Column Count" and 13; the row count is missing, so the kin
    // worksheet counts as missing whole.
    QTest::newRow("in the kin worksheet's head") << upTo(u"Kin Worksheet - ***************"_s, 3)
                                                 << true << u"the kin and time worksheets"_s;
    // Header, four head lines and 20 of the 2 × 13 = 26 kin cells are kept, leaving 6 cells plus
    // the time worksheet.
    QTest::newRow("in the kin worksheet's cells") << upTo(u"Kin Worksheet - ***************"_s,
        5 + 20) << true << u"6 of the 26 cells of the kin worksheet and the time worksheet"_s;
    // Without the final CR LF the last cell still counts as read, so the file is whole.
    QTest::newRow("in the last cell's line end") << all << false << QString();
    QTest::newRow("after the last cell") << all << true << QString();
    QStringList lastCellEmpty = all;
    lastCellEmpty.last().clear();
    QTest::newRow("with the last cell empty") << lastCellEmpty << true << QString();
    // The program ends every line, the last one too: an empty line left out is missing.
    QTest::newRow("before the last cell, an empty one")
        << lastCellEmpty << false << u"1 of the 8 cells of the time worksheet"_s;
    QTest::newRow("before the last cell")
        << all.mid(0, all.size() - 1) << true << u"1 of the 8 cells of the time worksheet"_s;
}

void TestClientFile::incompleteFiles()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, lineEndAtTheEnd);
    QFETCH(QString, missing);
    // lineEndAtTheEnd chooses between the writer's layout and a file that stops right after its
    // last character.
    const QString text = lineEndAtTheEnd ? joinCrLf(lines) : lines.join(u"\r\n"_s);

    CaseData read;
    ErrorRecorder recorder;
    const ClientFileOpenResult result = ReadClientFileText(text, read.store());
    QVERIFY(result.read);
    QCOMPARE(result.missing, missing);
    QCOMPARE(result.whole(), missing.isEmpty());
    // A file is incomplete exactly when missing is non-empty, and then 33030 is the only report.
    QCOMPARE(recorder.codes(), missing.isEmpty() ? QList<int> {} : QList<int> {33030});
    if (!missing.isEmpty())
        QCOMPARE(recorder.reports().constFirst().detail, u"Missing: "_s + missing + u'.');
}

void TestClientFile::overLongTexts_data()
{
    // A line of the rich case's file, `offset` lines below `place`, replaced by a text of some
    // length: the length it is kept at, and where the message says it was cut.
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("where");
    // The text of answer 0 of page 0 copy 0 is the line right after this header (offset 1).
    const QString name = u"***** Page 0; Cont 0"_s;
    // Offset 25 = 1 + 12 × 2 reaches the text line of answer 12 past the header, since each answer
    // takes a text line and a flag line.
    const QString memo = u"***** Page 1; Cont 0"_s; // answer 12 is a memo
    const QString accounting = u"Accounting Worksheet - ***************"_s;
    const QString kin = u"Kin Worksheet - ***************"_s;
    // Expected places in the message use copy and answer numbers from 0 but worksheet rows and
    // columns from 1.
    const QString nameAt = u"page 0, copy 0, answer 0"_s;
    const QString descriptionAt = u"the accounting worksheet, row 1, column 1"_s;
    // The limits seen in these rows are 283 characters for a one-line answer, amount or kin name,
    // 22,640 for a memo and 5,254 for an accounting description.
    QTest::newRow("a name of one line") << name << 1 << QString(283, u'n') << 283 << nameAt;
    QTest::newRow("a name longer than a line")
        << name << 1 << QString(1500000, u'n') << 283 << nameAt;
    QTest::newRow("a memo of a sheet")
        << memo << 25 << QString(22640, u'm') << 22640 << u"page 1, copy 0, answer 12"_s;
    QTest::newRow("a memo longer than a sheet")
        << memo << 25 << QString(22641, u'm') << 22640 << u"page 1, copy 0, answer 12"_s;
    // Offset 5 passes the header and the four head lines of the worksheet to reach the first cell.
    QTest::newRow("a description of a schedule sheet")
        << accounting << 5 << QString(5254, u'd') << 5254 << descriptionAt;
    QTest::newRow("a description longer")
        << accounting << 5 << QString(5255, u'd') << 5254 << descriptionAt;
    // Cells are stored column after column; with the rich case's 3 accounting rows, 5 + 3 × 3 = 14
    // is row 1 of column 4.
    QTest::newRow("an amount longer than a line")
        << accounting << 5 + 9 << QString(284, u'9') << 283
        << u"the accounting worksheet, row 1, column 4"_s;
    QTest::newRow("a kin name longer than a line")
        << kin << 5 << QString(284, u'k') << 283 << u"the kin worksheet, row 1, column 1"_s;
    // A character of two halves is never cut between them.
    QTest::newRow("a pair of halves at the cut")
        << name << 1 << QString(282, u'n') + u"😀"_s << 282 << nameAt;
}

void TestClientFile::overLongTexts()
{
    QFETCH(QString, place);
    QFETCH(int, offset);
    QFETCH(QString, text);
    QFETCH(int, kept);
    QFETCH(QString, where);
    QStringList lines = linesOf(richCaseFile());
    // An answer of page 0 holds the text of a copy header: the place is its last line.
    const qsizetype line = lines.lastIndexOf(place) + offset;
    lines[line] = text;

    CaseData read;
    ErrorRecorder recorder;
    const ClientFileOpenResult result = ReadClientFileText(joinCrLf(lines), read.store());
    QVERIFY(result.read);
    QCOMPARE(result.missing, QString());
    // A text counts as cut only when the limit is below its length; a text of exactly the limit is
    // kept whole and no report is made.
    const bool cut = kept < text.size();
    QCOMPARE(result.whole(), !cut);
    QCOMPARE(recorder.codes(), cut ? QList<int> {33040} : QList<int> {});
    if (cut) {
        QCOMPARE(result.shortened,
            QStringLiteral("1 text longer than a court paper prints (%1, %2 characters cut to %3)")
                .arg(where, grouped(text.size()), grouped(kept)));
    }
    // The text is kept to its limit and the lines after it are read where they stand.
    const QString back = DecodeFileText(WriteClientFile(read.store()));
    // Writing the store again shows the text held only its first `kept` characters, on a line of
    // its own.
    QVERIFY(back.contains(u"\r\n"_s + text.left(kept) + u"\r\n"_s));
    // An answer at the end of the page data and a time worksheet cell read right, so the over-long
    // line did not shift any line after it.
    QCOMPARE(read.store().Page(39, 0).text(200), u"last answer of the last page"_s);
    QCOMPARE(read.worksheets().TSchedList.cell(TimeColumn::HourlyRate, 1), u"175.00"_s);
}

void TestClientFile::rowsBeyondWhatAWorksheetHolds_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("kept");
    // The kin worksheet holds 2,079 rows and the accounting worksheet 4,851; one row more than
    // that is dropped.
    QTest::newRow("kin, as many as it holds") << u"Kin"_s << 2079 << 2079;
    QTest::newRow("kin, one more") << u"Kin"_s << 2080 << 2079;
    QTest::newRow("accounting, one more") << u"Accounting"_s << 4852 << 4851;
}

void TestClientFile::rowsBeyondWhatAWorksheetHolds()
{
    QFETCH(QString, section);
    QFETCH(int, rows);
    QFETCH(int, kept);
    // The worksheet of the rich case grown to `rows` rows, each holding its number in every
    // column.
    CaseData written;
    BuildRichCase(written.store());
    QStringList lines = linesOf(WriteClientFile(written.store()));
    const qsizetype header = lineIndex(lines, section + u" Worksheet - ***************"_s);
    // Column and row counts are the third and fifth lines of the worksheet section.
    const int columns = lines.at(header + 2).toInt();
    const int rowsBefore = lines.at(header + 4).toInt();
    QStringList cells;
    // Column after column, each column's cells numbered 0 to rows - 1, which is the order the
    // writer uses.
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            cells.append(QString::number(row));
    }
    lines[header + 4] = QString::number(rows);
    // The old cells, columns × rowsBefore lines, are replaced by the new ones; for kin that is 13
    // × 2 = 26 lines.
    lines = lines.mid(0, header + 5) + cells + lines.mid(header + 5 + columns * rowsBefore);

    CaseData read;
    ErrorRecorder recorder;
    const ClientFileOpenResult result = ReadClientFileText(joinCrLf(lines), read.store());
    QVERIFY(result.read);
    QCOMPARE(result.missing, QString());
    const WorksheetKind kind = section == u"Kin" ? WorksheetKind::Kin : WorksheetKind::Accounting;
    const WorksheetGrid &grid = read.worksheets().grid(kind);
    QCOMPARE(grid.rowCount(), kept);
    // The last kept cell of the last column must hold kept - 1; it does only if each column's
    // extra rows are skipped before the next column starts, since cells are stored column by
    // column.
    QCOMPARE(grid.cell(columns - 1, kept - 1), QString::number(kept - 1));
    if (kept < rows) {
        QCOMPARE(recorder.codes(), QList<int> {33040});
        QCOMPARE(result.shortened,
            QStringLiteral("the %1 worksheet kept to its first %2 of %3 rows")
                .arg(section.toLower(), grouped(kept), grouped(rows)));
    } else {
        QVERIFY(recorder.reports().isEmpty());
    }
    // The rows left out were passed over: the sections after them read where they stand.
    QCOMPARE(read.worksheets().TSchedList.cell(TimeColumn::HourlyRate, 1), u"175.00"_s);
}

void TestClientFile::malformedHeadCounts_data()
{
    // Line numbers count from 1: lines 3 to 5 hold the copy counts, 7 to 46 the page counts.
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("passes");
    QTest::newRow("copy count 99") << 3 << u"99"_s << true;
    // A count is read from the front of the line, so trailing words pass while a decimal point, a
    // sign, hex or a value over 99 fail.
    QTest::newRow("copy count with more text") << 3 << u"2 copies"_s << true;
    QTest::newRow("copy count 100") << 3 << u"100"_s << false;
    QTest::newRow("copy count -1") << 4 << u"-1"_s << false;
    QTest::newRow("copy count abc") << 5 << u"abc"_s << false;
    QTest::newRow("copy count 1.0") << 5 << u"1.0"_s << false;
    QTest::newRow("page count 100") << 7 << u"100"_s << false;
    QTest::newRow("page count -2") << 20 << u"-2"_s << false;
    // 2147483648 is one past the largest 32-bit signed int.
    QTest::newRow("page count huge") << 33 << u"2147483648"_s << false;
    QTest::newRow("page count 1.5") << 46 << u"1.5"_s << false;
    QTest::newRow("page count hexadecimal") << 46 << u"0x1"_s << false;
}

void TestClientFile::malformedHeadCounts()
{
    QFETCH(int, lineNumber);
    QFETCH(QString, line);
    QFETCH(bool, passes);
    QStringList lines = linesOf(richCaseFile());
    lines[lineNumber - 1] = line;

    CaseData read;
    ErrorRecorder recorder;
    QCOMPARE(ReadClientFile(joinCrLf(lines), read.store()), passes);
    if (passes) {
        QVERIFY(recorder.reports().isEmpty());
        // Answer 0 of page 0 shows the page data was read after a head that passed.
        QCOMPARE(read.store().Page(0, 0).text(0), u"Estate of Zoë Müller"_s);
    } else {
        QCOMPARE(recorder.codes(), QList<int> {33010});
        QCOMPARE(storedSomething(read.store()), QString());
    }
}

void TestClientFile::malformedRowCounts_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("accountingRead");
    // Each row breaks one worksheet's row count; accountingRead is true when the broken section
    // comes after the accounting worksheet, so accounting was read whole before the failure.
    QTest::newRow("negative") << u"Accounting"_s << u"-1"_s << false;
    QTest::newRow("not a number") << u"Kin"_s << u"abc"_s << true;
    QTest::newRow("decimal") << u"Kin"_s << u"2.0"_s << true;
    // 99999 exceeds the 4,851 rows the accounting worksheet holds, and this count is refused
    // rather than cut.
    QTest::newRow("more than the file holds") << u"Accounting"_s << u"99999"_s << false;
    QTest::newRow("huge") << u"Time"_s << u"2000000000"_s << true;
}

void TestClientFile::malformedRowCounts()
{
    QFETCH(QString, section);
    QFETCH(QString, rows);
    QFETCH(bool, accountingRead);
    CaseData written;
    BuildRichCase(written.store());
    QStringList lines = linesOf(WriteClientFile(written.store()));
    const qsizetype header = lineIndex(lines, section + u" Worksheet - ***************"_s);
    QVERIFY(header > 0);
    // header + 4 is the row count line of the chosen section.
    lines[header + 4] = rows;

    CaseData read;
    ErrorRecorder recorder;
    // A bad row count refuses the file with 33010, yet what was read before it is not rolled back.
    QVERIFY(!ReadClientFile(joinCrLf(lines), read.store()));
    QCOMPARE(recorder.codes(), QList<int> {33010});
    // The answers read so far stay, and so do the worksheets read before.
    QCOMPARE(read.store().Page(39, 0).text(200), u"last answer of the last page"_s);
    // The head count of 3 was read and kept even though the read as a whole failed.
    QCOMPARE(read.store().NoOfCPID(), 3);
    if (accountingRead)
        QCOMPARE(read.worksheets().ASchedList, written.worksheets().ASchedList);
}

void TestClientFile::lineBreaksInStoredTexts()
{
    CaseData written;
    const AnswerList general = written.store().Page(0, 0);
    // A CR LF, a lone CR, a lone LF and a trailing CR LF inside stored texts are covered.
    general.setText(0, u"a\r\nb"_s);
    general.setText(1, u"c\rd"_s);
    general.setText(2, u"e\nf\r\n"_s);
    written.worksheets().KSchedList.setCell(KinColumn::Amount, 0, u"g\r\nh"_s);
    const QByteArray bytes = WriteClientFile(written.store());
    // No line shifts: the file has the lines of a fresh store.
    QCOMPARE(bytes.count("\r\n"), 8203);
    QCOMPARE(bytes.count('\n'), 8203);
    QCOMPARE(bytes.count('\r'), 8203);

    CaseData read;
    QVERIFY(ReadClientFile(DecodeFileText(bytes), read.store()));
    const AnswerList back = read.store().Page(0, 0);
    // Each break of any kind comes back as " | ", the pair CR LF counting as one break.
    QCOMPARE(back.text(0), u"a | b"_s);
    QCOMPARE(back.text(1), u"c | d"_s);
    QCOMPARE(back.text(2), u"e | f | "_s);
    // Answer 3 stays empty and the time worksheet keeps its single row, so no text spilled into
    // the next line.
    QCOMPARE(back.text(3), QString());
    QCOMPARE(read.worksheets().KSchedList.cell(KinColumn::Amount, 0), u"g | h"_s);
    QCOMPARE(read.worksheets().TSchedList.rowCount(), 1);
}

void TestClientFile::otherLineEnds_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::newRow("LF") << u"\n"_s;
    QTest::newRow("CR") << u"\r"_s;
}

void TestClientFile::otherLineEnds()
{
    QFETCH(QString, lineEnd);
    CaseData written;
    BuildRichCase(written.store());
    const QStringList lines = linesOf(WriteClientFile(written.store()));

    CaseData read;
    ErrorRecorder recorder;
    // LF-only and CR-only files read as well as CR LF, with no report and no difference from the
    // written case.
    QVERIFY(ReadClientFile(lines.join(lineEnd) + lineEnd, read.store()));
    QVERIFY(recorder.reports().isEmpty());
    QCOMPARE(CaseDifference(written.store(), read.store()), QString());
    // Without a line end after the last line, too.
    CaseData unterminated;
    // The last line is read even without a line end after it.
    QVERIFY(ReadClientFile(lines.join(lineEnd), unterminated.store()));
    QCOMPARE(CaseDifference(written.store(), unterminated.store()), QString());
}

void TestClientFile::filesOnDisk()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CaseData written;
    BuildRichCase(written.store());
    const QString path = folder.filePath(u"Zoë Müller.tl5"_s);
    // SaveClientFile returns an empty text on success and an error text otherwise.
    QCOMPARE(SaveClientFile(path, written.store()), QString());
    // The saved bytes are exactly what WriteClientFile produces.
    QVERIFY(ReadBytes(path) == WriteClientFile(written.store()));

    ErrorRecorder recorder;
    CaseData read;
    const ClientFileOpenResult opened = OpenClientFile(path, read.store());
    QVERIFY(opened.read);
    // A successful open leaves ioError empty.
    QCOMPARE(opened.ioError, QString());
    QCOMPARE(CaseDifference(written.store(), read.store()), QString());

    // A file that cannot be read is said so; nothing is reported or stored. That includes a file
    // larger than any the program writes, and anything that is not a regular file: a device
    // that never ends would exhaust the memory, a named pipe would wait for a writer for ever.
    const QString oversized = folder.filePath(u"oversized.tl5"_s);
    QFile sparse(oversized);
    // Resizing extends the file to one byte past the largest size the program writes without
    // writing its content.
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(LargestClientFileSize() + 1));
    sparse.close();
    const ScopedNamedPipe pipe(u"pipe.tl5"_s);
    QVERIFY(pipe.isValid());
    const QString notAFile = u"it is not a regular file but a device, a named pipe or a socket"_s;
    QList<std::pair<QString, QString>> unreadableFiles = {
        {folder.filePath(u"missing.tl5"_s), u"No such file or directory"_s},
        {folder.path(), u"it is a folder"_s},
        {oversized, u"far beyond any file of this program"_s},
        {pipe.path(), notAFile},
    };
    // These devices exist only on some systems, so each is checked only where it is found.
    for (const QString &device : {u"/dev/zero"_s, u"/dev/null"_s}) {
        if (QFileInfo::exists(device))
            unreadableFiles.append({device, notAFile});
    }
    for (const auto &[unreadable, reason] : std::as_const(unreadableFiles)) {
        CaseData untouched;
        const ClientFileOpenResult failed = OpenClientFile(unreadable, untouched.store());
        QVERIFY(!failed.read);
        // The error must name the path and the reason; on failure QVERIFY2 prints it.
        QVERIFY2(failed.ioError.contains(unreadable) && failed.ioError.contains(reason),
            qPrintable(failed.ioError));
        // A failed open stores nothing in the case.
        QCOMPARE(storedSomething(untouched.store()), QString());
    }
    // Open errors travel in ioError only; none of them reaches the recorder.
    QVERIFY(recorder.reports().isEmpty());

    // A file that cannot be written is said so, and the old file stays whole.
    const QString inMissingFolder = folder.filePath(u"no such folder/case.tl5"_s);
    // Saving into a folder that does not exist fails and creates no file.
    QVERIFY(!SaveClientFile(inMissingFolder, written.store()).isEmpty());
    QVERIFY(!QFileInfo::exists(inMissingFolder));
    // Saving onto a folder's path fails too, and the earlier saved file keeps its bytes.
    QVERIFY(!SaveClientFile(folder.path(), written.store()).isEmpty());
    QVERIFY(ReadBytes(path) == WriteClientFile(written.store()));
}

void TestClientFile::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<int>>("codes");
    // Each row names a file in the broken folder, whether the read should succeed, and the report
    // codes expected.
    QTest::newRow("truncated") << u"truncated.tl5"_s << true << QList<int> {33030};
    QTest::newRow("an example cut off")
        << u"wrongful-death-cut.tl5"_s << true << QList<int> {33030};
    QTest::newRow("empty") << u"empty.tl5"_s << false << QList<int> {33010};
    QTest::newRow("binary garbage") << u"garbage.tl5"_s << false << QList<int> {33010};
    QTest::newRow("very long line") << u"longline.tl5"_s << true << QList<int> {33040};
    QTest::newRow("page count 100") << u"pagecount100.tl5"_s << false << QList<int> {33010};
    QTest::newRow("count line abc") << u"countabc.tl5"_s << false << QList<int> {33010};
    QTest::newRow("huge row count") << u"hugerows.tl5"_s << false << QList<int> {33010};
    QTest::newRow("negative row count") << u"negativerows.tl5"_s << false << QList<int> {33010};
}

void TestClientFile::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, read);
    QFETCH(QList<int>, codes);
    // TOLVANE5_TEST_DATA is a string literal joined with "/broken/" at compile time.
    const QString path = QStringLiteral(TOLVANE5_TEST_DATA "/broken/") + file;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));

    CaseData theCase;
    ErrorRecorder recorder;
    const ClientFileOpenResult result = OpenClientFile(path, theCase.store());
    // These files all open; every failure comes from their content, so ioError stays empty.
    QCOMPARE(result.ioError, QString());
    QCOMPARE(result.read, read);
    QCOMPARE(recorder.codes(), codes);

    // A result is whole only when the read succeeded with no report.
    QCOMPARE(result.whole(), read && codes.isEmpty());
    if (!codes.isEmpty() && read)
        QVERIFY(recorder.reports().constFirst().detail.startsWith(u"File: "_s + path + u". "_s));
    const TAnswer &store = theCase.store();
    if (file == u"truncated.tl5"_s) {
        QCOMPARE(
            result.missing, u"page 0, copy 0 from answer 10 of 51 on and the three worksheets"_s);
        QCOMPARE(store.Page(0, 0).text(9), u"answer 9"_s);
        QVERIFY(store.Page(0, 0).ovRide(9));
        // The text line of answer 10 was read, but its flag line is missing, so the message counts
        // the copy as missing from answer 10 on.
        QCOMPARE(store.Page(0, 0).text(10), u"answer 1"_s);
        QCOMPARE(store.Page(0, 0).text(11), QString());
        QCOMPARE(store.worksheets().KSchedList.rowCount(), 0);
    } else if (file == u"wrongful-death-cut.tl5"_s) {
        // The first 8,919 bytes of the wrongful-death example: the settlement is in the
        // accounting worksheet, which is missing with everything after page 18.
        QCOMPARE(result.missing,
            u"page 18, copy 0 from answer 117 of 126 on, 23 more copies and the three "
            u"worksheets"_s);
        QCOMPARE(store.Page(0, 0).text(0), u"Harold J. Whitcombe"_s);
        QCOMPARE(store.worksheets().ASchedList.rowCount(), 0);
    } else if (file == u"longline.tl5"_s) {
        QCOMPARE(result.shortened,
            u"1 text longer than a court paper prints (page 0, copy 0, answer 0, 100,000 "
            u"characters cut to 283)"_s);
        // The kept text is the first 283 characters of the 100,000 in the file.
        QCOMPARE(store.Page(0, 0).text(0), QString(283, u'L'));
        QVERIFY(store.Page(0, 0).ovRide(0));
        QCOMPARE(store.worksheets().TSchedList.rowCount(), 0);
    } else if (file != u"hugerows.tl5"_s && file != u"negativerows.tl5"_s) {
        // Refused at the head: nothing stored.
        QCOMPARE(storedSomething(store), QString());
    }
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestClientFile)
#include "test_clientfile.moc"
