// The limits of a case and what they bound: the largest client file the program can write is
// read back whole, reading any file costs memory in proportion to it, and a calculation cannot
// make a case grow beyond what a court paper prints. The big files are made here, not kept.

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "calc/calculate.h"
#include "casedifference.h"
#include "clientfile/clientfile.h"
#include "clientfile/clientfilelayout.h"
#include "clientfile/textlimits.h"
#include "convert/textcodec.h"
#include "errorrecorder.h"
#include "testfiles.h"
#include "worksheets/worksheets.h"

#include <QtTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// The peak memory this process holds, as Linux counts it: reading starts the measurement anew
// from what the process holds at that moment.
class PeakMemory
{
public:
    // False where the peak cannot be set back.
    bool start()
    {
#ifdef __GLIBC__
        // Memory freed earlier goes back to the system, so that the peak shows what is used.
        malloc_trim(0);
#endif
        QFile reset(u"/proc/self/clear_refs"_s);
        if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
            return false;
        reset.close();
        m_start = statusKilobytes("VmRSS:");
        return m_start > 0;
    }
    qint64 growth() const
    {
        return (statusKilobytes("VmHWM:") - m_start) * 1024;
    }

private:
    static qint64 statusKilobytes(const QByteArray &field)
    {
        QFile status(u"/proc/self/status"_s);
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }
    qint64 m_start = 0;
};

// What the reader may hold beyond four times the file: the texts of 404,000 answers and the
// cells of the worksheets, each a small allocation whatever its length.
constexpr qint64 kFixedReadingCost = 64 * 1024 * 1024;

// Every copy of every page in use, every answer and cell at its longest and every worksheet at
// its most rows. The texts are shared, so the case itself takes little memory.
void BuildLargestCase(TAnswer &store, QChar letter)
{
    store.NoOfForm15_7() = LastCopy;
    store.NoOfForm22_3() = LastCopy;
    store.NoOfCPID() = LastCopy;
    const QString line(kLongestLineText, letter);
    const QString memo(kLongestMemoText, letter);
    const QString description(kLongestDescriptionText, letter);
    for (int page = 0; page < PageCount; ++page) {
        store.PgCt(page) = LastCopy;
        for (int copy = 0; copy < CopyCount; ++copy) {
            const AnswerList answers = store.Page(page, copy);
            for (int index = 0; index < answers.count(); ++index) {
                answers.setText(index, IsMemoAnswer(page, index) ? memo : line);
                answers.setOvRide(index, true);
            }
        }
    }
    for (const WorksheetSection &section : kWorksheetSections) {
        WorksheetGrid &grid = store.worksheets().grid(section.kind);
        grid.setRowCount(MostWorksheetRows(section.kind));
        for (int column = 0; column < section.columns; ++column) {
            const QString &cell
                = LongestCellText(section.kind, column) == kLongestLineText ? line : description;
            for (int row = 0; row < grid.rowCount(); ++row)
                grid.setCell(column, row, cell);
        }
    }
}

// A client file of a fresh case whose kin worksheet claims `rows` rows, followed by empty
// lines up to `size` bytes: the damaged file that once took gigabytes.
QByteArray claimingKinRows(qint32 rows, qsizetype size)
{
    QList<QByteArray> lines = SplitCrLf(WriteClientFile(CaseData().store()));
    const qsizetype kin = lines.indexOf("Kin Worksheet - ***************");
    lines[kin + 4] = QByteArray::number(rows);
    QByteArray bytes = lines.mid(0, kin + 5).join("\r\n") + "\r\n";
    bytes.append(QByteArray(size - bytes.size(), '\n'));
    return bytes;
}

} // namespace

// Reads the file at `path` into `store` and measures the memory that took: false when it took
// more than four times the file's size beyond the fixed cost.
struct MeasuredRead
{
    ClientFileOpenResult result;
    bool measured = false;
    qint64 growth = 0;
};

MeasuredRead readMeasured(const QString &path, TAnswer &store)
{
    MeasuredRead read;
    PeakMemory peak;
    read.measured = peak.start();
    read.result = OpenClientFile(path, store);
    read.growth = peak.growth();
    return read;
}

#define VERIFY_COST_IN_PROPORTION(read, size)                                                      \
    do {                                                                                           \
        if (!(read).measured)                                                                      \
            QSKIP("the peak memory of the process cannot be measured here");                       \
        QVERIFY2((read).growth <= 4 * (size) + kFixedReadingCost,                                  \
            qPrintable(QStringLiteral("%1 MB to read %2 MB")                                       \
                           .arg((read).growth >> 20)                                               \
                           .arg((size) >> 20)));                                                   \
    } while (false)

class TestClientFileLimits : public QObject
{
    Q_OBJECT

private slots:
    void memosAreThoseOfTheAnswerMaps();
    void largestCaseReadsBack_data();
    void largestCaseReadsBack();
    void damagedCountsCostLittle_data();
    void damagedCountsCostLittle();
    void calculationsCannotBlowAFileUp();
    void tooLongTextMessage();
};

void TestClientFileLimits::memosAreThoseOfTheAnswerMaps()
{
    QDir maps(QStringLiteral(TOLVANE5_FORM_MAPS));
    const QStringList files = maps.entryList({u"page*.tsv"_s}, QDir::Files);
    QVERIFY(!files.isEmpty());
    int memos = 0;
    for (const QString &name : files) {
        const int page = name.mid(4, 2).toInt();
        const QStringList lines = QString::fromUtf8(ReadBytes(maps.filePath(name))).split(u'\n');
        for (const QString &line : lines) {
            // index, name, kind, filled by, meaning
            const QStringList fields = line.split(u'\t');
            if (line.startsWith(u'#') || fields.size() < 3)
                continue;
            const int index = fields.at(0).toInt();
            const bool memo = fields.at(2) == u"memo";
            QVERIFY2(IsMemoAnswer(page, index) == memo, qPrintable(name + u' ' + line));
            memos += memo ? 1 : 0;
        }
    }
    QCOMPARE(memos, 13);
}

void TestClientFileLimits::largestCaseReadsBack_data()
{
    // Every character three bytes in UTF-8, or one in Windows-1252, whose text then takes twice
    // the file's size in memory.
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<bool>("largestFile");
    QTest::newRow("UTF-8") << QChar(u'王') << true;
    QTest::newRow("Windows-1252") << QChar(u'é') << false;
}

void TestClientFileLimits::largestCaseReadsBack()
{
    QFETCH(QChar, letter);
    QFETCH(bool, largestFile);
    CaseData written;
    BuildLargestCase(written.store(), letter);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"largest.tl5"_s);
    {
        const QByteArray bytes = WriteClientFile(written.store());
        if (largestFile)
            QCOMPARE(qint64(bytes.size()), LargestClientFileSize());
        QVERIFY(WriteBytes(path, bytes));
    }
    const qint64 size = QFileInfo(path).size();

    CaseData read;
    ErrorRecorder recorder;
    const MeasuredRead measured = readMeasured(path, read.store());
    QCOMPARE(measured.result.ioError, QString());
    QVERIFY(measured.result.whole());
    QVERIFY(recorder.reports().isEmpty());
    QCOMPARE(CaseDifference(written.store(), read.store()), QString());
    VERIFY_COST_IN_PROPORTION(measured, size);
}

void TestClientFileLimits::damagedCountsCostLittle_data()
{
    // 5,000,000 kin rows once took 3 GB from a file of 5 MB and 9 GB from one of 15 MB; a file
    // of 30 MB ended in std::bad_alloc.
    QTest::addColumn<qint32>("rows");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("5,000,000 kin rows in 5 MB")
        << 5000000 << qsizetype(5 << 20) << QList<int> {33010};
    QTest::newRow("5,000,000 kin rows in 30 MB")
        << 5000000 << qsizetype(30 << 20) << QList<int> {33010};
    // The file holds these rows, all empty: the kin worksheet keeps as many as it may.
    QTest::newRow("2,000,000 kin rows in 30 MB")
        << 2000000 << qsizetype(30 << 20) << QList<int> {33030, 33040};
}

void TestClientFileLimits::damagedCountsCostLittle()
{
    QFETCH(qint32, rows);
    QFETCH(qsizetype, size);
    QFETCH(QList<int>, codes);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"damaged.tl5"_s);
    QVERIFY(WriteBytes(path, claimingKinRows(rows, size)));

    CaseData read;
    ErrorRecorder recorder;
    const MeasuredRead measured = readMeasured(path, read.store());
    QCOMPARE(measured.result.ioError, QString());
    QCOMPARE(recorder.codes(), codes);
    QVERIFY(read.worksheets().KSchedList.rowCount() <= MostWorksheetRows(WorksheetKind::Kin));
    VERIFY_COST_IN_PROPORTION(measured, qint64(size));
}

void TestClientFileLimits::calculationsCannotBlowAFileUp()
{
    // A name of 1,500,000 characters in the caption was once copied into about 23 answers by
    // every calculation, and a case of 1.5 MB was saved as 36 MB.
    CaseData theCase;
    TAnswer &store = theCase.store();
    store.Page(0, 0).setText(0, QString(1500000, u'H'));
    Calculate(store);
    QCOMPARE(store.Page(0, 0).text(0), QString(kLongestLineText, u'H'));
    const QByteArray bytes = WriteClientFile(store);
    QVERIFY2(bytes.size() < 100 * 1024, qPrintable(QString::number(bytes.size())));

    CaseData read;
    ErrorRecorder recorder;
    QVERIFY(ReadClientFileText(DecodeFileText(bytes), read.store()).whole());
    QVERIFY(recorder.reports().isEmpty());
}

void TestClientFileLimits::tooLongTextMessage()
{
    // What a field that refuses a text shows: the field, the limit and the length typed.
    QCOMPARE(TooLongTextMessage(u"Description"_s, kLongestMemoText, 30000),
        u"Description: at most 22,640 characters fit on a court paper; the text has 30,000."_s);
}

QTEST_GUILESS_MAIN(TestClientFileLimits)
#include "test_clientfilelimits.moc"
