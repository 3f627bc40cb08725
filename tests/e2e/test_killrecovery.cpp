// The desktop program killed (SIGKILL) at random moments while a user works in a case, and
// started again: the unsaved changes come back from their recovery copy, and the case's file is
// whole, the old one or the new one when the kill came during a save. Each round runs the
// program (tolvane5-killdriver, the main window driven through its fields) with a home folder of
// its own, on a small case or on the stress case, whose save takes longest.
//
// The rounds take turns: the small case killed at a random moment, the stress case killed at a
// random moment, and the stress case killed a few milliseconds after a save of it began.
// Rounds: TOLVANE5_KILLS (6 unless set); TOLVANE5_KILLS=200 is the long run. The figures of
// the run are printed at its end.

#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "stresscase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

const QString kOriginalName = QStringLiteral("Edit 0");

// What the program said it did before it was killed.
struct DriverLog
{
    int lastEdit = 0; // the last "Edit N" typed
    int lastSaved = 0; // the last save that ended (0: the file as it was)
    int saving = -1; // a save that began and did not end
    int lastCopy = -1; // the last copy written after the last save
};

DriverLog parseLog(const QByteArray &output)
{
    DriverLog log;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2)
            continue;
        const int n = words.at(1).toInt();
        if (words.at(0) == "edit") {
            log.lastEdit = n;
        } else if (words.at(0) == "copy") {
            log.lastCopy = n;
        } else if (words.at(0) == "saving") {
            log.saving = n;
        } else if (words.at(0) == "saved") {
            log.lastSaved = n;
            log.saving = -1;
            log.lastCopy = -1; // a save removes the copy
        }
    }
    return log;
}

// The number N of "Edit N" in the name of a case.
int editIn(CaseData &theCase)
{
    const QString name = theCase.store().Page(0, 0).text(0);
    return name.startsWith(u"Edit "_s) ? name.mid(5).toInt() : -1;
}

bool sameWorksheets(CaseData &a, CaseData &b)
{
    for (const WorksheetKind kind :
        {WorksheetKind::Kin, WorksheetKind::Accounting, WorksheetKind::Time}) {
        if (!(a.worksheets().grid(kind) == b.worksheets().grid(kind)))
            return false;
    }
    return true;
}

// The temporary files of saves of client files in `folder`: there while a save writes.
qsizetype savesBeingWritten(const QString &folder)
{
    return QDir(folder).entryList({u"*.tl5.saving-*"_s}, QDir::Files).size();
}

// The program and the installed data lie beside the test, so that a copy of the folder runs as
// well, untouched by a build that replaces the programs meanwhile.
QString besideTheTest(const QString &name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

QProcessEnvironment driverEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    return environment;
}

} // namespace

class TestKillRecovery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedProgramLosesNothing_data();
    void killedProgramLosesNothing();
    void cleanupTestCase();

private:
    enum class Kill { AnyMoment, DuringASave };
    // One round: true when nothing was lost; `why` says what was.
    bool round(int number, bool stress, Kill kill, QString &why);

    QTemporaryDir m_cases;
    QString m_smallCase;
    QString m_stressCase;
    std::unique_ptr<CaseData> m_small;
    std::unique_ptr<CaseData> m_stress;
    int m_kills = 0;
    int m_lost = 0;
    int m_duringSave = 0;
    int m_duringTheWrite = 0;
    int m_duringACopy = 0;
    int m_recovered = 0;
    int m_everyKeyBack = 0;
};

void TestKillRecovery::initTestCase()
{
    QVERIFY(QFileInfo::exists(besideTheTest(u"tolvane5-killdriver"_s)));
    m_small = std::make_unique<CaseData>();
    QVERIFY(
        OpenClientFile(besideTheTest(u"examples/wrongful-death.tl5"_s), m_small->store()).whole());
    m_small->store().Page(0, 0).setText(0, kOriginalName);
    m_smallCase = m_cases.filePath(u"small.tl5"_s);
    QCOMPARE(SaveClientFile(m_smallCase, m_small->store()), QString());

    m_stress = std::make_unique<CaseData>();
    BuildStressCase(*m_stress);
    m_stress->store().Page(0, 0).setText(0, kOriginalName);
    m_stressCase = m_cases.filePath(u"stress.tl5"_s);
    QCOMPARE(SaveClientFile(m_stressCase, m_stress->store()), QString());
}

bool TestKillRecovery::round(int number, bool stress, Kill kill, QString &why)
{
    QTemporaryDir home;
    const QString caseFile = home.filePath(u"Case %1.tl5"_s.arg(number));
    if (!QFile::copy(stress ? m_stressCase : m_smallCase, caseFile)) {
        why = u"cannot copy the case"_s;
        return false;
    }
    CaseData &original = stress ? *m_stress : *m_small;

    QProcess driver;
    driver.setProcessEnvironment(driverEnvironment(home.path()));
    driver.start(
        besideTheTest(u"tolvane5-killdriver"_s), {u"edit"_s, caseFile, QString::number(number)});
    if (!driver.waitForReadyRead(30000) || !driver.readLine().startsWith("opened")) {
        why = u"the program did not open the case: "_s
            + QString::fromLocal8Bit(driver.readAllStandardError());
        return false;
    }
    QByteArray output;
    if (kill == Kill::AnyMoment) {
        // From the first keys on: typing, writing a copy, saving.
        QTest::qWait(QRandomGenerator::global()->bounded(100, 2500));
    } else {
        while (!output.contains("\nsaving ") && driver.waitForReadyRead(20000))
            output += driver.readAllStandardOutput();
        // Within the save: as soon as its file is being written, or at a random moment of it.
        const QDeadlineTimer deadline(QRandomGenerator::global()->bounded(0, 60));
        while (!deadline.hasExpired() && savesBeingWritten(home.path()) == 0)
            QThread::usleep(100);
    }
    driver.kill();
    driver.waitForFinished();
    output += driver.readAllStandardOutput();
    const DriverLog log = parseLog(output);
    if (log.saving >= 0)
        ++m_duringSave;
    // The save's temporary file left beside the case: the kill caught the write itself.
    if (savesBeingWritten(home.path()) > 0)
        ++m_duringTheWrite;
    if (savesBeingWritten(home.filePath(u"Brackenfield/Tolvane5/Recovery"_s)) > 0)
        ++m_duringACopy;

    // The file: whole, as it was before the last save that began, or after it.
    CaseData file;
    if (!OpenClientFile(caseFile, file.store()).whole()) {
        why = u"the case's file is not whole"_s;
        return false;
    }
    const int inFile = editIn(file);
    if (inFile != log.lastSaved && inFile != log.saving) {
        why = u"the file holds Edit %1, saved %2, saving %3"_s.arg(inFile)
                  .arg(log.lastSaved)
                  .arg(log.saving);
        return false;
    }
    if (!sameWorksheets(file, original)) {
        why = u"the file's worksheets changed"_s;
        return false;
    }

    // Started again: what it offers is recovered.
    const QString out = home.filePath(u"recovered.tl5"_s);
    QProcess again;
    again.setProcessEnvironment(driverEnvironment(home.path()));
    again.start(besideTheTest(u"tolvane5-killdriver"_s), {u"recover"_s, out});
    if (!again.waitForFinished(60000) || again.exitCode() != 0) {
        why = u"the program did not start again: "_s
            + QString::fromLocal8Bit(again.readAllStandardError());
        return false;
    }
    const QByteArray said = again.readAllStandardOutput();
    const int questions = int(said.count("\nquestion ") + (said.startsWith("question ") ? 1 : 0));
    if (said.contains("failure ")) {
        why = u"the copy could not be recovered: "_s + QString::fromLocal8Bit(said);
        return false;
    }
    CaseData back;
    if (!OpenClientFile(out, back.store()).whole()) {
        why = u"the case after the start cannot be read"_s;
        return false;
    }
    // What the user has back: the recovered case when one was offered, else the file.
    const int result = questions > 0 ? editIn(back) : inFile;
    const int durable = std::max(log.lastSaved, log.lastCopy);
    if (questions > 1 || result < durable || result > log.lastEdit) {
        why = u"%1 offers; back Edit %2, saved %3, last copy %4, last typed %5"_s.arg(questions)
                  .arg(result)
                  .arg(log.lastSaved)
                  .arg(log.lastCopy)
                  .arg(log.lastEdit);
        return false;
    }
    if (questions > 0 && !sameWorksheets(back, original)) {
        why = u"the recovered worksheets differ"_s;
        return false;
    }
    if (questions > 0)
        ++m_recovered;
    if (result == log.lastEdit)
        ++m_everyKeyBack;
    return true;
}

void TestKillRecovery::killedProgramLosesNothing_data()
{
    QTest::addColumn<bool>("stress");
    QTest::addColumn<bool>("duringASave");
    const int kills = qEnvironmentVariableIsSet("TOLVANE5_KILLS")
        ? qEnvironmentVariableIntValue("TOLVANE5_KILLS")
        : 6;
    for (int number = 1; number <= kills; ++number) {
        const bool stress = number % 3 != 1;
        const bool duringASave = number % 3 == 0;
        QTest::addRow("%d: %s case, %s", number, stress ? "stress" : "small",
            duringASave ? "during a save" : "at any moment")
            << stress << duringASave;
    }
}

void TestKillRecovery::killedProgramLosesNothing()
{
    QFETCH(bool, stress);
    QFETCH(bool, duringASave);
    ++m_kills;
    QString why;
    const bool survived
        = round(m_kills, stress, duringASave ? Kill::DuringASave : Kill::AnyMoment, why);
    if (!survived)
        ++m_lost;
    QVERIFY2(survived, qPrintable(why));
}

void TestKillRecovery::cleanupTestCase()
{
    qInfo("%d kills, %d survived with nothing lost: %d came during a save of the case (%d "
          "while its file was being written), %d while a recovery copy was being written; after "
          "%d the unsaved changes were offered and recovered; after %d every key typed came "
          "back, after the others all but the keys typed in the last moments before the kill",
        m_kills, m_kills - m_lost, m_duringSave, m_duringTheWrite, m_duringACopy, m_recovered,
        m_everyKeyBack);
}

QTEST_GUILESS_MAIN(TestKillRecovery)
#include "test_killrecovery.moc"
