// The golden cases: realistic client files with the figures a lawyer works out by hand. Each is
// read into a fresh case and calculated once, as "tolvane5-cli answers" and "totals" do.

#include "answers/answerfields.h"
#include "answers/casedata.h"
#include "calc/calculate.h"
#include "clientfile/clientfile.h"
#include "convert/conversions.h"
#include "errorrecorder.h"
#include "messages/commandaborted.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Each subfolder here is one golden case holding case.tl5 and expected.txt. cases_data makes one
// test row per subfolder, and initTestCase demands at least three of them.
const QString kCases = QStringLiteral(TOLVANE5_TEST_DATA "/cases");

// One expected figure: "totals NAME VALUE" or "answer PAGE COPY INDEX TEXT". TEXT is the rest
// of the line; between double quotes when it has blanks at either end.
struct Expectation
{
    // This line's number in expected.txt counts blank and comment lines too, so failure messages
    // point at the right line of the file.
    int line = 0;
    // Either "totals" or "answer"; readExpected rejects any other first word.
    QString kind;
    // Set only for totals lines: the counter or total name as listTotals keys it.
    QString name;
    // Page, copy and index are set only for answer lines and address one text through Page(page,
    // copy).text(index).
    int page = 0;
    int copy = 0;
    int index = 0;
    // The expected figure, compared as an exact string with what the store or the program gives.
    QString text;
};

// Returns what follows the first fields blanks of line, so a text holding blanks survives the
// split on single blanks. For "answer 17 0 3 12.00" with fields 4, the blanks sit at 6, 9, 11 and
// 13 and the rest is "12.00".
QString restAfterFields(const QString &line, int fields)
{
    qsizetype at = 0;
    // The loop stops early once a blank is missing; at then stays -1 and the rest is empty.
    for (int i = 0; i < fields && at >= 0; ++i) {
        at = line.indexOf(u' ', at);
        if (at >= 0)
            ++at;
    }
    QString rest = at < 0 ? QString() : line.mid(at);
    // Only a pair of quotes at both ends is stripped, which keeps blanks at either end of the text
    // inside them; a lone quote character stays as it is.
    if (rest.size() >= 2 && rest.startsWith(u'"') && rest.endsWith(u'"'))
        rest = rest.mid(1, rest.size() - 2);
    return rest;
}

// The expectations of a case, or an empty list and a reason.
QList<Expectation> readExpected(const QString &path, QString &error)
{
    QFile file(path);
    // A failure sets error and returns an empty list; callers check error first, so an unreadable
    // file fails the case instead of passing with nothing to compare.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = u"%1 cannot be read"_s.arg(path);
        return {};
    }
    QList<Expectation> expected;
    int number = 0;
    // Splitting on line feeds leaves a trailing empty string when the file ends with one, which
    // the empty-line check below skips.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Fields split on single blanks, so a totals line needs exactly three fields and its value
        // can hold no blank. An answer line may have more, because its text is re-read from the
        // raw line.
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
            // Page, copy and index must all parse as integers; "answer x 0 3 ..." makes the whole
            // file invalid.
            ok = pageOk && copyOk && indexOk;
            item.text = restAfterFields(line, 4);
        } else {
            ok = false;
        }
        // One bad line rejects the whole file with its line number instead of being skipped, so a
        // typo in expected.txt can never shrink what is checked.
        if (!ok) {
            error = u"%1:%2 is not an expectation"_s.arg(path).arg(number);
            return {};
        }
        expected.append(item);
    }
    return expected;
}

// One run of the command-line program.
struct CliRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray errors;
    QStringList lines; // standard output, line by line
};

// Starts the built tolvane5-cli and waits up to 60 seconds. The output streams are read after the
// wait whether or not it finished, so callers check finished before trusting exitCode.
CliRun runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5-cli"), arguments);
    CliRun run;
    run.finished = process.waitForFinished(60000);
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError();
    // An empty standard output still splits into a list of one empty string, which
    // commandLineUsage compares against.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    return run;
}

// The counters and totals of a store as the command-line program lists them.
QMap<QString, QString> listTotals(const TAnswer &store)
{
    // Keys are the names in kCopyCounters and kTotalFields. Counters become plain integers and
    // totals go through Float2Dollar, so both compare as the text an expected.txt line holds.
    QMap<QString, QString> totals;
    for (const auto &[counter, name] : kCopyCounters)
        totals.insert(QString::fromUtf16(name), QString::number(store.counter(counter)));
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
    void calcWritesTheCalculatedCase();
    void messagesGoToStandardError();
    void commandLineUsage_data();
    void commandLineUsage();
};

void TestGoldenCases::initTestCase()
{
    // Fails with the searched path unless at least three case folders are found, so a wrong data
    // path cannot pass with no rows.
    QVERIFY2(
        QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >= 3, qPrintable(kCases));
}

void TestGoldenCases::cases_data()
{
    QTest::addColumn<QString>("folder");
    // One row per case folder, named after the folder, so a failure names the case.
    for (const QString &name : QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QTest::newRow(qPrintable(name)) << QDir(kCases).filePath(name);
}

void TestGoldenCases::cases()
{
    QFETCH(QString, folder);
    QString error;
    const QList<Expectation> expected = readExpected(folder + u"/expected.txt"_s, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An expected.txt holding only comments would compare nothing and pass, so at least one
    // expectation is required.
    QVERIFY(!expected.isEmpty());

    // Made before the file is opened so that any message raised while reading or calculating shows
    // in its codes, which must stay empty.
    ErrorRecorder recorder;
    CaseData theCase;
    const ClientFileOpenResult opened = OpenClientFile(folder + u"/case.tl5"_s, theCase.store());
    QVERIFY2(opened.read, qPrintable(opened.ioError));
    // A CommandAborted from the calculation becomes a test failure instead of escaping the slot.
    try {
        Calculate(theCase.store());
    } catch (const CommandAborted &) {
        QFAIL("the calculation was abandoned");
    }
    QCOMPARE(recorder.codes(), QList<int>());

    // Totals are listed once and looked up per line; a missing name is reported rather than
    // compared against an empty string.
    const QMap<QString, QString> totals = listTotals(theCase.store());
    QStringList wrong;
    // Every mismatch is collected before failing, so one run shows all wrong figures of a case,
    // each with its expected.txt line.
    for (const Expectation &item : expected) {
        QString actual;
        if (item.kind == u"totals"_s) {
            if (!totals.contains(item.name)) {
                wrong.append(u"line %1: no total %2"_s.arg(item.line).arg(item.name));
                continue;
            }
            actual = totals.value(item.name);
        } else {
            // Answer lines read the stored text directly, as the calculation left it.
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
    const QString caseFile = folder + u"/case.tl5"_s;
    QString error;
    const QList<Expectation> expected = readExpected(folder + u"/expected.txt"_s, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Each run must finish, exit with 0 and write nothing to standard error.
    const CliRun totals = runCli({u"totals"_s, caseFile});
    QVERIFY(totals.finished);
    QCOMPARE(totals.exitCode, 0);
    QCOMPARE(totals.errors, QByteArray());
    // Lists page 17, copy 0 of the same case; only expectations for that page copy are compared
    // with this output.
    const CliRun page = runCli({u"answers"_s, caseFile, u"17"_s, u"0"_s});
    QVERIFY(page.finished);
    QCOMPARE(page.exitCode, 0);
    QCOMPARE(page.errors, QByteArray());

    int compared = 0;
    for (const Expectation &item : expected) {
        if (item.kind == u"totals"_s) {
            // The whole NAME tab VALUE line is looked up anywhere in the output, so the order in
            // which totals are listed does not matter.
            QVERIFY2(totals.lines.contains(item.name + u'\t' + item.text), qPrintable(item.name));
            ++compared;
        } else if (item.page == 17 && item.copy == 0) {
            // index, override flag, text
            QVERIFY2(page.lines.value(item.index) == u"%1\t0\t%2"_s.arg(item.index).arg(item.text),
                qPrintable(page.lines.value(item.index)));
            ++compared;
        }
    }
    // Guards against a case whose expected.txt holds no totals and nothing for page 17 copy 0,
    // which would otherwise pass without comparing anything.
    QVERIFY(compared > 0);
}

void TestGoldenCases::calcWritesTheCalculatedCase()
{
    // The written file holds every figure of the case as it stands: read back without a
    // calculation, it gives the expected answers.
    const QString folder = kCases + u"/minor-settlement"_s;
    QString error;
    const QList<Expectation> expected = readExpected(folder + u"/expected.txt"_s, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The written file goes to a scratch folder that is removed when scratch goes out of scope.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString written = scratch.filePath(u"calculated.tl5"_s);

    const CliRun run = runCli({u"calc"_s, folder + u"/case.tl5"_s, written});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QByteArray());

    CaseData theCase;
    // Read back without Calculate, so every expected answer must already be in the written file.
    QVERIFY(OpenClientFile(written, theCase.store()).read);
    QStringList wrong;
    for (const Expectation &item : expected) {
        // Totals lines are skipped: only page answers are compared with the written file.
        if (item.kind != u"answer"_s)
            continue;
        const QString actual = theCase.store().Page(item.page, item.copy).text(item.index);
        if (actual != item.text)
            wrong.append(u"line %1: \"%2\""_s.arg(item.line).arg(actual));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
}

void TestGoldenCases::messagesGoToStandardError()
{
    // A typing slip in one suit expense: the totals are listed all the same, the row counting
    // as 0, and the message stands on stderr, once for the one category column of the row.
    CaseData theCase;
    QVERIFY(OpenClientFile(kCases + u"/wrongful-death-survival/case.tl5"_s, theCase.store()).read);
    WorksheetGrid &accounting = theCase.worksheets().ASchedList;
    // Checks the golden row first, so a change to the case data fails here rather than as a
    // puzzling total below.
    QCOMPARE(accounting.cell(AccountingColumn::Amount, 3), u"$4,200.00"_s);
    // The letter O in place of zero leaves an amount that the program reports instead of reading;
    // the totals below then count the row as 0.
    accounting.setCell(AccountingColumn::Amount, 3, u"$4,2OO.00"_s);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString slip = scratch.filePath(u"slip.tl5"_s);
    // An empty string from SaveClientFile means the save succeeded.
    QCOMPARE(SaveClientFile(slip, theCase.store()), QString());

    const CliRun run = runCli({u"totals"_s, slip});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Trimming drops the final line feed, so the split gives exactly one element per message line.
    const QList<QByteArray> messages = run.errors.trimmed().split('\n');
    QCOMPARE(messages.size(), 1);
    // The one message begins with its code and a tab.
    QVERIFY2(messages.first().startsWith("21202\t2120-Str2Float_2."), run.errors.constData());
    QVERIFY(run.lines.contains(u"TtlWDSuitExpenses\t2,642.17"_s));
    QVERIFY(run.lines.contains(u"NetWDProceeds\t252,902.10"_s));

    // A list that needs a hundredth copy: the store refuses it, the calculation stops there
    // and the command still writes the case.
    WorksheetGrid &kin = theCase.worksheets().KSchedList;
    // Rows are added until the kin worksheet has 1784. Each gets a unique name and an X in the
    // Form14_0Kin column, so every row counts for that list.
    while (kin.rowCount() < 1784) {
        kin.appendRow();
        kin.setCell(KinColumn::Name, kin.rowCount() - 1, u"Kin %1"_s.arg(kin.rowCount()));
        kin.setCell(KinColumn::Form14_0Kin, kin.rowCount() - 1, u"X"_s);
    }
    // The amount is put back so that the refused copy gives the only message, which the
    // single-line check on standard error depends on.
    accounting.setCell(AccountingColumn::Amount, 3, u"$4,200.00"_s);
    const QString tooLong = scratch.filePath(u"too-long.tl5"_s);
    QCOMPARE(SaveClientFile(tooLong, theCase.store()), QString());
    const QString written = scratch.filePath(u"written.tl5"_s);
    const CliRun refused = runCli({u"calc"_s, tooLong, written});
    QVERIFY(refused.finished);
    // The exit code is still 0 although the calculation stopped: the refusal is a message, not a
    // failure of the command.
    QCOMPARE(refused.exitCode, 0);
    QVERIFY2(refused.errors.startsWith("18012\t"), refused.errors.constData());
    QCOMPARE(refused.errors.count('\n'), 1);
    // calc writes the output file even after the store refused the copy.
    QVERIFY(QFileInfo::exists(written));
}

void TestGoldenCases::commandLineUsage_data()
{
    // Exit code 2 is expected for each malformed command line, and 1 when the named case file does
    // not exist.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString caseFile = kCases + u"/minor-settlement/case.tl5"_s;
    QTest::newRow("answers: page 40") << QStringList {u"answers"_s, caseFile, u"40"_s} << 2;
    QTest::newRow("answers: page -1") << QStringList {u"answers"_s, caseFile, u"-1"_s} << 2;
    QTest::newRow("answers: copy 100")
        << QStringList {u"answers"_s, caseFile, u"3"_s, u"100"_s} << 2;
    QTest::newRow("answers: page not a number")
        << QStringList {u"answers"_s, caseFile, u"three"_s} << 2;
    QTest::newRow("answers: no page") << QStringList {u"answers"_s, caseFile} << 2;
    QTest::newRow("totals: no case") << QStringList {u"totals"_s} << 2;
    QTest::newRow("calc: no output") << QStringList {u"calc"_s, caseFile} << 2;
    QTest::newRow("totals: missing case")
        << QStringList {u"totals"_s, kCases + u"/no-such-case.tl5"_s} << 1;
    QTest::newRow("answers: missing case")
        << QStringList {u"answers"_s, kCases + u"/no-such-case.tl5"_s, u"3"_s} << 1;
}

void TestGoldenCases::commandLineUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // Every row must finish, print a message on standard error and print nothing on standard
    // output.
    const CliRun run = runCli(arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.errors.isEmpty());
    // Nothing on standard output splits into a list holding one empty string.
    QCOMPARE(run.lines, QStringList {QString()});
}

QTEST_GUILESS_MAIN(TestGoldenCases)
#include "test_goldencases.moc"
