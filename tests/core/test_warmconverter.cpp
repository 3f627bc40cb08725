// The warm converters with LibreOffice: a long document converted in parts on both converters
// and joined in its order, a converter whose LibreOffice was killed started afresh, and no
// LibreOffice left running after the program ended or was killed while converting.

#include "documents/pdfconversion.h"
#include "pdf/converterpool.h"
#include "pdf/pdfjoin.h"
#include "pdftestsupport.h"

#include <QtTest>

#include <csignal>

#include <unistd.h>

using namespace Tolvane5;
using namespace Tolvane5::PdfTests;

using namespace Qt::StringLiterals;

class TestWarmConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void convertsALongDocumentInPartsInOrder();
    void startsAfreshAfterItsProcessIsKilled();
    void recycledPastItsBounds_data();
    void recycledPastItsBounds();
    void nothingIsLeftRunningAfterTheProgram_data();
    void nothingIsLeftRunningAfterTheProgram();

private:
    QTemporaryDir m_home;
};

void TestWarmConverter::initTestCase()
{
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
        QSKIP("LibreOffice is not installed");
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import uno"_s});
    if (!python.waitForFinished() || python.exitCode() != 0)
        QSKIP("python3-uno is not installed");
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(m_home.isValid());
    // The converters' profiles go under the settings folder in this home, not the user's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void TestWarmConverter::cleanup()
{
    ConverterPool::instance().stop();
    ConverterPool::instance().setRecycleBounds(
        WarmConverter::kMemoryBound, WarmConverter::kConversionBound);
}

void TestWarmConverter::convertsALongDocumentInPartsInOrder()
{
    const QString rtf = m_home.filePath(u"long.rtf"_s);
    const QString pdf = m_home.filePath(u"long.pdf"_s);
    constexpr int kPages = 40;
    QVERIFY(WriteFile(rtf, NumberedDocument(kPages)));
    QList<int> told;
    PdfOptions options;
    options.progress = [&told](int done, int total) { told.append(done * 100 + total); };
    QCOMPARE(ConvertRtfToPdf(rtf, pdf, options), QString());

    QCOMPARE(PdfPageCount(pdf), kPages);
    for (int page : {1, 12, 13, 14, 27, 28, 40})
        QCOMPARE(PageText(pdf, page), u"Sheet number %1 of the papers"_s.arg(page));
    // Three parts of at least twelve pages: progress from none to all, on both converters,
    // which stay running for the next conversion.
    QCOMPARE(told.constFirst(), 3);
    QCOMPARE(told.constLast(), 303);
    QVERIFY(ConverterPool::instance().converter(0).running());
    QVERIFY(ConverterPool::instance().converter(1).running());
}

void TestWarmConverter::startsAfreshAfterItsProcessIsKilled()
{
    const QString rtf = m_home.filePath(u"short.rtf"_s);
    const QString pdf = m_home.filePath(u"short.pdf"_s);
    QVERIFY(WriteFile(rtf, NumberedDocument(2)));
    QCOMPARE(ConvertRtfToPdf(rtf, pdf), QString());
    const WarmConverter &converter = ConverterPool::instance().converter(0);
    QVERIFY(converter.running());

    // LibreOffice itself dies (soffice.bin, the process that converts), its helper lives on.
    QStringList killed;
    const QStringList offices = ProcessesWith(u"soffice.bin"_s);
    for (const QString &office : offices) {
        const int pid = office.section(u':', 0, 0).toInt();
        if (getpgid(pid) == converter.processGroup() && ::kill(pid, SIGKILL) == 0)
            killed.append(office);
    }
    QCOMPARE(killed.size(), 1);
    QFile::remove(pdf);
    QCOMPARE(ConvertRtfToPdf(rtf, pdf), QString());
    QCOMPARE(PdfPageCount(pdf), 2);
    QCOMPARE(PageText(pdf, 2), u"Sheet number 2 of the papers"_s);
}

void TestWarmConverter::recycledPastItsBounds_data()
{
    QTest::addColumn<qint64>("memoryBound");
    QTest::addColumn<int>("conversionBound");
    QTest::addColumn<bool>("keptRunning");
    QTest::newRow("within the bounds")
        << WarmConverter::kMemoryBound << WarmConverter::kConversionBound << true;
    // Any LibreOffice holds more than a megabyte: its memory is read, and it is ended.
    QTest::newRow("past the memory bound") << qint64(1024 * 1024) << 1000 << false;
    QTest::newRow("past the number of conversions") << WarmConverter::kMemoryBound << 1 << false;
}

void TestWarmConverter::recycledPastItsBounds()
{
    QFETCH(qint64, memoryBound);
    QFETCH(int, conversionBound);
    QFETCH(bool, keptRunning);
    ConverterPool::instance().setRecycleBounds(memoryBound, conversionBound);
    const QString rtf = m_home.filePath(u"short.rtf"_s);
    const QString pdf = m_home.filePath(u"short.pdf"_s);
    QVERIFY(WriteFile(rtf, NumberedDocument(2)));
    QCOMPARE(ConvertRtfToPdf(rtf, pdf), QString());
    QCOMPARE(ConverterPool::instance().converter(0).running(), keptRunning);
    // A recycled converter is started afresh for the next document.
    QCOMPARE(ConvertRtfToPdf(rtf, pdf), QString());
    QCOMPARE(PdfPageCount(pdf), 2);
}

void TestWarmConverter::nothingIsLeftRunningAfterTheProgram_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ended") << false;
    QTest::newRow("killed while converting") << true;
}

void TestWarmConverter::nothingIsLeftRunningAfterTheProgram()
{
    QFETCH(bool, killed);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    cli.setProcessEnvironment(environment);
    cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cli.start(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5-cli"),
        {u"print"_s, QFINDTESTDATA("../../data/examples/wrongful-death.tl5"), u"--all"_s, u"-o"_s,
            home.filePath(u"papers.rtf"_s), u"--pdf"_s, home.filePath(u"papers.pdf"_s)});
    QVERIFY(cli.waitForStarted());
    if (killed) {
        // Killed once LibreOffice converts: its converters end with it.
        QTRY_VERIFY_WITH_TIMEOUT(
            !ProcessesWith(home.path() + u"/Brackenfield"_s).filter(u"soffice.bin"_s).isEmpty(),
            30'000);
        cli.kill();
    }
    QVERIFY(cli.waitForFinished(120'000));
    if (!killed) {
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(QFile::exists(home.filePath(u"papers.pdf"_s)));
    }
    QVERIFY2(NoneLeft(home.path()), qPrintable(ProcessesWith(home.path()).join(u'\n')));
}

QTEST_GUILESS_MAIN(TestWarmConverter)
#include "test_warmconverter.moc"
