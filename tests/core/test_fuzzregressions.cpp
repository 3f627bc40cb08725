// Every input the fuzzers ever found a fault with, replayed through the same checks in the
// normal build: tests/data/fuzz/<target>/ holds them, one file each, and the damaged client
// files of tests/data/broken/ go through the client file check too.

#include "answers/casedata.h"
#include "fuzzchecks.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

const QString kFuzzData = QStringLiteral(TOLVANE5_TEST_DATA "/fuzz/");

void addInputs(const QString &folder, const QStringList &filters = {})
{
    QTest::addColumn<QString>("path");
    const QDir dir(folder);
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
    qsizetype added = 0;
    for (const QString &name : names) {
        if (!name.endsWith(u".md")) {
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
            ++added;
        }
    }
    // A table without rows would still run the test once, without data.
    if (added == 0)
        QTest::newRow("no finding kept") << QString();
}

// The bytes of an input, or a skip when its target has no finding kept.
#define FETCH_INPUT(bytes)                                                                         \
    QFETCH(QString, path);                                                                         \
    if (path.isEmpty())                                                                            \
        QSKIP("no finding of this target is kept");                                                \
    const QByteArray bytes = ReadBytes(path)

} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void clientFile_data();
    void clientFile();
    void brokenClientFile_data();
    void brokenClientFile();
    void settingsFile_data();
    void settingsFile();
    void pageDataFile_data();
    void pageDataFile();
    void mergePage_data();
    void mergePage();
};

void TestFuzzRegressions::clientFile_data()
{
    addInputs(kFuzzData + u"clientfile"_s);
}

void TestFuzzRegressions::clientFile()
{
    FETCH_INPUT(bytes);
    CaseData first;
    CaseData second;
    QCOMPARE(CheckClientFileInput(bytes, first.store(), second.store()), QString());
}

void TestFuzzRegressions::brokenClientFile_data()
{
    addInputs(QStringLiteral(TOLVANE5_TEST_DATA "/broken"), {u"*.tl5"_s});
}

void TestFuzzRegressions::brokenClientFile()
{
    clientFile();
}

void TestFuzzRegressions::settingsFile_data()
{
    addInputs(kFuzzData + u"settings"_s);
}

void TestFuzzRegressions::settingsFile()
{
    FETCH_INPUT(bytes);
    QCOMPARE(CheckSettingsInput(bytes), QString());
}

void TestFuzzRegressions::pageDataFile_data()
{
    addInputs(kFuzzData + u"pagedata"_s);
}

void TestFuzzRegressions::pageDataFile()
{
    FETCH_INPUT(bytes);
    QCOMPARE(CheckPageDataInput(bytes), QString());
}

void TestFuzzRegressions::mergePage_data()
{
    addInputs(kFuzzData + u"mergepage"_s);
}

void TestFuzzRegressions::mergePage()
{
    FETCH_INPUT(bytes);
    CaseData theCase;
    QCOMPARE(CheckMergeInput(bytes, theCase.store()), QString());
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
