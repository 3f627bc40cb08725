// A settings file written by hand or damaged on disk, and settings that cannot be written as
// they stand: the program starts with sane values, and the file it writes keeps one item a line.

#include "convert/numberformat.h"
#include "convert/textcodec.h"
#include "files/textfile.h"
#include "namedpipe.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

const QString kProgramFolder = u"/opt/tolvane5/bin"_s;

QString settingsText(const QString &magnification)
{
    return JoinLinesCrLf({FormatScientific(150), u"/cases"_s, u"/other/RTF"_s, u"/other/PTF"_s,
        u"/other/PSF"_s, u"WINWORD.EXE"_s, magnification, u"1"_s, u"/cases/a.tl5"_s});
}

} // namespace

class TestHostileSettings : public QObject
{
    Q_OBJECT

private slots:
    void magnificationStaysSane_data();
    void magnificationStaysSane();
    void lineBreaksCannotShiftLines();
    void settingsFileThatIsNoFile();
};

void TestHostileSettings::magnificationStaysSane_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("magnification");
    QTest::newRow("enormous") << u" 9.99999999999999E+0307"_s << 4.0;
    QTest::newRow("just above 4") << FormatScientific(4.01) << 4.0;
    QTest::newRow("4 stays") << FormatScientific(4) << 4.0;
    QTest::newRow("3.5 stays") << FormatScientific(3.5) << 3.5;
    QTest::newRow("beyond a double") << u"1e400"_s << 1.0;
    QTest::newRow("infinity") << u"inf"_s << 1.0;
    QTest::newRow("not a number") << u"nan"_s << 1.0;
    QTest::newRow("below 0.75") << FormatScientific(0.1) << 1.0;
}

void TestHostileSettings::magnificationStaysSane()
{
    QFETCH(QString, line);
    QFETCH(double, magnification);
    Settings settings;
    Folders folders = Folders::ForProgramFolder(kProgramFolder);
    ParseSettingsFile(settingsText(line), settings, folders);
    QCOMPARE(settings.windowMagnification, magnification);
    // The lines around it are read where they stand.
    QCOMPARE(settings.defaultHourlyRate, 150.0);
    QCOMPARE(settings.recentFiles, QStringList {u"/cases/a.tl5"_s});
}

void TestHostileSettings::lineBreaksCannotShiftLines()
{
    ScopedHome home;
    QVERIFY(home.isValid());
    Folders folders = Folders::ForProgramFolder(kProgramFolder);
    const QString defaultClientFiles = folders.clientFiles;
    // Linux allows line breaks in file and folder names.
    folders.clientFiles = u"/cases/first\nsecond"_s;
    Settings settings;
    settings.defaultHourlyRate = 150;
    settings.wordProcessorProgram = u"lowriter\r\n--norestore"_s;
    settings.windowMagnification = 0.85;
    settings.recentFiles
        = {u"/cases/a.tl5"_s, u"/cases/new\nline.tl5"_s, u"/cases/b\r.tl5"_s, u"/cases/c.tl5"_s};
    QVERIFY(QDir().mkpath(folders.settings));
    QCOMPARE(WriteINI(settings, folders), QString());

    // Eight lines, one line per recent file that could be kept and the named settings after
    // them; none of them split.
    const QList<QByteArray> lines = SplitCrLf(ReadBytes(SettingsFilePath(folders)));
    QCOMPARE(lines.size(), 8 + 2 + 1 + 1);
    QVERIFY(lines.constLast().isEmpty());
    for (const QByteArray &line : lines) {
        QVERIFY(!line.contains('\r'));
        QVERIFY(!line.contains('\n'));
    }

    Settings read;
    Folders readFolders = Folders::ForProgramFolder(kProgramFolder);
    ReadINI(read, readFolders);
    QCOMPARE(read.defaultHourlyRate, 150.0);
    QCOMPARE(read.windowMagnification, 0.85);
    QCOMPARE(read.wordProcessorProgram, u"WINWORD.EXE"_s);
    QCOMPARE(readFolders.clientFiles, defaultClientFiles);
    QCOMPARE(read.recentFiles, (QStringList {u"/cases/a.tl5"_s, u"/cases/c.tl5"_s}));
}

void TestHostileSettings::settingsFileThatIsNoFile()
{
    // A named pipe in the place of the settings file is not waited on, nor is a folder read: the
    // reason comes back and the settings keep their values.
    ScopedHome home;
    QVERIFY(home.isValid());
    Folders folders = Folders::ForProgramFolder(kProgramFolder);
    QVERIFY(QDir().mkpath(folders.settings));
    const ScopedNamedPipe pipe(u"tolvane5.ini"_s);
    QVERIFY(pipe.isValid());
    QVERIFY(QFile::link(pipe.path(), SettingsFilePath(folders)));
    Settings settings;
    settings.defaultHourlyRate = 175;
    QString reason = ReadINI(settings, folders);
    QVERIFY2(reason.contains(u"not a regular file"_s), qPrintable(reason));
    QCOMPARE(settings.defaultHourlyRate, 175.0);

    QVERIFY(QFile::remove(SettingsFilePath(folders)));
    QVERIFY(QDir().mkpath(SettingsFilePath(folders)));
    reason = ReadINI(settings, folders);
    QVERIFY2(reason.contains(u"it is a folder"_s), qPrintable(reason));
    QCOMPARE(settings.defaultHourlyRate, 175.0);
}

QTEST_GUILESS_MAIN(TestHostileSettings)
#include "test_hostilesettings.moc"
