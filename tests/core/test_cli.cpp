/*
 * Runs the built tolvane5-cli program as a child process with HOME pointed at a temporary folder,
 * then checks its exit code, its standard error and the files it leaves. run starts the program
 * and collects its output. Exit code 0 means success, 2 a usage error, and 1 a file that cannot be
 * read, written, accepted or read whole. The expected file bytes come from WriteClientFile on a
 * CaseData store in this process, so the program and the library must write identical bytes. Every
 * test writes into the one m_folder.
 */
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "namedpipe.h"
#include "richcase.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// exitCode stays -1 when the program did not finish normally in time, so such a run fails any
// check against 0, 1 or 2.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newWritesAnEmptyCase();
    void resaveGivesTheSameBytes_data();
    void resaveGivesTheSameBytes();
    void usageErrors_data();
    void usageErrors();
    void filesThatCannotBeRead_data();
    void filesThatCannotBeRead();
    void outputThatCannotBeWritten();
    void refusedClientFiles_data();
    void refusedClientFiles();
    void casesNotReadWhole_data();
    void casesNotReadWhole();
    void namedPipeIsNotWaitedOn();

private:
    CliRun run(const QStringList &arguments);
    // All tests share m_folder, so files from earlier runs remain. That is why some tests remove
    // their output first.
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    QTemporaryDir m_home;
};

// Stops the whole run early if either temporary folder could not be made, or if the program is
// missing from TOLVANE5_BIN_DIR or cannot be run.
void TestCli::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_home.isValid());
    QVERIFY(QFileInfo(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5-cli")).isExecutable());
}

CliRun TestCli::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, m_home.path()); // the program must not need the real home
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVANE5_BIN_DIR "/tolvane5-cli"), arguments);
    CliRun result;
    // The program has 60 seconds. A timeout or a crash returns a CliRun with -1 and empty output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestCli::newWritesAnEmptyCase()
{
    const CliRun result = run({u"new"_s, path(u"new.tl5"_s)});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    const QByteArray bytes = ReadBytes(path(u"new.tl5"_s));
    // A new case file holds 8,203 CRLF line ends and opens with the product line and the version
    // line. It must also equal what the library writes for an empty case.
    QCOMPARE(bytes.count("\r\n"), 8203);
    QVERIFY(bytes.startsWith("Tolvane5 Demo\r\n 5.11000000000000E+0000\r\n"));
    QVERIFY(bytes == WriteClientFile(CaseData().store()));
}

// Three inputs: an empty case, a full case, and a full case whose names use only Windows-1252
// characters.
void TestCli::resaveGivesTheSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new case") << WriteClientFile(CaseData().store());
    CaseData rich;
    BuildRichCase(rich.store());
    QTest::newRow("rich case") << WriteClientFile(rich.store());
    CaseData western;
    BuildRichCase(western.store(), RichCaseNames::Windows1252Only);
    QTest::newRow("rich case, Windows-1252") << WriteClientFile(western.store());
}

void TestCli::resaveGivesTheSameBytes()
{
    QFETCH(QByteArray, bytes);
    // The input name has a non-ASCII letter, so the program must open paths like it.
    const QString in = path(u"in Zoë.tl5"_s);
    const QString out = path(u"out.tl5"_s);
    // Removes any output left by an earlier row, so a stale file cannot pass the byte check.
    QFile::remove(out);
    QVERIFY(WriteBytes(in, bytes));
    const CliRun result = run({u"resave"_s, in, out});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QVERIFY(ReadBytes(out) == bytes);
}

void TestCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown command") << QStringList {u"open"_s, path(u"a.tl5"_s)};
    QTest::newRow("print without its options") << QStringList {u"print"_s, path(u"a.tl5"_s)};
    QTest::newRow("new without a file") << QStringList {u"new"_s};
    QTest::newRow("new with two files")
        << QStringList {u"new"_s, path(u"a.tl5"_s), path(u"b.tl5"_s)};
    QTest::newRow("resave with one file") << QStringList {u"resave"_s, path(u"a.tl5"_s)};
    // Commands are matched case-sensitively, so "NEW" is a usage error.
    QTest::newRow("command in capitals") << QStringList {u"NEW"_s, path(u"a.tl5"_s)};
}

void TestCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.startsWith("Usage: tolvane5-cli"), result.err.constData());
    QVERIFY(result.err.contains("new OUT.tl5"));
    QVERIFY(result.err.contains("resave IN.tl5 OUT.tl5"));
    // A usage error must create neither file named in the arguments.
    QVERIFY(!QFileInfo::exists(path(u"a.tl5"_s)));
    QVERIFY(!QFileInfo::exists(path(u"b.tl5"_s)));
}

void TestCli::filesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("in");
    QTest::newRow("missing") << path(u"missing.tl5"_s);
    QTest::newRow("a folder") << m_folder.path();
}

// A missing file and a folder both give exit code 1 and a single line naming the path with "Cannot
// read", and no output is made.
void TestCli::filesThatCannotBeRead()
{
    QFETCH(QString, in);
    const QString out = path(u"never.tl5"_s);
    const CliRun result = run({u"resave"_s, in, out});
    QCOMPARE(result.exitCode, 1);
    const QString message = QString::fromUtf8(result.err);
    QVERIFY2(message.contains(in) && message.contains(u"Cannot read"_s), qPrintable(message));
    QCOMPARE(message.count(u'\n'), 1);
    QVERIFY(!QFileInfo::exists(out));
}

void TestCli::outputThatCannotBeWritten()
{
    // The parent folder does not exist, so "new" cannot create the file. Resaving onto an existing
    // folder fails the same way.
    const QString out = path(u"no such folder/out.tl5"_s);
    const CliRun created = run({u"new"_s, out});
    QCOMPARE(created.exitCode, 1);
    QVERIFY2(QString::fromUtf8(created.err).contains(out), created.err.constData());
    QVERIFY(QString::fromUtf8(created.err).contains(u"Cannot write"_s));

    const QString in = path(u"readable.tl5"_s);
    QVERIFY(WriteBytes(in, WriteClientFile(CaseData().store())));
    const CliRun resaved = run({u"resave"_s, in, m_folder.path()});
    QCOMPARE(resaved.exitCode, 1);
    QVERIFY2(resaved.err.contains("Cannot write"), resaved.err.constData());
}

void TestCli::refusedClientFiles_data()
{
    // lineIndex counts lines of a new case file from 0. That line is replaced by line, and report
    // is how standard error must begin.
    QTest::addColumn<int>("lineIndex");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("report");
    const QByteArray head
        = "33010\t3301-An error occurred when Tolvane attempted to open the client file. \n";
    QTest::newRow("line 1 wrong") << 0 << QByteArray("Tolvane5 Demo ") << head;
    QTest::newRow("line 1 empty") << 0 << QByteArray() << head;
    QTest::newRow("version 6") << 1 << QByteArray(" 6.00000000000000E+0000")
                               << QByteArray("33020\t3302-An error occurred when Tolvane checked "
                                             "the version number. \n");
    QTest::newRow("page count 100") << 6 << QByteArray("100") << head;
}

void TestCli::refusedClientFiles()
{
    QFETCH(int, lineIndex);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, report);
    // Splitting on CRLF and joining again rebuilds the file with just the one line changed.
    QList<QByteArray> lines = SplitCrLf(WriteClientFile(CaseData().store()));
    lines[lineIndex] = line;
    const QString in = path(u"refused.tl5"_s);
    const QString out = path(u"refused-out.tl5"_s);
    QVERIFY(WriteBytes(in, lines.join("\r\n")));

    const CliRun result = run({u"resave"_s, in, out});
    QCOMPARE(result.exitCode, 1);
    // The reported line first, then what the program could not do.
    QVERIFY2(result.err.startsWith(report), result.err.constData());
    // After the report comes a message naming the input path.
    const QString rest = QString::fromUtf8(result.err.mid(report.size()));
    QVERIFY2(rest.contains(in), qPrintable(rest));
    QVERIFY(!QFileInfo::exists(out));
}

void TestCli::casesNotReadWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("reason");
    // The first 8,919 bytes of the wrongful-death example: without the worksheets the case
    // would calculate to a settlement of $0.00.
    const QByteArray cut
        = ReadBytes(QStringLiteral(TOLVANE5_TEST_DATA "/broken/wrongful-death-cut.tl5"));
    const QByteArray incomplete = "33030\t3303-The client file is incomplete";
    const QString missing = u" is incomplete; missing: page 18, copy 0 from answer 117 of 126 on"_s;
    // In casesNotReadWhole, the input path is inserted after the command name and OUT becomes the
    // output path. For example, {print, --all, -o, OUT} becomes {print, in, --all, -o, out}.
    const QStringList commands[] = {{u"resave"_s, u"OUT"_s}, {u"calc"_s, u"OUT"_s}, {u"totals"_s},
        {u"answers"_s, u"1"_s}, {u"print"_s, u"--all"_s, u"-o"_s, u"OUT"_s}};
    for (const QStringList &command : commands)
        QTest::newRow(qPrintable(u"cut off, "_s + command.first()))
            << cut << command << incomplete << missing;

    QList<QByteArray> lines = SplitCrLf(WriteClientFile(CaseData().store()));
    lines[48] = QByteArray(300, 'n'); // the name in the caption, longer than a paper prints
    QTest::newRow("over-long name, calc")
        << lines.join("\r\n") << QStringList {u"calc"_s, u"OUT"_s}
        << QByteArray("33040\t3304-The client file holds more than any court paper prints")
        << u" holds more than a court paper prints; cut: 1 text"_s;
}

void TestCli::casesNotReadWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, command);
    QFETCH(QByteArray, report);
    QFETCH(QString, reason);
    const QString in = path(u"not whole Zoë.tl5"_s);
    const QString out = path(u"not-whole-out"_s);
    QFile::remove(out);
    QVERIFY(WriteBytes(in, bytes));
    // Index 1 is just after the command name, where every command takes its input file.
    command.insert(1, in);
    command.replaceInStrings(u"OUT"_s, out);

    // The report, then what the program could not do; nothing is printed or written.
    const CliRun result = run(command);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(report), result.err.constData());
    // The reason must follow the input path directly, for example "… Zoë.tl5 is incomplete;
    // missing: …".
    QVERIFY2(QString::fromUtf8(result.err).contains(in + reason), result.err.constData());
    // Commands such as totals and answers must print nothing to standard output when the case was
    // not read whole.
    QCOMPARE(result.out, QByteArray());
    QVERIFY(!QFileInfo::exists(out));
}

// A named pipe given to totals must be refused at once as "not a regular file" with exit code 1.
// If the program waited on the pipe, run would time out and report -1.
void TestCli::namedPipeIsNotWaitedOn()
{
    const ScopedNamedPipe pipe(u"case.tl5"_s);
    QVERIFY(pipe.isValid());
    const CliRun result = run({u"totals"_s, pipe.path()});
    QCOMPARE(result.exitCode, 1);
    const QString message = QString::fromUtf8(result.err);
    QVERIFY2(message.contains(pipe.path()) && message.contains(u"not a regular file"_s),
        qPrintable(message));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
