// The client file the program is started with: opened as a recent entry is, or the default
// case stays when it cannot be read.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/casedata.h"
#include "clientfile/clientfile.h"
#include "settings/settings.h"
#include "shell/mainmenus.h"
#include "window/mnemonics.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace { } // namespace

// Tests opening the case the program was started with, using OpenClientFileAtStart on a fresh
// window whose recent-files list holds one entry. A readable case must be opened as a recent entry
// is, going to the top of that list and the first menu entry. An unreadable path, whether missing
// or holding another program's file, must report its error codes and leave the installation's
// default case on screen with the recent list unchanged.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheCaseAsReopenWould();
    void unreadableFileLeavesTheDefaultCase_data();
    void unreadableFileLeavesTheDefaultCase();

private:
    TfrmMain &window() { return *m_window; }

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestCommandLine::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    // One existing entry shows whether opening puts the new file first or leaves the list alone.
    window().settings().recentFiles = {u"/cases/older.tl5"_s};
    window().RebuildRecentMenu();
}

void TestCommandLine::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestCommandLine::opensTheCaseAsReopenWould()
{
    // A copy of an example case that ships with the program, so the test never changes the
    // original.
    const QString example = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    window().OpenClientFileAtStart(example);
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
    QCOMPARE(window().currentFileName(), example);
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: wrongful-death.tl5"_s);
    // The opened file goes first, and the older entry moves down.
    QCOMPARE(window().settings().recentFiles, (QStringList {example, u"/cases/older.tl5"_s}));
    // The menu entry is numbered from 1; WithoutMnemonic takes away the access-key markers before
    // comparing.
    QCOMPARE(WithoutMnemonic(window().menus().recentFileEntries().constFirst()->text()),
        u"1 "_s + example);
    QVERIFY(!window().isModified());
    QCOMPARE(window().pages().currentPage(), 0);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"Harold J. Whitcombe"_s);
    // Calculated: the waivers of the kin marked for them are counted.
    QVERIFY(window().store().NoOfForm14_1() > 0);
}

void TestCommandLine::unreadableFileLeavesTheDefaultCase_data()
{
    // An empty value writes no file, so the path does not exist.
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("another program's file") << QByteArray("Another program\r\n5.11\r\n");
}

void TestCommandLine::unreadableFileLeavesTheDefaultCase()
{
    QFETCH(QByteArray, content);
    CaseData defaultCase;
    defaultCase.store().Page(0, 0).setText(0, u"From the default case"_s);
    // default.tl5 in the client-files folder is what the window falls back to; an empty string
    // from SaveClientFile means it was written.
    QCOMPARE(SaveClientFile(
                 m_installation->folders.clientFiles + u"/default.tl5"_s, defaultCase.store()),
        QString());
    const QString path = m_installation->path(u"case.tl5"_s);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    window().OpenClientFileAtStart(path);
    // Both rows expect these same two codes in this order, whether the file is missing or foreign.
    QCOMPARE(m_dialogs->reportedCodes, (QList<int> {33010, 11544}));
    QCOMPARE(window().currentFileName(), QString());
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: "_s);
    // A file that could not be read is not added to the recent list.
    QCOMPARE(window().settings().recentFiles, QStringList {u"/cases/older.tl5"_s});
    QVERIFY(!window().isModified());
    QCOMPARE(window().pages().currentPage(), 0);
    QCOMPARE(window().store().Page(0, 0).text(0), u"From the default case"_s);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"From the default case"_s);
}

QTEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
