// The golden cases: realistic client files with the figures a lawyer works out by hand. Each is
// read into a fresh case and calculated once, as "tolvane5-cli answers" and "totals" do.

#include "answers/answerfields.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "convert/conversions.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(TOLVANE5_TEST_DATA "/cases");

// One expected figure: "totals NAME VALUE" or "answer PAGE COPY INDEX TEXT". TEXT is the rest
// of the line; between double quotes when it has blanks at either end.
struct Expectation
{
    int line = 0;
    QString kind;
    QString name;
    int page = 0;
    int copy = 0;
    int index = 0;
    QString text;
};

QString restAfterFields(const QString &line, int fields)
{
    qsizetype at = 0;
    for (int i = 0; i < fields && at >= 0; ++i) {
        at = line.indexOf(u' ', at);
        if (at >= 0)
            ++at;
    }
    QString rest = at < 0 ? QString() : line.mid(at);
    if (rest.size() >= 2 && rest.startsWith(u'"') && rest.endsWith(u'"'))
        rest = rest.mid(1, rest.size() - 2);
    return rest;
}

// The expectations of a case, or an empty list and a reason.
QList<Expectation> readExpected(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = u"%1 cannot be read"_s.arg(path);
        return {};
    }
    QList<Expectation> expected;
    int number = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u' ');
        Expectation item;
        item.line = number;
        item.kind = fields.at(0);
        bool ok = true;
        if (item.kind == u"totals"_s && fields.size() == 3) {
            item.name = fields.at(1);
            item.text = fields.at(2);
        } else if (item.kind == u"answer"_s && fields.size() >= 4) {
            bool pageOk = false, copyOk = false, indexOk = false;
            item.page = fields.at(1).toInt(&pageOk);
            item.copy = fields.at(2).toInt(&copyOk);
            item.index = fields.at(3).toInt(&indexOk);
            ok = pageOk && copyOk && indexOk;
            item.text = restAfterFields(line, 4);
        } else {
            ok = false;
        }
        if (!ok) {
            error = u"%1:%2 is not an expectation"_s.arg(path).arg(number);
            return {};
        }
        expected.append(item);
    }
    return expected;
}

// The counters and totals of a store as the command-line program lists them.
QMap<QString, QString> listTotals(const TAnswer &store)
{
    QMap<QString, QString> totals;
    for (const NamedCounter &counter : kCounterFields)
        totals.insert(QString::fromUtf16(counter.name), QString::number(store.*counter.field));
    for (const NamedTotal &total : kTotalFields)
        totals.insert(QString::fromUtf16(total.name), Float2Dollar(store.*total.field));
    return totals;
}

} // namespace

class TestGoldenCases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cases_data();
    void cases();
    void commandLineProgramAgrees();
};

void TestGoldenCases::initTestCase()
{
    QVERIFY2(
        QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >= 3, qPrintable(kCases));
}

void TestGoldenCases::cases_data()
{
    QTest::addColumn<QString>("folder");
    for (const QString &name : QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(name)) << QDir(kCases).filePath(name);
}

void TestGoldenCases::cases()
{
    QFETCH(QString, folder);
    QString error;
    const QList<Expectation> expected = readExpected(folder + u"/expected.txt"_s, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!expected.isEmpty());

    ErrorRecorder recorder;
    CaseData theCase;
    const ClientFileOpenResult opened = OpenClientFile(folder + u"/case.tl5"_s, theCase.store());
    QVERIFY2(opened.read, qPrintable(opened.ioError));
    try {
        theCase.store().Calculate();
    } catch (const CommandAborted &) {
        QFAIL("the calculation was abandoned");
    }
    QCOMPARE(recorder.codes(), QList<int>());

    const QMap<QString, QString> totals = listTotals(theCase.store());
    QStringList wrong;
    for (const Expectation &item : expected) {
        QString actual;
        if (item.kind == u"totals"_s) {
            if (!totals.contains(item.name)) {
                wrong.append(u"line %1: no total %2"_s.arg(item.line).arg(item.name));
                continue;
            }
            actual = totals.value(item.name);
        } else {
            actual = theCase.store().Page(item.page, item.copy).text(item.index);
        }
        if (actual != item.text)
            wrong.append(
                u"line %1: \"%2\", expected \"%3\""_s.arg(item.line).arg(actual, item.text));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
}

void TestGoldenCases::commandLineProgramAgrees()
{
    // The program itself, on the wrongful-death case: its totals, and one page copy.
    const QString folder = kCases + u"/wrongful-death-survival"_s;
    QString error;
    const QList<Expectation> expected = readExpected(folder + u"/expected.txt"_s, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const auto run = [&folder](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5-cli"),
            QStringList {arguments.first(), folder + u"/case.tl5"_s} + arguments.mid(1));
        const bool finished = process.waitForFinished(60000);
        const QByteArray errors = process.readAllStandardError();
        return std::make_tuple(finished && process.exitCode() == 0, errors,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'));
    };

    const auto [totalsRan, totalsErrors, totalsLines] = run({u"totals"_s});
    QVERIFY(totalsRan);
    QCOMPARE(totalsErrors, QByteArray());
    const auto [pageRan, pageErrors, pageLines] = run({u"answers"_s, u"17"_s, u"0"_s});
    QVERIFY(pageRan);
    QCOMPARE(pageErrors, QByteArray());

    int compared = 0;
    for (const Expectation &item : expected) {
        if (item.kind == u"totals"_s) {
            QVERIFY2(totalsLines.contains(item.name + u'\t' + item.text), qPrintable(item.name));
            ++compared;
        } else if (item.page == 17 && item.copy == 0) {
            // index, override flag, text
            QVERIFY2(pageLines.value(item.index).section(u'\t', 2) == item.text,
                qPrintable(pageLines.value(item.index)));
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

QTEST_GUILESS_MAIN(TestGoldenCases)
#include "test_goldencases.moc"
