// Converting RTF to PDF without LibreOffice's help: a printed document split into parts of
// whole pages, and the limits of every conversion against a fake LibreOffice that never
// answers: stopped in time with a message, stopped by Cancel, the PDF file of before kept, and
// no process left behind.

#include "documents/pdfconversion.h"
#include "pdf/converterpool.h"
#include "pdf/pdfjoin.h"
#include "pdf/rtfchunks.h"
#include "pdftestsupport.h"

#include <QtTest>

#include <thread>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

using namespace Tolvane5::PdfTests;

class TestPdfConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void splitsAtThePagesOfTheOuterGroup_data();
    void splitsAtThePagesOfTheOuterGroup();
    void aLibreOfficeThatNeverAnswersIsStopped_data();
    void aLibreOfficeThatNeverAnswersIsStopped();
    void missingLibreOfficeIsSaid();

private:
    void useFakeSoffice();

    QTemporaryDir m_home;
    QByteArray m_path = qgetenv("PATH");
    QString m_fakeBin;
};

void TestPdfConversion::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The converters' profiles go under the settings folder in this home, not the user's.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    m_fakeBin = m_home.filePath(u"fakebin"_s);
    QVERIFY(QDir().mkpath(m_fakeBin));
    // A LibreOffice that starts and then never answers nor ends, nor lets itself be stopped
    // gently; like LibreOffice's launcher it starts a second process, which must end too.
    const QString fake = m_fakeBin + u"/soffice"_s;
    QVERIFY(WriteFile(fake,
        "#!/bin/sh\n"
        "[ \"$1\" = --worker ] || \"$0\" --worker &\n"
        "trap '' TERM INT HUP\n"
        "while :; do sleep 1; done\n"));
    QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestPdfConversion::cleanup()
{
    ConverterPool::instance().stop();
    qputenv("PATH", m_path);
}

void TestPdfConversion::useFakeSoffice()
{
    qputenv("PATH", QFile::encodeName(m_fakeBin) + ':' + m_path);
}

void TestPdfConversion::splitsAtThePagesOfTheOuterGroup_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("maxParts");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("pagesOfParts");

    QTest::newRow("pages in equal parts")
        << NumberedDocument(12) << 3 << 12 << QList<int> {4, 4, 4};
    QTest::newRow("never more parts than pages")
        << NumberedDocument(3) << 8 << 3 << QList<int> {1, 1, 1};
    QTest::newRow("one page") << NumberedDocument(1) << 8 << 1 << QList<int> {1};
    // A page break inside a group, escaped text that looks like one, and escaped braces do not
    // split a page.
    QTest::newRow("breaks that are no page joins")
        << Document({"\\v0 {\\b one\\page inner} \\{ \\\\page \\}", "two"}) << 8 << 2
        << QList<int> {1, 1};
    // Without the body marker the document is not one the program printed: it stays whole.
    QTest::newRow("not printed by the program")
        << QByteArray("{\\rtf1 one\\page two\\page three}") << 8 << 1 << QList<int> {0};
}

void TestPdfConversion::splitsAtThePagesOfTheOuterGroup()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, maxParts);
    QFETCH(int, pages);
    QFETCH(QList<int>, pagesOfParts);

    const RtfChunks chunks = SplitRtfAtPages(rtf, maxParts, 1);
    QCOMPARE(chunks.pages, pages);
    QCOMPARE(chunks.parts.size(), pagesOfParts.size());
    if (pagesOfParts == QList<int> {0}) {
        QCOMPARE(chunks.parts.constFirst(), rtf);
        return;
    }
    QByteArray bodies;
    for (qsizetype i = 0; i < chunks.parts.size(); ++i) {
        const QByteArray &part = chunks.parts.at(i);
        QVERIFY(part.startsWith(kHeader));
        QVERIFY(part.endsWith("}\r\n"));
        // Each part is a document of its own: the printed pages' bodies, in their order.
        const RtfChunks again = SplitRtfAtPages(part, 100, 1);
        QCOMPARE(again.pages, pagesOfParts.at(i));
        bodies
            += part.mid(kHeader.size()).chopped(3) + (i + 1 < chunks.parts.size() ? "\\page " : "");
    }
    QCOMPARE(kHeader + bodies + "}\r\n", rtf);
}

void TestPdfConversion::aLibreOfficeThatNeverAnswersIsStopped_data()
{
    QTest::addColumn<bool>("warm");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("warm, timed out") << true << false;
    QTest::newRow("one-shot, timed out") << false << false;
    QTest::newRow("warm, cancelled") << true << true;
    QTest::newRow("one-shot, cancelled") << false << true;
}

void TestPdfConversion::aLibreOfficeThatNeverAnswersIsStopped()
{
    QFETCH(bool, warm);
    QFETCH(bool, cancel);
    useFakeSoffice();
    if (!warm)
        ConverterPool::instance().setUnavailable(u"the test converts once"_s);
    const QString rtf = m_home.filePath(u"papers.rtf"_s);
    const QString pdf = m_home.filePath(u"papers.pdf"_s);
    QVERIFY(WriteFile(rtf, NumberedDocument(30)));
    QVERIFY(WriteFile(pdf, "the PDF file of yesterday"));

    std::atomic_bool cancelled {false};
    PdfOptions options;
    options.cancelled = &cancelled;
    options.timeoutMs = cancel ? 60'000 : 1'500;
    std::thread canceller;
    if (cancel)
        canceller = std::thread([&cancelled] {
            QThread::msleep(700);
            cancelled = true;
        });
    QElapsedTimer elapsed;
    elapsed.start();
    const QString failure = ConvertRtfToPdf(rtf, pdf, options);
    if (canceller.joinable())
        canceller.join();

    QVERIFY2(elapsed.elapsed() < 15'000, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY2(failure.contains(cancel ? u"cancelled"_s : u"did not finish the conversion in time"_s),
        qPrintable(failure));
    // The PDF file of before is left as it was.
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the PDF file of yesterday"));
    QVERIFY2(NoneLeft(m_fakeBin), qPrintable(ProcessesWith(m_fakeBin).join(u'\n')));
}

void TestPdfConversion::missingLibreOfficeIsSaid()
{
    qputenv("PATH", QFile::encodeName(m_home.filePath(u"empty"_s)));
    const QString rtf = m_home.filePath(u"papers.rtf"_s);
    QVERIFY(WriteFile(rtf, NumberedDocument(2)));
    QCOMPARE(ConvertRtfToPdf(rtf, m_home.filePath(u"missing.pdf"_s)),
        u"LibreOffice Writer is not installed; it converts the document to PDF."_s);
    QVERIFY(!QFile::exists(m_home.filePath(u"missing.pdf"_s)));
}

QTEST_GUILESS_MAIN(TestPdfConversion)
#include "test_pdfconversion.moc"
