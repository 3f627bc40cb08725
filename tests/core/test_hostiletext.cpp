// Whatever the user types must survive a save and must never break a printed document. Every
// answer of a case and every worksheet cell is filled with random hostile text (fixed seeds, so
// a failure repeats): braces, backslashes and RTF control words, " | ", markers such as "/$5/",
// control characters, characters outside Windows-1252, halves of characters and very long lines.
//
// What a save keeps: every text comes back as typed, with two rules for what no line-based file
// can hold. A line break (CR LF, a lone CR or a lone LF) comes back as " | ", the one-line form
// the program keeps multi-line texts in. Half of a character (a lone surrogate, which only a
// damaged text can hold) comes back as U+FFFD, the replacement character.

#include "answers/answernames.h"
#include "answers/casedata.h"
#include "answers/entrykinds.h"
#include "calc/calculate.h"
#include "clientfile/clientfile.h"
#include "clientfile/textlimits.h"
#include "convert/conversions.h"
#include "convert/layoutcodes.h"
#include "convert/textcodec.h"
#include "documents/pdfconversion.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "documents/rtftext.h"
#include "documents/wordprocessor.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"
#include "pdf/pdfjoin.h"
#include "rtfsoundness.h"
#include "testfiles.h"
#include "worksheets/worksheetrules.h"
#include "worksheets/worksheets.h"

#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

const QString kTemplates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
const QString kPageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
constexpr int kSeeds = 12;

// Pieces that have broken programs of this kind: RTF syntax, the program's own control words
// and markers, the one-line form, the lines of the client file, amounts and dates, and text in
// many scripts.
const char16_t *const kPieces[] = {u"{", u"}", u"\\", u"\\\\", u"\\{", u"\\}", u"{{{", u"}}}}",
    u"\\par ", u"\\b ", u"\\b0 ", u"\\cf1 ", u"\\cf0 ", u"\\'b7", u"\\fs48 ", u"\\fs12abc",
    u"\\f2 ", u"\\u-3?", u"{\\rtf1 ", u"\\page ", u"\\", u" | ", u"|", u"/$5/", u"/*0/", u"/&3/",
    u"/^12/", u"/%1/", u"/@100/", u"/#7/", u"/<1/", u"/+2/", u"/$", u"5/", u"/", u"$", u"(200)",
    u"1,234.56", u"-7", u"0.125", u"X", u"x", u"3/15/2018", u"March 15, 2018", u"2/30/2020", u"\t",
    u"\r\n", u"\r", u"\n", u"Zo\u00eb M\u00fcller", u"\u20ac\u2030\u0153",
    u"\u0141ukasz \u017b\u00f3\u0142\u0107", u"\u738b\u5c0f\u660e", u"\U0001F600", u"\u200b",
    u"\ufeff", u"\ufffd", u"\u2028", u"  ", u"***** Page 1; Cont 0", u"Row Count", u"Tolvane5 Demo",
    u" 5.11000000000000E+0000", u"Estate of", u"Smith", u"and", u"1", u"99", u"0"};

// Random hostile texts; the same seed gives the same texts.
class HostileText
{
public:
    explicit HostileText(quint32 seed)
        : m_random(seed)
    { }

    QString next()
    {
        const quint32 shape = m_random.bounded(100);
        if (shape < 10)
            return {};
        if (shape == 99)
            return veryLong();
        QString text;
        const int pieces = int(m_random.bounded(1, 9));
        for (int i = 0; i < pieces; ++i)
            text += piece();
        return text;
    }

    quint32 bounded(quint32 highest) { return m_random.bounded(highest); }

private:
    QString piece()
    {
        const quint32 kind = m_random.bounded(20);
        switch (kind) {
        case 0: // a control character, DEL or a C1 control
        {
            const char16_t controls[] = {0, 1, 7, 8, 11, 12, 27, 31, 127, 0x80, 0x81, 0x85, 0x9f};
            return QString(QChar(controls[m_random.bounded(int(std::size(controls)))]));
        }
        case 1: // half of a character
            return QString(QChar(char16_t(m_random.bounded(0xD800, 0xE000))));
        case 2: // any character of the basic plane that is not half of one
        {
            char16_t c = char16_t(m_random.bounded(0x20, 0x10000));
            if (QChar::isSurrogate(c))
                c = u'?';
            return QString(QChar(c));
        }
        default:
            return QString::fromUtf16(kPieces[m_random.bounded(int(std::size(kPieces)))]);
        }
    }

    QString veryLong()
    {
        QString text;
        const int length = int(m_random.bounded(5000, 30000));
        while (text.size() < length)
            text += piece();
        return text;
    }

    QRandomGenerator m_random;
};

using TextFilter = std::function<QString(const QString &)>;

QString asTyped(const QString &text)
{
    return text;
}

QString withoutSlashes(const QString &text)
{
    return QString(text).replace(u'/', u'|');
}

// Fills every answer of the copies a client file saves (one to three copies of each page) and
// every cell of the three worksheets with hostile text.
void fillCase(TAnswer &store, quint32 seed, const TextFilter &filter)
{
    HostileText hostile(seed);
    for (int page = 0; page < PageCount; ++page) {
        store.PgCt(page) = int(hostile.bounded(3));
        for (int copy = 0; copy <= store.PgCt(page); ++copy) {
            const AnswerList answers = store.Page(page, copy);
            for (int index = 0; index < answers.count(); ++index) {
                answers.setText(index, filter(hostile.next()));
                answers.setOvRide(index, hostile.bounded(4) == 0);
            }
        }
    }
    store.NoOfForm15_7() = int(hostile.bounded(3));
    store.NoOfForm22_3() = int(hostile.bounded(3));
    store.NoOfCPID() = int(hostile.bounded(3));
    // A worksheet window takes no cell longer than a court paper prints.
    for (WorksheetKind kind :
        {WorksheetKind::Accounting, WorksheetKind::Kin, WorksheetKind::Time}) {
        WorksheetGrid *grid = &store.worksheets().grid(kind);
        grid->setRowCount(int(hostile.bounded(9)));
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                grid->setCell(
                    column, row, HeldText(filter(hostile.next()), LongestCellText(kind, column)));
        }
    }
}

// A text as a save keeps it (see the head of this file).
QString asSaved(const QString &typed)
{
    QString oneLine = LineBreaksToBars(typed);
    oneLine.replace(u'\r', u" | "_s);
    oneLine.replace(u'\n', u" | "_s);
    return WithoutLoneSurrogates(oneLine);
}

QString firstLoss(const TAnswer &typed, const TAnswer &read)
{
    for (int page = 0; page < PageCount; ++page) {
        if (read.PgCt(page) != typed.PgCt(page))
            return u"PgCt[%1]"_s.arg(page);
        for (int copy = 0; copy <= typed.PgCt(page); ++copy) {
            const AnswerList want = typed.Page(page, copy);
            const AnswerList have = read.Page(page, copy);
            for (int index = 0; index < want.count(); ++index) {
                if (have.text(index) != asSaved(want.text(index))
                    || have.ovRide(index) != want.ovRide(index))
                    return u"page %1 copy %2 answer %3"_s.arg(page).arg(copy).arg(index);
            }
        }
    }
    const Worksheets &a = typed.worksheets();
    const Worksheets &b = read.worksheets();
    const std::pair<const WorksheetGrid *, const WorksheetGrid *> grids[]
        = {{&a.ASchedList, &b.ASchedList}, {&a.KSchedList, &b.KSchedList},
            {&a.TSchedList, &b.TSchedList}};
    for (const auto &[want, have] : grids) {
        if (want->rowCount() != have->rowCount())
            return u"a worksheet's row count"_s;
        for (int row = 0; row < want->rowCount(); ++row) {
            for (int column = 0; column < want->columnCount(); ++column) {
                if (have->cell(column, row) != asSaved(want->cell(column, row)))
                    return u"worksheet cell %1,%2"_s.arg(column).arg(row);
            }
        }
    }
    if (typed.NoOfForm15_7() != read.NoOfForm15_7() || typed.NoOfForm22_3() != read.NoOfForm22_3()
        || typed.NoOfCPID() != read.NoOfCPID())
        return u"a copy count"_s;
    return {};
}

const PrintoutHeading kHeading {u"Zo\u00eb {M\u00fcller} \\ case \u738b.tl5"_s, QDate(2018, 3, 15)};

// The boxes of the print selection that can print with the installed templates: a box whose
// template or page data file is not installed yet is left out.
QList<const PrintBox *> printableBoxes(TAnswer &store)
{
    QList<const PrintBox *> printable;
    for (const PrintBox &box : PrintBoxes()) {
        RtfDocument probe(store, kTemplates, kPageData);
        try {
            BuildPrintDocument(store, probe, {&box}, kHeading);
            printable.append(&box);
        } catch (const InstalledFileError &) { }
    }
    return printable;
}

// The document of every printable form of a calculated hostile case.
QByteArray printedCase(quint32 seed, const TextFilter &filter, QStringList &boxNames)
{
    CaseData theCase;
    fillCase(theCase.store(), seed, filter);
    ErrorRecorder recorder; // unreadable amounts and dates are reported; none may stop the run
    Calculate(theCase.store());
    const QList<const PrintBox *> boxes = printableBoxes(theCase.store());
    for (const PrintBox *box : boxes)
        boxNames.append(QString::fromUtf16(box->name));
    RtfDocument document(theCase.store(), kTemplates, kPageData);
    BuildPrintDocument(theCase.store(), document, boxes, kHeading);
    return RtfFileBytes(document.text());
}

// The minor's name (general information, answer 5), which the calculation copies into form
// 22.0, and the name of the one person of the kin worksheet, which its printout joins to the
// address and city with the program's paragraph breaks; printed with forms 22.0 and the kin
// worksheet.
QString printedNames(const QString &minor, const QString &kin)
{
    CaseData theCase;
    theCase.store().Page(0, 0).setText(Page00::WardName, minor);
    WorksheetGrid &grid = theCase.store().worksheets().KSchedList;
    grid.setRowCount(1);
    grid.setCell(KinColumn::Name, 0, kin);
    grid.setCell(KinColumn::Address, 0, u"1 Elm Street"_s);
    grid.setCell(KinColumn::City, 0, u"Akron, Ohio"_s);
    ErrorRecorder recorder;
    Calculate(theCase.store());
    RtfDocument document(theCase.store(), kTemplates, kPageData);
    BuildPrintDocument(
        theCase.store(), document, {FindPrintBox(u"22_0"_s), FindPrintBox(u"KinWk"_s)}, kHeading);
    return document.text();
}

// The control words of a document, each as "word count", sorted: two documents compare as lists.
QStringList controlWordTally(const QString &rtf)
{
    QStringList tally;
    const QHash<QString, int> counts = ControlWordCounts(rtf);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        tally += u"%1 %2"_s.arg(it.key()).arg(it.value());
    tally.sort();
    return tally;
}

// How a typed text can reach the store: a text field, a memo, a worksheet cell, a client file.
enum class EntryPath { Edit, Memo, WorksheetCell, ClientFile };

} // namespace

class TestHostileText : public QObject
{
    Q_OBJECT

private slots:
    void soundnessCheck_data();
    void soundnessCheck();
    void halvesOfCharacters();
    void savedAndReopened_data();
    void savedAndReopened();
    void printedDocumentIsSound_data();
    void printedDocumentIsSound();
    void libreOfficeOpensIt_data();
    void libreOfficeOpensIt();
    void typedControlWordsPrintAsTyped_data();
    void typedControlWordsPrintAsTyped();
    void layoutMarksNeverComeFromOutside_data();
    void layoutMarksNeverComeFromOutside();

private:
    QTemporaryDir m_folder;
};

void TestHostileText::soundnessCheck_data()
{
    // The check itself must catch what it is there for.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound") << QByteArray("{\\rtf1 {\\b x}\\par\r\n}\r\n") << true;
    QTest::newRow("escaped braces") << QByteArray("{\\rtf1 \\{ \\} \\\\}") << true;
    QTest::newRow("group left open") << QByteArray("{\\rtf1 {\\b x}") << false;
    QTest::newRow("brace behind an escaped backslash") << QByteArray("{\\rtf1 \\\\}}") << false;
    QTest::newRow("outer group closed early") << QByteArray("{\\rtf1 }{x}") << false;
    QTest::newRow("not ASCII") << QByteArray("{\\rtf1 \xe9}") << false;
    QTest::newRow("control character") << QByteArray("{\\rtf1 \x01}") << false;
    QTest::newRow("lone line feed") << QByteArray("{\\rtf1\n}") << false;
    QTest::newRow("no RTF head") << QByteArray("{x}") << false;
}

void TestHostileText::soundnessCheck()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, sound);
    QCOMPARE(RtfSoundnessFault(document).isEmpty(), sound);
}

void TestHostileText::halvesOfCharacters()
{
    // A whole character beyond U+FFFF keeps both halves; a lone half becomes U+FFFD, in the
    // client file and in the printed document alike.
    QString text = u"a"_s;
    text += QChar(0xD800); // a high half without its partner
    text += u"b\U0001F600"_s;
    text += QChar(0xDE00); // a low half without its partner
    QCOMPARE(WithoutLoneSurrogates(text), u"a\ufffdb\U0001F600\ufffd"_s);
    QCOMPARE(DecodeFileText(EncodeFileText(text)), u"a\ufffdb\U0001F600\ufffd"_s);
    QCOMPARE(RtfFileBytes(text), QByteArray("a\\u-3?b\\u-10179?\\u-8704?\\u-3?\r\n"));
}

void TestHostileText::savedAndReopened_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= kSeeds; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestHostileText::savedAndReopened()
{
    QFETCH(quint32, seed);
    QVERIFY(m_folder.isValid());
    CaseData typed;
    fillCase(typed.store(), seed, asTyped);
    const QString path = m_folder.filePath(u"hostile %1.tl5"_s.arg(seed));
    QCOMPARE(SaveClientFile(path, typed.store()), QString());

    // The file has exactly the lines of its layout: no typed text shifted a line.
    const QByteArray bytes = ReadBytes(path);
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));

    CaseData read;
    ErrorRecorder recorder;
    const ClientFileOpenResult opened = OpenClientFile(path, read.store());
    QCOMPARE(opened.ioError, QString());
    QVERIFY(opened.read);
    QCOMPARE(recorder.codes(), QList<int>());
    QCOMPARE(firstLoss(typed.store(), read.store()), QString());

    // What was read is saved again byte for byte.
    QVERIFY(WriteClientFile(read.store()) == bytes);
}

void TestHostileText::printedDocumentIsSound_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= kSeeds; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestHostileText::printedDocumentIsSound()
{
    QFETCH(quint32, seed);
    QStringList boxes;
    const QByteArray document = printedCase(seed, asTyped, boxes);
    QVERIFY2(!boxes.isEmpty(), "no form can print: the installed templates are missing");
    QCOMPARE(RtfSoundnessFault(document), QString());

    // The same case without slashes in what was typed: then no marker at all may be left, so
    // every marker of every template was replaced. (With slashes, a typed "/$5/" prints as typed.)
    QStringList sameBoxes;
    const QByteArray plain = printedCase(seed, withoutSlashes, sameBoxes);
    QCOMPARE(RtfSoundnessFault(plain), QString());
    QCOMPARE(MarkersIn(QString::fromLatin1(plain)), QStringList());
}

void TestHostileText::libreOfficeOpensIt_data()
{
    // Each conversion takes a few seconds: a sample of the seeds.
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestHostileText::libreOfficeOpensIt()
{
    QFETCH(quint32, seed);
    QVERIFY2(!FindWriter().isEmpty(), "LibreOffice Writer is not installed (scripts/setup)");
    QVERIFY(m_folder.isValid());
    QStringList boxes;
    const QByteArray document = printedCase(seed, asTyped, boxes);
    const QString rtf = m_folder.filePath(u"hostile%1.rtf"_s.arg(seed));
    const QString pdf = m_folder.filePath(u"hostile%1.pdf"_s.arg(seed));
    QVERIFY(WriteBytes(rtf, document));
    qInfo("seed %u printed %s", seed, qPrintable(boxes.join(u", "_s)));
    QCOMPARE(ConvertRtfToPdf(rtf, pdf), QString());
    QVERIFY(ReadBytes(pdf).startsWith("%PDF"));
    // A long document is converted in parts and joined into compressed object streams, where
    // no page shows as plain text: the pages are counted by reading the file.
    QVERIFY(PdfPageCount(pdf) > 0);
}

void TestHostileText::typedControlWordsPrintAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    for (const char16_t *word : {u"\\b ", u"\\b0 ", u"\\cf1 ", u"\\cf0 ", u"\\par "})
        QTest::newRow(QString::fromUtf16(word).toLatin1().constData()) << QString::fromUtf16(word);
}

void TestHostileText::typedControlWordsPrintAsTyped()
{
    // A control word typed into a name prints as typed, also where a calculation copies the
    // name into a paragraph of its own and where a printout joins it to the program's layout:
    // the papers hold exactly the control words they hold for a name without it.
    QFETCH(QString, typed);
    const QString plain = printedNames(u"Lily M. Whitcombe"_s, u"Rose M. Whitcombe"_s);
    const QString printed = printedNames(
        u"Lily "_s + typed + u"M. Whitcombe"_s, u"Rose "_s + typed + u"M. Whitcombe"_s);
    const QString asText = QString(typed).replace(u"\\"_s, u"\\\\"_s);
    QVERIFY(printed.contains(u"Lily "_s + asText + u"M. Whitcombe"_s));
    QVERIFY(printed.contains(u"Rose "_s + asText + u"M. Whitcombe\\par 1 Elm Street\\par Akron"_s));
    QCOMPARE(controlWordTally(printed), controlWordTally(plain));
}

void TestHostileText::layoutMarksNeverComeFromOutside_data()
{
    QTest::addColumn<EntryPath>("path");
    QTest::newRow("text field") << EntryPath::Edit;
    QTest::newRow("memo") << EntryPath::Memo;
    QTest::newRow("worksheet cell") << EntryPath::WorksheetCell;
    QTest::newRow("client file") << EntryPath::ClientFile;
}

void TestHostileText::layoutMarksNeverComeFromOutside()
{
    // Only the program puts layout codes into answers: a layout mark that is typed or pasted, or
    // that a file holds, goes on the way in, so nothing the user wrote can pass for layout.
    QFETCH(EntryPath, path);
    const QString typed = u"Lily "_s + LayoutParagraphBreak() + u"M."_s + QChar(kLayoutMark);
    QString stored;
    switch (path) {
    case EntryPath::Edit:
        stored = EditStoredText(1005, typed).value_or(QString());
        break;
    case EntryPath::Memo:
        stored = MemoStoredText(typed);
        break;
    case EntryPath::WorksheetCell:
        stored = OneLineCell(typed);
        break;
    case EntryPath::ClientFile: {
        QVERIFY(m_folder.isValid());
        CaseData written;
        written.store().Page(0, 0).setText(5, typed);
        const QString file = m_folder.filePath(u"marked.tl5"_s);
        QCOMPARE(SaveClientFile(file, written.store()), QString());
        CaseData read;
        QVERIFY(OpenClientFile(file, read.store()).read);
        stored = read.store().Page(0, 0).text(5);
        break;
    }
    }
    QCOMPARE(stored, u"Lily par M."_s);
}

QTEST_GUILESS_MAIN(TestHostileText)
#include "test_hostiletext.moc"
