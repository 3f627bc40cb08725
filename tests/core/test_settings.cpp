/*
 * Tests how ReadINI and WriteINI keep the program's settings in a CR LF text file under the test's
 * own home folder. init gives each test a fresh home and builds Folders for a fixed program
 * folder. A test then either lets ReadINI create the file or writes lines itself with
 * writeSettingsLines before reading. The file holds positional lines first: hourly rate, client
 * files folder, the RTF, PTF and PSF folders, word processor, magnification, recent-file count and
 * the recent paths. Named lines such as FadeInPages=1 and TreeWidth= follow. The cases pin how
 * short or damaged files fall back to defaults, which folders follow the running program, and how
 * names are encoded on the way back.
 */
#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "errorrecorder.h"
#include "files/textfile.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Fixed so the folders built from it are the same on every machine; the RTF, PTF and PSF folders
// below it are what the tests expect even after reading a file that names other folders.
const QString kProgramFolder = u"/opt/tolvane5/bin"_s;

// A settings file as another run (or another installation) left it.
bool writeSettingsLines(const Folders &folders, const QStringList &lines)
{
    // A fresh home has no settings folder yet, so it is made before the file is written inside it.
    QDir().mkpath(folders.settings);
    return WriteBytes(SettingsFilePath(folders), EncodeFileText(JoinLinesCrLf(lines)));
}

// Builds the eight positional lines: a rate of 150, a client files folder of /cases, folders of
// another installation under /other and WINWORD.EXE, then the recent paths. Magnification and
// count come from the caller, so each test can damage just one line.
QStringList typicalLines(
    const QString &magnification, const QString &count, const QStringList &recent = {})
{
    return QStringList {FormatScientific(150), u"/cases"_s, u"/other/RTF"_s, u"/other/PTF"_s,
               u"/other/PSF"_s, u"WINWORD.EXE"_s, magnification, count}
    + recent;
}

} // namespace

// init gives each slot a fresh home, and every _data slot feeds its rows to the slot of the same
// name.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void foldersUnderHome();
    void firstStartCreatesTheFile();
    void magnification_data();
    void magnification();
    void recentFiles_data();
    void recentFiles();
    void foldersOfAnotherInstallationAreIgnored();
    void roundTrip_data();
    void roundTrip();
    void fileWithFewLines();
    void damagedTreeWidth_data();
    void damagedTreeWidth();
    void unwritableSettingsFolder();

private:
    // Held by pointer so init can make a new home for every test and cleanup can drop it before
    // the next one.
    std::unique_ptr<ScopedHome> m_home;
    // Rebuilt by init for the program folder; ReadINI can change clientFiles in it, so tests that
    // read a file see the value from that file.
    Folders m_folders;
};

void TestSettings::init()
{
    m_home = std::make_unique<ScopedHome>();
    // A failure here fails the test that follows, since nothing below can work without a home.
    QVERIFY(m_home->isValid());
    m_folders = Folders::ForProgramFolder(kProgramFolder);
}

void TestSettings::cleanup()
{
    m_home.reset();
}

void TestSettings::foldersUnderHome()
{
    // Everything kept per user sits under Brackenfield/Tolvane5 in the home, while templates and
    // page data sit under the program folder, which itself gets a trailing slash.
    const QString base = m_home->path() + u"/Brackenfield/Tolvane5"_s;
    QCOMPARE(DefaultSettingsFolder(), base);
    QCOMPARE(m_folders.settings, base);
    QCOMPARE(m_folders.clientFiles, base + u"/Files"_s);
    QCOMPARE(m_folders.rtfWork, base + u"/Files/RTF"_s);
    QCOMPARE(m_folders.program, kProgramFolder + u"/"_s);
    QCOMPARE(m_folders.templates, kProgramFolder + u"/RTF"_s);
    QCOMPARE(m_folders.pageData, kProgramFolder + u"/DAT"_s);
    QCOMPARE(SettingsFilePath(m_folders), base + u"/tolvane5.ini"_s);
}

void TestSettings::firstStartCreatesTheFile()
{
    // The home starts empty, so ReadINI must make the whole folder chain as well as the file.
    QVERIFY(!QFileInfo::exists(m_home->path() + u"/Brackenfield"_s));
    Settings settings;
    ErrorRecorder recorder;
    ReadINI(settings, m_folders);
    QVERIFY(recorder.reports().isEmpty());
    QVERIFY(QFileInfo(m_folders.settings).isDir());

    // Numbers are written in a fixed scientific form with a leading blank: the rate as zero and
    // the magnification as one. The three folders point below the program folder, the count is 0
    // with no paths after it, and every line ends in CR LF, the last one too.
    const QByteArray expected = " 0.00000000000000E+0000\r\n" + m_folders.clientFiles.toUtf8()
        + "\r\n" + kProgramFolder.toUtf8() + "/RTF\r\n" + kProgramFolder.toUtf8() + "/PTF\r\n"
        + kProgramFolder.toUtf8()
        + "/PSF\r\n"
          "WINWORD.EXE\r\n"
          " 1.00000000000000E+0000\r\n"
          "0\r\n"
          "FadeInPages=1\r\n";
    const QByteArray written = ReadBytes(SettingsFilePath(m_folders));
    QCOMPARE(written, expected);
    // Nine lines: the eight positional ones and the single named setting.
    QCOMPARE(written.count("\r\n"), 9);

    // The start-up values are unchanged, and the next start reads them back.
    QCOMPARE(settings.defaultHourlyRate, 0.0);
    QCOMPARE(settings.windowMagnification, 1.0);
    Settings again;
    // Clearing the word processor first means reading WINWORD.EXE back proves it came from the
    // file.
    again.wordProcessorProgram.clear();
    // A fresh Folders is read into, so a matching clientFiles proves it came from the file written
    // above.
    Folders folders = Folders::ForProgramFolder(kProgramFolder);
    ReadINI(again, folders);
    QCOMPARE(again.wordProcessorProgram, u"WINWORD.EXE"_s);
    QCOMPARE(again.windowMagnification, 1.0);
    QCOMPARE(folders.clientFiles, m_folders.clientFiles);
    QVERIFY(again.recentFiles.isEmpty());
}

void TestSettings::magnification_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("magnification");
    // A value below 0.75, a negative one or one that is no number falls back to 1. 0.75 itself is
    // kept, so the bound is inclusive, and a number followed by other text is read up to the text.
    QTest::newRow("0.5 becomes 1") << FormatScientific(0.5) << 1.0;
    QTest::newRow("0.75 stays") << FormatScientific(0.75) << 0.75;
    QTest::newRow("just below 0.75") << FormatScientific(0.7499) << 1.0;
    QTest::newRow("0.85") << FormatScientific(0.85) << 0.85;
    QTest::newRow("1.5") << FormatScientific(1.5) << 1.5;
    QTest::newRow("negative") << FormatScientific(-2) << 1.0;
    QTest::newRow("not a number") << u"large"_s << 1.0;
    QTest::newRow("with more text") << u"0.9 times"_s << 0.9;
}

void TestSettings::magnification()
{
    QFETCH(QString, line);
    QFETCH(double, magnification);
    QVERIFY(writeSettingsLines(m_folders, typicalLines(line, u"0"_s)));
    Settings settings;
    ReadINI(settings, m_folders);
    QCOMPARE(settings.windowMagnification, magnification);
    // The rate line is checked too, so a bad magnification line must not disturb the lines before
    // it.
    QCOMPARE(settings.defaultHourlyRate, 150.0);
}

void TestSettings::recentFiles_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("recent");
    const QStringList two = {u"/cases/a.tl5"_s, u"/cases/b.tl5"_s};
    // The count decides how many lines after it are read. With 3 and two paths, the third entry is
    // an empty string from past the end of the file. A negative, non-numeric or overflowing count
    // gives no entries.
    QTest::newRow("three of two") << u"3"_s << two << (two + QStringList {QString()});
    QTest::newRow("two of two") << u"2"_s << two << two;
    QTest::newRow("one of two") << u"1"_s << two << two.mid(0, 1);
    QTest::newRow("none") << u"0"_s << two << QStringList();
    QTest::newRow("negative") << u"-5"_s << two << QStringList();
    QTest::newRow("not a number") << u"many"_s << two << QStringList();
    QTest::newRow("too long for a number") << u"99999999999999999999"_s << two << QStringList();
    // A damaged count does not run away: past the end of the file it stops at what the menu shows.
    QStringList nine = two;
    // The two paths and seven empty entries, nine in all, are what a count of 2147483647 gives.
    while (nine.size() < 9)
        nine.append(QString());
    QTest::newRow("huge") << u"2147483647"_s << two << nine;
}

void TestSettings::recentFiles()
{
    QFETCH(QString, count);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, recent);
    QVERIFY(writeSettingsLines(m_folders, typicalLines(FormatScientific(1), count, paths)));
    Settings settings;
    ReadINI(settings, m_folders);
    QCOMPARE(settings.recentFiles, recent);
}

void TestSettings::foldersOfAnotherInstallationAreIgnored()
{
    QVERIFY(writeSettingsLines(m_folders, typicalLines(FormatScientific(1), u"0"_s)));
    Settings settings;
    ReadINI(settings, m_folders);
    // The client files folder is taken from the file, but the RTF, PTF and PSF folders keep the
    // values built from the running program's folder, not the /other ones the file holds.
    QCOMPARE(m_folders.clientFiles, u"/cases"_s);
    QCOMPARE(m_folders.templates, kProgramFolder + u"/RTF"_s);
    QCOMPARE(m_folders.ptf, kProgramFolder + u"/PTF"_s);
    QCOMPARE(m_folders.pageScreens, kProgramFolder + u"/PSF"_s);

    // Written back, the lines follow the running program.
    QCOMPARE(WriteINI(settings, m_folders), QString());
    // Index 1 is the client files line, 2 the RTF folder and 4 the PSF folder.
    const QList<QByteArray> lines = SplitCrLf(ReadBytes(SettingsFilePath(m_folders)));
    QCOMPARE(lines.at(1), QByteArray("/cases"));
    QCOMPARE(lines.at(2), kProgramFolder.toUtf8() + "/RTF");
    QCOMPARE(lines.at(4), kProgramFolder.toUtf8() + "/PSF");
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byteOrderMark");
    // Names that fit in Windows-1252 are written without a byte order mark, while a name with
    // characters outside it makes the file start with one; either way the round trip must give
    // back the same text.
    QTest::newRow("Windows-1252") << u"Zoë Müller"_s << false;
    QTest::newRow("beyond Windows-1252") << u"Łukasz 王"_s << true;
}

void TestSettings::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(bool, byteOrderMark);
    Settings settings;
    settings.defaultHourlyRate = 175.5;
    settings.windowMagnification = 0.85;
    settings.wordProcessorProgram = u"soffice"_s;
    settings.fadeInPages = false;
    settings.treeWidth = 310;
    settings.figuresPanelShown = true;
    settings.previewPanelShown = true;
    // The second path starts with a blank, so reading must not trim recent-file lines.
    settings.recentFiles
        = {u"/cases/"_s + name + u".tl5"_s, u" blank at the front.tl5"_s, u"/cases/b.tl5"_s};
    m_folders.clientFiles = u"/cases/"_s + name;
    QDir().mkpath(m_folders.settings);
    QCOMPARE(WriteINI(settings, m_folders), QString());
    QCOMPARE(ReadBytes(SettingsFilePath(m_folders)).startsWith("\xEF\xBB\xBF"), byteOrderMark);

    Settings read;
    // Fresh Settings and Folders are read into, so every checked value comes from the file.
    Folders folders = Folders::ForProgramFolder(kProgramFolder);
    ReadINI(read, folders);
    QCOMPARE(read.defaultHourlyRate, 175.5);
    QCOMPARE(read.windowMagnification, 0.85);
    QCOMPARE(read.wordProcessorProgram, u"soffice"_s);
    QCOMPARE(read.recentFiles, settings.recentFiles);
    QVERIFY(!read.fadeInPages);
    QCOMPARE(read.treeWidth, 310);
    // reviewPanelShown was left at its default and must come back false.
    QVERIFY(!read.reviewPanelShown);
    QVERIFY(read.figuresPanelShown);
    QVERIFY(read.previewPanelShown);
    QCOMPARE(folders.clientFiles, m_folders.clientFiles);
}

void TestSettings::fileWithFewLines()
{
    // Only two lines: the rate line carries text after the number and is still read as 150, and
    // the missing lines cause no report.
    QVERIFY(writeSettingsLines(m_folders, {u"150 an hour"_s, u"/cases"_s}));
    Settings settings;
    ErrorRecorder recorder;
    ReadINI(settings, m_folders);
    QVERIFY(recorder.reports().isEmpty());
    QCOMPARE(settings.defaultHourlyRate, 150.0);
    QCOMPARE(m_folders.clientFiles, u"/cases"_s);
    // The absent word processor line comes back empty, the magnification as 1 and the recent list
    // empty.
    QCOMPARE(settings.wordProcessorProgram, QString());
    QCOMPARE(settings.windowMagnification, 1.0);
    QVERIFY(settings.recentFiles.isEmpty());
    // A file of an older program, without the named settings after the list, keeps their
    // defaults.
    QVERIFY(settings.fadeInPages);
    QCOMPARE(settings.treeWidth, 0);
    QVERIFY(!settings.reviewPanelShown);
    QVERIFY(!settings.figuresPanelShown);
    QVERIFY(!settings.previewPanelShown);
}

void TestSettings::damagedTreeWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    // Each row writes the eight positional lines, three of them empty folder lines, then one
    // TreeWidth line. A non-number, a negative value or 99999 all give 0, as a missing line does.
    QTest::newRow("kept") << u"TreeWidth=240"_s << 240;
    QTest::newRow("not a number") << u"TreeWidth=wide"_s << 0;
    QTest::newRow("negative") << u"TreeWidth=-5"_s << 0;
    QTest::newRow("past any screen") << u"TreeWidth=99999"_s << 0;
}

void TestSettings::damagedTreeWidth()
{
    QFETCH(QString, line);
    QFETCH(int, width);
    QVERIFY(writeSettingsLines(m_folders,
        {u"150"_s, u"/cases"_s, QString(), QString(), QString(), u"lowriter"_s, u"1"_s, u"0"_s,
            line}));
    Settings settings;
    ReadINI(settings, m_folders);
    QCOMPARE(settings.treeWidth, width);
}

void TestSettings::unwritableSettingsFolder()
{
    // The settings folder would have to sit below a plain file: it cannot be made.
    const QString plainFile = m_home->path() + u"/Brackenfield"_s;
    QVERIFY(WriteBytes(plainFile, "not a folder"));
    Settings settings;
    ErrorRecorder recorder;
    ReadINI(settings, m_folders);
    // ReadINI records no report and leaves the defaults. WriteINI returns a non-empty message, and
    // the plain file keeps its bytes.
    QVERIFY(recorder.reports().isEmpty());
    QCOMPARE(settings.windowMagnification, 1.0);
    QVERIFY(!WriteINI(settings, m_folders).isEmpty());
    QCOMPARE(ReadBytes(plainFile), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
