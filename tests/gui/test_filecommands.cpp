// New, Open, Save, Save As and Reopen, with the save question answered through the seam.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "clientfile/clientfile.h"
#include "common/nameonlyiconprovider.h"
#include "shell/filecommands.h"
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

// Registers SaveChoice as a Qt metatype so that newAsksToSaveChanges_data can use it as a QTest
// data column and QFETCH can read it back.
Q_DECLARE_METATYPE(SaveChoice)

class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each test function gets a fresh installation, fake dialogs and main window. They are built
    // in that order because the window is shown with the installation's folders and a reference to
    // the fakes.
    void init();
    void cleanup();

    void newAsksToSaveChanges_data();
    void newAsksToSaveChanges();
    void openCancelledAtTheQuestionShowsNoDialog();
    void openReadsTheCaseAndPutsItOnTopOfTheRecentFiles();
    void openOfAnotherProgramsFileGivesTheDefaultCase();
    void fileCutOffOpensUntitledAndChanged_data();
    void fileCutOffOpensUntitledAndChanged();
    void saveAsForcesTheExtension();
    void saveAsCancelledKeepsTheCaseUntitledAndChanged();
    void savingAnUntitledCaseRunsSaveAs();
    void saveThatCannotWriteKeepsTheCaseChanged();
    void reopenMovesTheEntryToTheTop();
    void reopenOfAMissingFile_data();
    void reopenOfAMissingFile();
    void saveAsThatFailsKeepsTheCaseAsItWas();
    void fileDialogsNeverReadAFileToNameIt();
    void newWithoutADefaultCaseFile();
    void editSaveAndReopenRoundTrip();

private:
    TfrmMain &window() { return *m_window; }
    FileCommands &files() { return m_window->fileCommands(); }
    QString casePath(const QString &name) const { return m_installation->path(name); }
    void typeName(const QString &name);
    void writeCase(const QString &path, const QString &name);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestFileCommands::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

// Fails the test if any dialog came up with no answer queued for it, which the fakes collect in
// unexpected. The window is then destroyed before the fakes and the folders it was given.
void TestFileCommands::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

// Enters text into edtName as keystrokes, so the edit takes the same path as typing and the case
// becomes modified, which several tests check. Selecting everything first makes the keys replace
// any text already in the field.
void TestFileCommands::typeName(const QString &name)
{
    auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

// Builds a case in its own CaseData, leaving the window's case untouched, and writes it with the
// name as the first text of page 0. An empty result from SaveClientFile means the write succeeded.
void TestFileCommands::writeCase(const QString &path, const QString &name)
{
    CaseData other;
    other.store().Page(0, 0).setText(0, name);
    QVERIFY(SaveClientFile(path, other.store()).isEmpty());
}

// Each row gives the answer to the save question, whether open.tl5 exists afterwards, and what
// edtName shows. Cancel keeps the typed text. No discards it. Yes writes the file first and then
// starts a blank case.
void TestFileCommands::newAsksToSaveChanges_data()
{
    QTest::addColumn<SaveChoice>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("nameAfter");
    QTest::newRow("cancel") << SaveChoice::Cancel << false << u"Changed"_s;
    QTest::newRow("no") << SaveChoice::No << false << QString();
    QTest::newRow("yes") << SaveChoice::Yes << true << QString();
}

void TestFileCommands::newAsksToSaveChanges()
{
    QFETCH(SaveChoice, answer);
    QFETCH(bool, saved);
    QFETCH(QString, nameAfter);
    // The file is only named, never created here, so its existence afterwards shows whether the
    // Yes answer really saved.
    const QString path = casePath(u"open.tl5"_s);
    window().setCurrentFileName(path);
    typeName(u"Changed"_s);
    // Exactly one answer is queued. The QCOMPARE on questions then proves that New asks once and
    // only once.
    m_dialogs->saveChoices.enqueue(answer);
    files().New();
    QCOMPARE(m_dialogs->questions, QStringList {u"Do You Want To Save Your Changes"_s});
    QCOMPARE(QFileInfo::exists(path), saved);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), nameAfter);
    // Only Cancel leaves the changed case open under its old name; both other answers end with an
    // untitled, unmodified case.
    QCOMPARE(window().isModified(), answer == SaveChoice::Cancel);
    QCOMPARE(window().currentFileName(), answer == SaveChoice::Cancel ? path : QString());
}

// Cancel at the save question has to end Open before any file dialog is requested.
void TestFileCommands::openCancelledAtTheQuestionShowsNoDialog()
{
    typeName(u"Changed"_s);
    m_dialogs->saveChoices.enqueue(SaveChoice::Cancel);
    files().Open();
    QVERIFY(m_dialogs->fileDialogs.isEmpty());
    QVERIFY(window().isModified());
    QCOMPARE(window().store().Page(0, 0).text(0), QString()); // not stored by the question
}

void TestFileCommands::openReadsTheCaseAndPutsItOnTopOfTheRecentFiles()
{
    // A real case file is written first so that Open has something readable to load.
    const QString path = casePath(u"whitcombe.tl5"_s);
    writeCase(path, u"Harold Whitcombe"_s);
    // One older entry is seeded so the test can show the opened file going in front of it rather
    // than replacing it.
    window().settings().recentFiles = {casePath(u"older.tl5"_s)};
    m_dialogs->filesToOpen.enqueue(path);
    files().Open();
    // The first request records how the open dialog was set up: its title, filter pattern,
    // starting folder (the client files folder with a trailing slash) and default suffix.
    const FileDialogRequest &request = m_dialogs->fileDialogs.first();
    QCOMPARE(request.title, u"Open File Dialog"_s);
    QCOMPARE(request.fileName, u"*.tl5"_s);
    QCOMPARE(request.folder, m_installation->folders.clientFiles + u"/"_s);
    QCOMPARE(request.defaultSuffix, u"tl5"_s);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"Harold Whitcombe"_s);
    QCOMPARE(window().currentFileName(), path);
    // The title carries only the file name, not the full path.
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: whitcombe.tl5"_s);
    QCOMPARE(window().settings().recentFiles, (QStringList {path, casePath(u"older.tl5"_s)}));
    // Once the mnemonic marker is stripped, the menu entry reads as its position "1 " followed by
    // the full path.
    QCOMPARE(WithoutMnemonic(window().menus().recentFileEntries().first()->text()), u"1 "_s + path);
    QVERIFY(!window().isModified());
}

void TestFileCommands::openOfAnotherProgramsFileGivesTheDefaultCase()
{
    const QString path = casePath(u"other.tl5"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two text lines that are not a Tolvane5 case, so reading the file reports code 33010.
    file.write("Another Program\r\n5.11\r\n");
    file.close();
    typeName(u"Before"_s);
    // Clearing the modified flag means Open asks no save question; none is queued, and an unasked
    // question would be caught by cleanup.
    window().setModified(false);
    m_dialogs->filesToOpen.enqueue(path);
    files().Open();
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {33010});
    // After the failed read the window holds an untitled default case on page 0, and the file
    // never enters the recent list.
    QCOMPARE(window().currentFileName(), QString());
    QCOMPARE(window().pages().currentPage(), 0);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), QString());
    QVERIFY(window().settings().recentFiles.isEmpty());
}

// The same cut-off file is read once through Open and once through Reopen of recent entry 0.
void TestFileCommands::fileCutOffOpensUntitledAndChanged_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("Open") << false;
    QTest::newRow("Reopen") << true;
}

void TestFileCommands::fileCutOffOpensUntitledAndChanged()
{
    QFETCH(bool, reopen);
    // The first part of the wrongful-death example: its counts announce more than it holds.
    const QString path = casePath(u"cut.tl5"_s);
    // Works on a copy in the test installation, so the shared test data is never written to.
    QVERIFY(QFile::copy(QStringLiteral(TOLVANE5_TEST_DATA "/broken/wrongful-death-cut.tl5"), path));
    if (reopen) {
        window().settings().recentFiles = {path};
        // The menu is rebuilt from the assigned list so that entry 0 exists before Reopen(0).
        window().RebuildRecentMenu();
        files().Reopen(0);
    } else {
        m_dialogs->filesToOpen.enqueue(path);
        files().Open();
    }
    // One report with code 33030, and its detail names the file that was cut off.
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {33030});
    QVERIFY(m_dialogs->reports.last().detail.contains(u"cut.tl5"_s));
    // What was read is there to look at, but a Save can never write it over the original.
    QVERIFY(!window().store().Page(0, 0).text(0).isEmpty());
    QCOMPARE(window().currentFileName(), QString());
    QVERIFY(window().isModified());
    // An empty path stands for cancelling the Save As dialog. The case is untitled, so Save runs
    // Save As and returns false.
    m_dialogs->filesToSave.enqueue(QString());
    QVERIFY(!files().Save());
    QCOMPARE(m_dialogs->fileDialogs.last().title, u"File|Save As Dialog"_s);
}

void TestFileCommands::saveAsForcesTheExtension()
{
    // The upper-case extension is given, and the file is written as case.tl5 along with one report
    // of code 11010.
    m_dialogs->filesToSave.enqueue(casePath(u"case.TL5"_s));
    QVERIFY(files().SaveAs());
    QCOMPARE(m_dialogs->fileDialogs.first().title, u"File|Save As Dialog"_s);
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {11010});
    QVERIFY(QFileInfo::exists(casePath(u"case.tl5"_s)));
    QCOMPARE(window().currentFileName(), casePath(u"case.tl5"_s));

    // Forcing the extension never overwrites another case without asking.
    m_dialogs->filesToSave.enqueue(casePath(u"case.txt"_s));
    m_dialogs->yesNoAnswers.enqueue(false);
    QVERIFY(!files().SaveAs());
    QCOMPARE(window().currentFileName(), casePath(u"case.tl5"_s));
}

// Save on an untitled case opens Save As. Cancelling it leaves the case untitled and still
// changed.
void TestFileCommands::saveAsCancelledKeepsTheCaseUntitledAndChanged()
{
    typeName(u"Changed"_s);
    m_dialogs->filesToSave.enqueue(QString());
    files().Save();
    QCOMPARE(window().currentFileName(), QString());
    QVERIFY(window().isModified());
    // Closing asks the save question. Yes leads to Save As, which is cancelled again, so the close
    // is refused.
    m_dialogs->saveChoices.enqueue(SaveChoice::Yes);
    m_dialogs->filesToSave.enqueue(QString());
    QVERIFY(!window().close()); // a case that was not saved keeps the window open
}

// The menu action is triggered instead of calling FileCommands directly, so the Save entry's
// connection is tested as well.
void TestFileCommands::savingAnUntitledCaseRunsSaveAs()
{
    typeName(u"Emily Dunbar"_s);
    const QString path = casePath(u"dunbar.tl5"_s);
    m_dialogs->filesToSave.enqueue(path);
    window().menus().action(u"mnuSave"_s)->trigger();
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(window().settings().recentFiles.first(), path);
    QVERIFY(!window().isModified());
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
    // Reads the written file back into a separate store to show the typed name was really saved.
    CaseData saved;
    QVERIFY(OpenClientFile(path, saved.store()).read);
    QCOMPARE(saved.store().Page(0, 0).text(0), u"Emily Dunbar"_s);
}

void TestFileCommands::saveThatCannotWriteKeepsTheCaseChanged()
{
    // The folder does not exist, so the write fails. One failure is shown and the case stays
    // modified.
    window().setCurrentFileName(casePath(u"no such folder/case.tl5"_s));
    typeName(u"Changed"_s);
    QVERIFY(!files().Save());
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY(window().isModified());
}

// Three readable cases are listed in order first, second, third. Triggering the entry at index 2
// moves third to the top and keeps the rest in order, giving third, first, second.
void TestFileCommands::reopenMovesTheEntryToTheTop()
{
    QStringList paths;
    for (const QString &name : {u"first.tl5"_s, u"second.tl5"_s, u"third.tl5"_s}) {
        paths.append(casePath(name));
        writeCase(paths.last(), name);
    }
    window().settings().recentFiles = paths;
    window().RebuildRecentMenu();
    window().menus().recentFileEntries().at(2)->trigger();
    QCOMPARE(
        window().settings().recentFiles, (QStringList {paths.at(2), paths.at(0), paths.at(1)}));
    QCOMPARE(WithoutMnemonic(window().menus().recentFileEntries().first()->text()),
        u"1 "_s + paths.at(2));
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"third.tl5"_s);
    QCOMPARE(window().currentFileName(), paths.at(2));
    QVERIFY(!window().isModified());
}

// The yes/no answer to the question about the missing file decides whether its recent entry is
// removed.
void TestFileCommands::reopenOfAMissingFile_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("the entry is removed") << true;
    QTest::newRow("the entry is kept") << false;
}

void TestFileCommands::reopenOfAMissingFile()
{
    QFETCH(bool, remove);
    typeName(u"The case on screen"_s);
    const QString other = casePath(u"other.tl5"_s);
    // gone.tl5 is never written, so Reopen(1) finds it missing.
    const QString missing = casePath(u"gone.tl5"_s);
    window().settings().recentFiles = {other, missing};
    window().RebuildRecentMenu();
    m_dialogs->yesNoAnswers.enqueue(remove);
    files().Reopen(1);
    // Said in words, not by a reader's error code, and the case on screen stays.
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
    QVERIFY(m_dialogs->questions.last().contains(missing));
    QVERIFY(m_dialogs->questions.last().contains(u"no longer there"_s));
    QCOMPARE(window().settings().recentFiles,
        remove ? QStringList {other} : (QStringList {other, missing}));
    QCOMPARE(window().menus().recentFileEntries().size(), remove ? 2 : 3); // with the separator
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"The case on screen"_s);
}

// A first Save As gives the case a name. A change then makes it modified again before the failing
// Save As.
void TestFileCommands::saveAsThatFailsKeepsTheCaseAsItWas()
{
    const QString saved = casePath(u"saved.tl5"_s);
    m_dialogs->filesToSave.enqueue(saved);
    QVERIFY(files().SaveAs());
    typeName(u"Changed after the save"_s);

    const QString unwritable = casePath(u"no such folder/case.tl5"_s);
    m_dialogs->filesToSave.enqueue(unwritable);
    // The failed Save As leaves the name, title, modified flag and recent list exactly as they
    // were before it, and creates no file.
    QVERIFY(!files().SaveAs());
    QCOMPARE(m_dialogs->failures.size(), 1);
    QCOMPARE(window().currentFileName(), saved);
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: saved.tl5"_s);
    QVERIFY(window().isModified());
    QCOMPARE(window().settings().recentFiles, QStringList {saved});
    QVERIFY(!QFileInfo::exists(unwritable));

    // Ctrl+S writes the case's own file, not the path that failed.
    QVERIFY(files().Save());
    CaseData reread;
    QVERIFY(OpenClientFile(saved, reread.store()).read);
    QCOMPARE(reread.store().Page(0, 0).text(0), u"Changed after the save"_s);

    // The next dialog opens in the case's folder, never where the save failed.
    m_dialogs->filesToSave.enqueue(QString());
    files().SaveAs();
    // Canonical paths are compared so that a trailing slash or a different spelling of the same
    // folder does not count as a difference.
    QCOMPARE(QDir(m_dialogs->fileDialogs.last().folder).canonicalPath(),
        QFileInfo(saved).canonicalPath());
}

// Removing default.tl5 leaves New nothing to load. It reports 33010 and then 11340, in that order,
// and still ends with an empty untitled case on page 0.
void TestFileCommands::newWithoutADefaultCaseFile()
{
    QVERIFY(QFile::remove(m_installation->folders.clientFiles + u"/default.tl5"_s));
    window().setCurrentFileName(casePath(u"mine.tl5"_s));
    files().New();
    QCOMPARE(m_dialogs->reportedCodes, (QList<int> {33010, 11340}));
    QCOMPARE(window().store().Page(0, 0).text(0), QString());
    QCOMPARE(window().currentFileName(), QString());
    QCOMPARE(window().pages().currentPage(), 0);
}

void TestFileCommands::editSaveAndReopenRoundTrip()
{
    // The name and county are typed on the first page. Save As puts round.tl5 at the top of the
    // recent list, which is why Reopen(0) loads it after New has cleared the screen.
    typeName(u"Harold J. Whitcombe"_s);
    auto *county = PageControl<QLineEdit>(window(), u"edtCounty"_s);
    county->setFocus();
    QTest::keyClicks(county, u"Franklin"_s);
    const QString path = casePath(u"round.tl5"_s);
    m_dialogs->filesToSave.enqueue(path);
    QVERIFY(files().SaveAs());
    files().New();
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), QString());
    files().Reopen(0);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtName"_s)->text(), u"Harold J. Whitcombe"_s);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtCounty"_s)->text(), u"Franklin"_s);
    QCOMPARE(window().windowTitle(), u"Tolvane5 Demo: round.tl5"_s);
    // The calculation saw the reopened case: form 14.0's caption names the county.
    QCOMPARE(window().store().Page(1, 0).text(0), u"FRANKLIN"_s);
}

void TestFileCommands::fileDialogsNeverReadAFileToNameIt()
{
    // A file without a suffix whose content says PDF: a provider that looked inside would call
    // it a PDF document, and would block on a special file such as /proc/kmsg.
    const QString path = casePath(u"scan"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();
    // The provider is reached through instance(). Its type() answers File, Folder or Special file
    // without opening the file; /dev/null is a device node, so its answer is Special file.
    const NameOnlyIconProvider &provider = NameOnlyIconProvider::instance();
    QCOMPARE(provider.type(QFileInfo(path)), u"File"_s);
    QCOMPARE(provider.type(QFileInfo(QDir::tempPath())), u"Folder"_s);
    QCOMPARE(provider.type(QFileInfo(u"/dev/null"_s)), u"Special file"_s);
}

QTEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
