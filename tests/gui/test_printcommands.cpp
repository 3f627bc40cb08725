// Preview/Print: the selection dialog, the document it produces for the example case, the
// choice of word processor, and Save as PDF.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "documents/printplan.h"
#include "documents/printpresets.h"
#include "documents/wordprocessor.h"
#include "shell/commandbars.h"
#include "shell/filecommands.h"
#include "shell/mainmenus.h"
#include "shell/printcommands.h"
#include "shell/selectedformsdialog.h"
#include "window/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Templates that print only which template they are and the first answer of the page copy:
// "tpl4:<answer 0>|". The document's page sequence can then be read back from the work file.
bool writeFixtureTemplates(const QString &root)
{
    // The header ends in the marker after which each later page's body begins.
    const QString header = u"{\\rtf1\\ansi\\uc1{\\fonttbl{\\f4 Arial;}}\r\n\\v\\'b7\\v0\r\n"_s;
    // QDir::mkpath also succeeds when the folder is already there; if either folder cannot be
    // made, nothing is written and the caller's QVERIFY stops the test.
    if (!QDir().mkpath(root + u"/RTF"_s) || !QDir().mkpath(root + u"/DAT"_s))
        return false;
    // One template and one page-data file for each page number from 0 to PageCount - 1, named
    // PAGE<n>.RTF and PAGE<n>.DAT, so any page the document asks for has a fixture.
    for (int page = 0; page < PageCount; ++page) {
        QFile rtf(root + u"/RTF/PAGE%1.RTF"_s.arg(page));
        QFile dat(root + u"/DAT/PAGE%1.DAT"_s.arg(page));
        if (!rtf.open(QIODevice::WriteOnly) || !dat.open(QIODevice::WriteOnly))
            return false;
        rtf.write((header + u"\\pard tpl%1:/*0/|\\par\r\n}\r\n"_s.arg(page)).toLatin1());
        // One line per answer: its index followed by the same fixed values, so the data file has
        // exactly AnswerCount(page) lines.
        for (int i = 0; i < AnswerCount(page); ++i)
            dat.write(QByteArray::number(i) + " 1 0 0.0 1.0 0.0 0\r\n");
    }
    return true;
}

// One match of the tpl marker in the work file: the template number and the text printed between
// the colon and the bar.
struct PrintedPage
{
    int templateNumber;
    QString firstAnswer;
};

// An unreadable or missing file gives an empty list, so a later comparison fails instead of
// reading nothing.
QList<PrintedPage> printedPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The digits after tpl, then everything up to the first bar. "tpl3:Smith|tpl4:|" gives {3,
    // "Smith"} and {4, ""}. An answer that itself holds a bar would be cut short there.
    static const QRegularExpression page(u"tpl(\\d+):([^|]*)\\|"_s);
    QList<PrintedPage> pages;
    // globalMatch walks the text from left to right without overlap, so the list keeps the order
    // of the pages in the document.
    for (const QRegularExpressionMatch &found :
        page.globalMatch(QString::fromLatin1(file.readAll())))
        pages.append({found.captured(1).toInt(), found.captured(2)});
    return pages;
}

// Drops the answers, leaving the page sequence that is compared with the expected template
// numbers.
QList<int> templateNumbers(const QList<PrintedPage> &pages)
{
    QList<int> numbers;
    for (const PrintedPage &page : pages)
        numbers.append(page.templateNumber);
    return numbers;
}

} // namespace

// Each test gets a fresh installation and fake dialogs. The window is made only in
// openExampleCase, so the tests that build TfrmSelectedForms on its own run without one.
class TestPrintCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectionDialogShowsEveryFormOnItsTab();
    void selectAllTicksEveryBox();
    void presetsTickThePapersOfAKindOfCase();
    void theLastSelectionOfACaseComesBack();
    void previewPrintHandsTheTickedFormsToTheWordProcessor();
    void nothingTickedWritesNothing();
    void closeRunsNothing();
    void wordProcessorChoice_data();
    void wordProcessorChoice();
    void workFileGoesToTheChosenRtfFolder();
    void saveAsPdf();
    void saveAsPdfCancelledAtTheFileDialog();
    void saveAsPdfThatCannotBeWritten();

private:
    // Dereferences m_window, so it is valid only after openExampleCase.
    TfrmMain &window() { return *m_window; }
    void openExampleCase();
    void useFixtureTemplates();
    // The file Preview/Print writes before starting the word processor; tests that print nothing
    // check that it does not exist.
    QString workFile() const { return m_installation->folders.rtfWork + u"/send_temp.rtf"_s; }

    // Cleanup resets these in the reverse of their making, so the window goes before the dialogs
    // and folders it was shown with.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

// No window here: a test that wants fixture templates must call useFixtureTemplates before
// openExampleCase, which hands the folders to ShowMainWindow.
void TestPrintCommands::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
}

void TestPrintCommands::cleanup()
{
    // Checked before the window goes: any dialog the fake was not told to expect fails the test
    // and is named.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestPrintCommands::useFixtureTemplates()
{
    // Under the installation's own folder, so the fixture goes with the installation at cleanup.
    const QString root = m_installation->path(u"fixture"_s);
    QVERIFY(writeFixtureTemplates(root));
    m_installation->folders.templates = root + u"/RTF"_s;
    m_installation->folders.pageData = root + u"/DAT"_s;
}

void TestPrintCommands::openExampleCase()
{
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    // A copy of the test's own: the program marks the case it has open beside its file, and
    // another test may have the example open at the same time.
    const QString example = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    window().fileCommands().OpenFromCommandLine(example);
    QCOMPARE(window().currentFileName(), example);
    // Opening the copy reported no code through the dialogs.
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
}

void TestPrintCommands::selectionDialogShowsEveryFormOnItsTab()
{
    TfrmSelectedForms dialog;
    QCOMPARE(dialog.windowTitle(), u"Preview/Print Selected Forms"_s);
    QCOMPARE(dialog.PageControl1->count(), 5);
    QStringList tabs;
    for (int tab = 0; tab < dialog.PageControl1->count(); ++tab)
        tabs.append(dialog.PageControl1->tabText(tab));
    QCOMPARE(tabs,
        (QStringList {u"Worksheets"_s, u"Wrongful Death"_s, u"Minor's Claims"_s, u"Adult Wards"_s,
            u"Miscellaneous"_s}));
    QCOMPARE(dialog.PageControl1->currentIndex(), 0);
    // Every box from PrintBoxes must exist by name, show its caption once the mnemonic is
    // stripped, sit directly on the tab page box.tab, and start unticked.
    for (const PrintBox &box : PrintBoxes()) {
        const QCheckBox *check = dialog.checkBox(QString::fromUtf16(box.name));
        QVERIFY2(check, qPrintable(QString::fromUtf16(box.name)));
        QCOMPARE(WithoutMnemonic(check->text()), QString::fromUtf16(box.caption));
        QCOMPARE(dialog.PageControl1->indexOf(check->parentWidget()), box.tab);
        QVERIFY(!check->isChecked());
    }
    // Form 15.7 heads the miscellaneous tab, though it prints after 14.4.
    QCOMPARE(WithoutMnemonic(
                 dialog.PageControl1->widget(4)->findChildren<QCheckBox *>().constFirst()->text()),
        u"Form 15.7 Application for Authority to Expend Funds"_s);
    QCOMPARE(WithoutMnemonic(dialog.btnOk->text()), u"Preview/Print"_s);
    QCOMPARE(WithoutMnemonic(dialog.CancelBtn->text()), u"Close"_s);
    QCOMPARE(WithoutMnemonic(dialog.btnSavePdf->text()), u"Save as PDF..."_s);
    QVERIFY(dialog.tickedBoxes().isEmpty());
    // The medical schedule lists the minors' and wards' side only: its box says so, so a
    // wrongful-death case's hospital bills are not looked for there.
    const auto *note = dialog.findChild<QLabel *>(u"cbxMedExpsNote"_s);
    QVERIFY(note && note->text().contains(u"minor"_s));
}

void TestPrintCommands::selectAllTicksEveryBox()
{
    TfrmSelectedForms dialog;
    // The dialog's only action is Select All, offered as its context menu.
    const QList<QAction *> menu = dialog.actions();
    QCOMPARE(menu.size(), 1);
    QCOMPARE(menu.constFirst()->text(), u"Select All"_s);
    QCOMPARE(dialog.contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(dialog.lblTicked->text(), u"No form ticked"_s);
    // One tick gives the singular label; Select All then gives the plural with the full count.
    dialog.checkBox(u"cbxTimeWk"_s)->click();
    QCOMPARE(dialog.lblTicked->text(), u"1 form ticked"_s);
    menu.constFirst()->trigger();
    QCOMPARE(dialog.tickedBoxes().size(), qsizetype(PrintBoxes().size()));
    // The count covers the tabs out of sight.
    QCOMPARE(dialog.lblTicked->text(), u"%1 forms ticked"_s.arg(PrintBoxes().size()));
}

void TestPrintCommands::presetsTickThePapersOfAKindOfCase()
{
    TfrmSelectedForms dialog;
    // One button per preset, taken in the order of PrintPresets.
    QCOMPARE(dialog.presetButtons.size(), qsizetype(PrintPresets().size()));
    for (qsizetype i = 0; i < dialog.presetButtons.size(); ++i) {
        const PrintPreset &preset = PrintPresets()[std::size_t(i)];
        // A box ticked by hand before goes: the preset ticks its papers and no other.
        dialog.checkBox(u"cbx14_4"_s)->setChecked(true);
        dialog.presetButtons.at(i)->click();
        QStringList expected = preset.boxes;
        QStringList ticked = dialog.tickedNames();
        // Both lists are sorted because only the set of ticked boxes is compared. tickedNames
        // gives names without the cbx prefix, as preset.boxes has them: cbx14_4 ticked reads 14_4.
        expected.sort();
        ticked.sort();
        QCOMPARE(ticked, expected);
    }
    // A wrongful-death case files form 14.0 and no form of the minors'.
    const PrintPreset *death = FindPrintPreset(u"wrongful-death"_s);
    QVERIFY(death && death->boxes.contains(u"14_0"_s) && !death->boxes.contains(u"22_0"_s));
    // Looking a preset up by its caption or by its key gives the same entry.
    QCOMPARE(FindPrintPreset(u"Minor's claim"_s), FindPrintPreset(u"minors-claim"_s));
    dialog.btnSelectAll->click();
    QCOMPARE(dialog.tickedBoxes().size(), qsizetype(PrintBoxes().size()));
    dialog.btnClear->click();
    QVERIFY(dialog.tickedBoxes().isEmpty());
}

void TestPrintCommands::theLastSelectionOfACaseComesBack()
{
    useFixtureTemplates();
    openExampleCase();
    // The queued answer handles the next dialog shown: it ticks these boxes and presses
    // Preview/Print.
    m_dialogs->dialogAnswers.enqueue(
        TickPrintSelection({u"cbx14_4"_s, u"cbxTimeWk"_s}, u"btnOk"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);

    QStringList shown;
    // The second answer records what the dialog shows ticked and rejects it, so nothing prints.
    // The result, TimeWk before 14_4, follows the dialog's order and not the order they were
    // ticked in.
    const auto look = [&shown](QDialog &dialog) {
        shown = static_cast<TfrmSelectedForms &>(dialog).tickedNames();
        return int(QDialog::Rejected);
    };
    m_dialogs->dialogAnswers.enqueue(look);
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    QCOMPARE(shown, (QStringList {u"TimeWk"_s, u"14_4"_s}));

    // Another case (a new one) starts with nothing ticked.
    window().fileCommands().New();
    m_dialogs->dialogAnswers.enqueue(look);
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    QCOMPARE(shown, QStringList());
}

void TestPrintCommands::previewPrintHandsTheTickedFormsToTheWordProcessor()
{
    useFixtureTemplates();
    openExampleCase();
    // A name typed but not yet left is printed: the page is stored before the calculation.
    auto *name = PageControl<QLineEdit>(window(), u"edtName"_s);
    // The name is typed but the focus never leaves the field, so only storing the page before
    // printing can put it in the document.
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, u"Harold James Whitcombe"_s);

    // Ticked in an order of their own; the document keeps the order of the court's papers.
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection(
        {u"cbxCPID"_s, u"cbxRetainer"_s, u"cbx15_7"_s, u"cbx14_2"_s, u"cbx14_1"_s, u"cbx14_0"_s,
            u"cbxMedExps"_s, u"cbxGeneralInformation"_s},
        u"btnOk"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();

    // The store's counts decide how many copies of each form the document holds.
    const TAnswer &store = window().store();
    QVERIFY(store.NoOfForm14_1() >= 1);
    QVERIFY(store.NoOfForm14_2() >= 1);
    // Pages 0, 1 and 2 come first, then each form's copies in the court's order. Form 14.2 prints
    // as template 4 once and continues on template 20: with three copies that is 4, 20, 20, then
    // 5. The checks above keep NoOfForm14_2() - 1 from being negative.
    QList<int> expected {0, 1, 2};
    expected += QList<int>(store.NoOfForm14_0a(), 18);
    expected += QList<int>(store.NoOfForm14_0b(), 19);
    expected += QList<int>(store.NoOfForm14_1(), 3);
    expected += 4;
    expected += QList<int>(store.NoOfForm14_2() - 1, 20); // later copies: the continuation template
    expected += 5;
    expected += QList<int>(store.NoOfForm15_7(), 27);
    expected += {15, 16}; // the retainer, where the fee application would stand
    expected += QList<int>(store.NoOfMedExps(), 14);
    expected += QList<int>(store.NoOfCPID(), 32);

    QVERIFY2(m_dialogs->failures.isEmpty(), qPrintable(m_dialogs->failures.join(u"\n")));
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    const FakeDialogs::WordProcessorStart &start = m_dialogs->wordProcessorStarts.constFirst();
    // Both paths are made absolute, so a relative or differently written path to the same work
    // file still compares equal.
    QCOMPARE(
        QFileInfo(start.filePath).absoluteFilePath(), QFileInfo(workFile()).absoluteFilePath());
    QCOMPARE(start.folder, m_installation->folders.rtfWork);
    const QList<PrintedPage> pages = printedPages(start.filePath);
    QCOMPARE(templateNumbers(pages), expected);
    // The first page printed carries the name typed but not left.
    QCOMPARE(pages.constFirst().firstAnswer, u"Harold James Whitcombe"_s);
    QVERIFY2(m_dialogs->informations.isEmpty(), qPrintable(m_dialogs->informations.join(u"; ")));
    QVERIFY(m_dialogs->failures.isEmpty());
}

void TestPrintCommands::nothingTickedWritesNothing()
{
    useFixtureTemplates();
    openExampleCase();
    // Nothing ticked and Preview/Print pressed: the program says so and writes no work file.
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({}, u"btnOk"_s));
    window().menus().action(u"mnuPreviewPrint"_s)->trigger();
    QCOMPARE(m_dialogs->informations.size(), 1);
    QVERIFY(m_dialogs->informations.constFirst().contains(u"No form was selected"_s));
    QVERIFY(!QFileInfo::exists(workFile()));
    QVERIFY(m_dialogs->wordProcessorStarts.isEmpty());
}

void TestPrintCommands::closeRunsNothing()
{
    useFixtureTemplates();
    openExampleCase();
    auto *name = PageControl<QLineEdit>(window(), u"edtName"_s);
    // setText changes the field without leaving it; with Close nothing is stored, so the store
    // keeps the example's name.
    name->setText(u"Not yet stored"_s);
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_0"_s}, u"CancelBtn"_s));
    // The selection dialog is reached here through the last action of the popup menu.
    window().menus().popup()->actions().constLast()->trigger();
    QVERIFY(!QFileInfo::exists(workFile()));
    QVERIFY(m_dialogs->wordProcessorStarts.isEmpty());
    QVERIFY(m_dialogs->informations.isEmpty());
    QCOMPARE(window().store().Page(0, 0).text(0), u"Harold J. Whitcombe"_s);
}

// Rows give whether Writer was found, the two force check marks, and the word processor expected.
// Forcing Word chooses Writer even when it was not found, and a forced WordPad wins even when Word
// is forced too.
void TestPrintCommands::wordProcessorChoice_data()
{
    QTest::addColumn<bool>("wordFound");
    QTest::addColumn<bool>("forceWord");
    QTest::addColumn<bool>("forceWordPad");
    QTest::addColumn<WordProcessor>("expected");
    QTest::newRow("Writer found") << true << false << false << WordProcessor::Writer;
    QTest::newRow("no Writer") << false << false << false << WordProcessor::DefaultApplication;
    QTest::newRow("Force Word without Writer") << false << true << false << WordProcessor::Writer;
    QTest::newRow("Force Wordpad with Writer")
        << true << false << true << WordProcessor::DefaultApplication;
    QTest::newRow("both forced: Wordpad wins")
        << true << true << true << WordProcessor::DefaultApplication;
}

void TestPrintCommands::wordProcessorChoice()
{
    QFETCH(bool, wordFound);
    QFETCH(bool, forceWord);
    QFETCH(bool, forceWordPad);
    QFETCH(WordProcessor, expected);
    useFixtureTemplates();
    openExampleCase();
    QAction *word = window().menus().action(u"mnuForceWord"_s);
    QAction *wordPad = window().menus().action(u"mnuForceWordpad"_s);
    QVERIFY(!word->isChecked() && !wordPad->isChecked());
    // Set directly, so the row's case does not depend on what is installed on the machine.
    window().setWordFound(wordFound);
    if (forceWord)
        word->trigger();
    if (forceWordPad)
        wordPad->trigger();
    // The menu check marks and the window's flags agree; as the last row shows, both can be
    // checked at once.
    QCOMPARE(word->isChecked(), forceWord);
    QCOMPARE(wordPad->isChecked(), forceWordPad);
    QCOMPARE(window().forceWord(), forceWord);
    QCOMPARE(window().forceWordPad(), forceWordPad);

    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_01"_s}, u"btnOk"_s));
    // The small Preview/Print button leads to the same word processor choice.
    window().commandBars().button(u"cbtnSmlPreviewPrint"_s)->click();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    QCOMPARE(m_dialogs->wordProcessorStarts.constFirst().choice, expected);

    // A second click takes the check mark away again.
    if (forceWordPad) {
        wordPad->trigger();
        QVERIFY(!wordPad->isChecked());
        QVERIFY(!window().forceWordPad());
    }
}

void TestPrintCommands::workFileGoesToTheChosenRtfFolder()
{
    useFixtureTemplates();
    openExampleCase();
    const QString chosen = m_installation->path(u"Papers"_s);
    QVERIFY(QDir().mkpath(chosen));
    // The queued folder answers the folder dialog opened by the menu command.
    m_dialogs->foldersToChoose.enqueue(chosen);
    window().menus().action(u"mnuRtfWorkFolder"_s)->trigger();
    // value() gives an empty string when nothing was recorded, so a missing title or start folder
    // compares unequal instead of reading past the list.
    QCOMPARE(m_dialogs->folderTitles.value(0),
        u"Select temporary send to word processor folder (RTF)"_s);
    QCOMPARE(m_dialogs->folderTitles.value(1), m_installation->folders.rtfWork);

    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_4"_s}, u"btnOk"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    QCOMPARE(m_dialogs->wordProcessorStarts.constFirst().filePath, chosen + u"/send_temp.rtf"_s);
    // Only form 14.4 is ticked, and it prints as template 26 alone.
    QCOMPARE(templateNumbers(printedPages(chosen + u"/send_temp.rtf"_s)), QList<int> {26});
}

void TestPrintCommands::saveAsPdf()
{
    // The real templates and a real conversion are needed, so the PDF can be read back for the
    // case's text.
    if (!WordInstalled())
        QSKIP("LibreOffice Writer converts the document to PDF; it is not installed");
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    openExampleCase();
    const QString pdf = m_installation->path(u"Whitcombe papers.pdf"_s);
    m_dialogs->filesToSave.enqueue(pdf);
    // Yes to the question that offers to open the finished PDF.
    m_dialogs->yesNoAnswers.enqueue(true); // open it now
    m_dialogs->dialogAnswers.enqueue(
        TickPrintSelection({u"cbx14_01"_s, u"cbxApplAttyFees"_s}, u"btnSavePdf"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();

    QCOMPARE(m_dialogs->fileDialogs.size(), 1);
    const FileDialogRequest &request = m_dialogs->fileDialogs.constFirst();
    QCOMPARE(request.title, u"Save as PDF"_s);
    // The suggested file name follows the case's file, with the pdf suffix.
    QCOMPARE(QFileInfo(request.fileName).fileName(), u"wrongful-death.pdf"_s);
    QCOMPARE(request.defaultSuffix, u"pdf"_s);
    QVERIFY2(m_dialogs->failures.isEmpty(), qPrintable(m_dialogs->failures.join(u"\n")));
    QCOMPARE(m_dialogs->questions.size(), 1);
    // The question names the PDF by its path in native separators.
    QVERIFY(m_dialogs->questions.constFirst().contains(QDir::toNativeSeparators(pdf)));
    QCOMPARE(m_dialogs->openedWithDesktop, QList<QUrl> {QUrl::fromLocalFile(pdf)});
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes %PDF-.
    QVERIFY(file.read(5) == "%PDF-");
    // Neither the work file nor the word processor is touched.
    QVERIFY(m_dialogs->wordProcessorStarts.isEmpty());
    QVERIFY(!QFileInfo::exists(workFile()));

    // Reading the text back needs pdftotext; without it the test ends with the checks above.
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        return;
    QProcess text;
    // The argument "-" sends the text to standard output instead of a file.
    text.start(pdftotext, {pdf, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(u"Whitcombe"_s), qPrintable(printed.left(400)));
}

void TestPrintCommands::saveAsPdfCancelledAtTheFileDialog()
{
    useFixtureTemplates();
    openExampleCase();
    auto *name = PageControl<QLineEdit>(window(), u"edtName"_s);
    name->setText(u"Not yet stored"_s);
    // An empty file name is the answer of a cancelled file dialog.
    m_dialogs->filesToSave.enqueue(QString());
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_0"_s}, u"btnSavePdf"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    QCOMPARE(m_dialogs->fileDialogs.size(), 1);
    QVERIFY(m_dialogs->informations.isEmpty());
    QVERIFY(m_dialogs->failures.isEmpty());
    // Cancelled at the file dialog, the page was not stored, so the name typed in the field never
    // reached the store.
    QCOMPARE(window().store().Page(0, 0).text(0), u"Harold J. Whitcombe"_s);
}

void TestPrintCommands::saveAsPdfThatCannotBeWritten()
{
    if (!WordInstalled())
        QSKIP("LibreOffice Writer converts the document to PDF; it is not installed");
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    openExampleCase();
    // The folder does not exist, so the PDF cannot be written there.
    const QString pdf = m_installation->path(u"no such folder/papers.pdf"_s);
    m_dialogs->filesToSave.enqueue(pdf);
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_01"_s}, u"btnSavePdf"_s));
    window().commandBars().button(u"cbtnPreviewPrint"_s)->click();
    // A single failure message, no question about opening the PDF, and no file left behind.
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY(m_dialogs->failures.constFirst().startsWith(u"The PDF file was not written."_s));
    QVERIFY(m_dialogs->questions.isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestPrintCommands)
#include "test_printcommands.moc"
