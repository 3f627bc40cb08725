// The main window's rules that need no screen: its size on a screen, the recent files list,
// client file names and the caption.

#include "window/clientfilename.h"
#include "window/mainwindowsizing.h"
#include "window/mnemonics.h"
#include "window/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each slot calls one rule function with plain values, so no window or screen is needed.
class TestShellRules : public QObject
{
    Q_OBJECT

private slots:
    void windowSizeForAScreen_data();
    void windowSizeForAScreen();
    void recentFiles();
    void clientFileExtension_data();
    void clientFileExtension();
    void caption();
    void fileDialogFolder_data();
    void fileDialogFolder();
    void mnemonics_data();
    void mnemonics();
};

void TestShellRules::windowSizeForAScreen_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("tree");
    // Below 960 the window is 800 wide and centred: a 640 screen gives left (640 - 800) / 2 = -80,
    // and 959 gives 79 once the half is dropped. The height is 444 of 480 and 555 of 600.
    QTest::newRow("640") << 640.0 << 480.0 << 800 << 444 << -80 << 0;
    QTest::newRow("800") << 800.0 << 600.0 << 800 << 555 << 0 << 0;
    QTest::newRow("959") << 959.0 << 600.0 << 800 << 555 << 79 << 0;
    // From 960 the tree takes the width past 800: 960 gives 160 and 1024 gives 224.
    QTest::newRow("960") << 960.0 << 600.0 << 960 << 555 << 0 << 160;
    QTest::newRow("1024") << 1024.0 << 768.0 << 1024 << 711 << 0 << 224;
    // Wider screens give a width a little below the screen, 1150 of 1152 and 1270 of 1280, still
    // centred, with the tree at width minus 800.
    QTest::newRow("1152") << 1152.0 << 864.0 << 1150 << 800 << 1 << 350;
    QTest::newRow("1176") << 1176.0 << 864.0 << 1170 << 800 << 3 << 370;
    QTest::newRow("1280 x 1024") << 1280.0 << 1024.0 << 1270 << 948 << 5 << 470;
    // The width stops at 1300 with a 500 tree, so a 1920 screen gives left (1920 - 1300) / 2 =
    // 310.
    QTest::newRow("1366") << 1366.0 << 768.0 << 1300 << 711 << 33 << 500;
    QTest::newRow("1920") << 1920.0 << 1080.0 << 1300 << 999 << 310 << 500;
    QTest::newRow("9999") << 9999.0 << 1080.0 << 1300 << 999 << 4349 << 500;
    // At 10000 the width goes back to 800 with no tree, left (10000 - 800) / 2 = 4600, while 9999
    // still gets 1300.
    QTest::newRow("10000") << 10000.0 << 1080.0 << 800 << 999 << 4600 << 0;
    // A width of 959.5 counts as 960, so the tree appears.
    QTest::newRow("rounded up to 960") << 959.5 << 600.0 << 960 << 555 << 0 << 160;
}

void TestShellRules::windowSizeForAScreen()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, left);
    QFETCH(int, tree);
    const MainWindowSize size = MainWindowSizeForScreen(screenWidth, screenHeight);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
    QCOMPARE(size.left, left);
    QCOMPARE(size.treeWidth, tree);
}

void TestShellRules::recentFiles()
{
    QStringList list {u"/cases/One.tl5"_s};
    // An empty path counts as already recent, and matching ignores letter case.
    QVERIFY(IsRecentFile(list, QString()));
    QVERIFY(IsRecentFile(list, u"/CASES/one.TL5"_s));
    QVERIFY(!IsRecentFile(list, u"/cases/two.tl5"_s));
    // PutOnTopOfRecentFiles returns false for a path already listed in any case and leaves the
    // list alone; a new path goes first.
    QVERIFY(!PutOnTopOfRecentFiles(list, u"/cases/ONE.tl5"_s));
    QVERIFY(PutOnTopOfRecentFiles(list, u"/cases/two.tl5"_s));
    QCOMPARE(list, (QStringList {u"/cases/two.tl5"_s, u"/cases/One.tl5"_s}));

    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(u"/c/%1.tl5"_s.arg(i));
    // Twelve entries are cut to the first nine, so /c/9.tl5 ends the list.
    LimitRecentFiles(twelve);
    QCOMPARE(twelve.size(), 9);
    QCOMPARE(twelve.last(), u"/c/9.tl5"_s);
    // Entry 0 is shown as 1, a blank and the path.
    QCOMPARE(RecentFileEntryText(0, u"/c/1.tl5"_s), u"1 /c/1.tl5"_s);
}

void TestShellRules::clientFileExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("replaced");
    // The path always ends in lower-case .tl5. The flag is set when a differently cased or other
    // extension was replaced, or when one was added.
    QTest::newRow("tl5") << u"/home/a/case.tl5"_s << u"/home/a/case.tl5"_s << false;
    QTest::newRow("capitals") << u"/home/a/case.TL5"_s << u"/home/a/case.tl5"_s << true;
    QTest::newRow("another extension") << u"/home/a/case.txt"_s << u"/home/a/case.tl5"_s << true;
    // A dot in a folder name is not taken for an extension, so .tl5 is added.
    QTest::newRow("dotted folder") << u"/home/a.b/case"_s << u"/home/a.b/case.tl5"_s << true;
    // A name that merely ends in tl5 is left as it is and not flagged.
    QTest::newRow("ending in tl5 without a dot")
        << u"/home/a/casetl5"_s << u"/home/a/casetl5"_s << false;
}

void TestShellRules::clientFileExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QFETCH(bool, replaced);
    const ClientFileName name = ForceClientFileExtension(chosen);
    QCOMPARE(name.path, path);
    QCOMPARE(name.extensionReplaced, replaced);
}

void TestShellRules::caption()
{
    // Without a file the caption ends after the colon and blank; with one it shows only the file
    // name.
    QCOMPARE(MainWindowCaption(QString()), u"Tolvane5 Demo: "_s);
    QCOMPARE(
        MainWindowCaption(u"/home/a/Files/whitcombe.tl5"_s), u"Tolvane5 Demo: whitcombe.tl5"_s);
}

void TestShellRules::fileDialogFolder_data()
{
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("avoided");
    QTest::addColumn<bool>("caseFolder"); // else the client file folder
    const QString here = QDir::currentPath();
    // The case's own folder is offered only when it exists, is not the avoided folder and is not
    // below /proc or /sys; every other row gets the client files folder.
    QTest::newRow("the case's folder") << here + u"/case.tl5"_s << QString() << true;
    QTest::newRow("untitled") << QString() << QString() << false;
    QTest::newRow("a folder that is gone") << here + u"/gone/case.tl5"_s << QString() << false;
    QTest::newRow("where a save just failed") << here + u"/case.tl5"_s << here << false;
    // Its special files would freeze a dialog that looks into them.
    QTest::newRow("the kernel's /proc") << u"/proc/case.tl5"_s << QString() << false;
    QTest::newRow("the kernel's /sys") << u"/sys/kernel/case.tl5"_s << QString() << false;
}

void TestShellRules::fileDialogFolder()
{
    QFETCH(QString, currentFile);
    QFETCH(QString, avoided);
    QFETCH(bool, caseFolder);
    const QString clientFiles = u"/client/files"_s;
    const QString expected
        = caseFolder ? QDir::cleanPath(QFileInfo(currentFile).absolutePath()) : clientFiles;
    QCOMPARE(FileDialogFolder(currentFile, clientFiles, avoided), expected);
}

void TestShellRules::mnemonics_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("marked");
    // Letters that start a word are preferred: Save gets S, Save As then A and Set Rate R.
    QTest::newRow("word starts first") << QStringList {u"Save"_s, u"Save As"_s, u"Set Rate"_s}
                                       << QStringList {u"&Save"_s, u"Save &As"_s, u"Set &Rate"_s};
    // A marker already in a text is kept and its letter counts as taken.
    QTest::newRow("kept, and gone round")
        << QStringList {u"E&xit"_s, u"Export"_s} << QStringList {u"E&xit"_s, u"&Export"_s};
    // A doubled ampersand is a literal one, not a marker, and keeps both characters.
    QTest::newRow("an ampersand stays one")
        << QStringList {u"R&&D"_s, u"Rates"_s} << QStringList {u"&R&&D"_s, u"R&ates"_s};
    QTest::newRow("a number") << QStringList {u"1 /cases/a.tl5"_s, u"2 /cases/b.tl5"_s}
                              << QStringList {u"&1 /cases/a.tl5"_s, u"&2 /cases/b.tl5"_s};
    // Taken in order, "ab" would take a and "a" nothing: matched, both get one.
    QTest::newRow("scarce letters")
        << QStringList {u"ab"_s, u"a"_s} << QStringList {u"a&b"_s, u"&a"_s};
    // Letters are taken regardless of case: after Ok takes O, ok gets k, and ? has no letter to
    // give. Likewise A is left unmarked once a has the only letter it could use.
    QTest::newRow("no letter left")
        << QStringList {u"Ok"_s, u"ok"_s, u"?"_s} << QStringList {u"&Ok"_s, u"o&k"_s, u"?"_s};
    QTest::newRow("none to give") << QStringList {u"a"_s, u"A"_s} << QStringList {u"&a"_s, u"A"_s};
}

void TestShellRules::mnemonics()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, marked);
    // The texts are marked in place, so a copy is kept to check that dropping the marker gives the
    // original back.
    const QStringList given = texts;
    QSet<QChar> taken;
    AssignMnemonicTexts(texts, taken);
    QCOMPARE(texts, marked);
    // Every letter that was marked must also have been recorded in taken.
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (const std::optional<QChar> letter = MnemonicOf(marked.at(i)))
            QVERIFY(taken.contains(*letter));
        // What the menu shows is the text as it was given.
        QCOMPARE(WithoutMnemonic(marked.at(i)), WithoutMnemonic(given.at(i)));
    }
}

QTEST_GUILESS_MAIN(TestShellRules)
#include "test_shellrules.moc"
