// The history of what was printed in the window: a print keeps a snapshot, File > History shows
// what changed since, and a print opens as a new, untitled case.

#include "guitestsupport.h"

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "documents/printplan.h"
#include "documents/wordprocessor.h"
#include "history/historydialog.h"
#include "history/printsnapshots.h"
#include "shell/commandactions.h"
#include "shell/filecommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// A word processor that may fail to start.
class PrintDialogs : public FakeDialogs
{
public:
    // Tests that a print leaves a snapshot of the case in its history folder, and that File >
    // History lists each print, compares it with the case as it stands and can open it as a new,
    // untitled case. Each test gets a fresh installation and fake dialogs from init, opens a copy
    // of the example case, and queues answers on the fake dialogs before it triggers a command,
    // because each dialog takes its answer from those queues when it comes up. PrintDialogs lets a
    // test make the word processor's start report failure. rowsOf turns the history dialog's
    // tables into text that can be checked after the dialog has closed.
    bool startWordProcessor(
        const QString &filePath, const QString &folder, WordProcessor choice) override
    {
        // The base call records the start, so wordProcessorStarts counts the attempt even when the
        // flag below makes it report failure.
        FakeDialogs::startWordProcessor(filePath, folder, choice);
        return startsWordProcessor;
    }
    // True by default, so a print goes ahead; printThatFailedKeepsNoSnapshot sets it false to make
    // the start fail.
    bool startsWordProcessor = true;
};

// Reads one row's texts in column order, with an empty string where a cell has no item, so every
// row has columnCount entries and an empty "saved to" cell compares equal to QString().
QStringList rowOf(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Copies every row, top to bottom, so a test can compare a table's contents after the dialog that
// held it is gone.
QList<QStringList> rowsOf(const QTableWidget *table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(rowOf(table, row));
    return rows;
}

} // namespace

class TestPrintHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printKeepsASnapshotAndHistoryShowsTheChanges();
    void printThatFailedKeepsNoSnapshot();
    void savedPdfKeepsTheFileItWentTo();
    void historyNotKeptIsToldAndThePrintStands();
    void caseNeverPrintedSaysSo();
    void damagedPrintIsNamedAndNeverOpened();

private:
    TfrmMain &window() { return *m_window; }
    void openExampleCase();
    void print();
    PrintSnapshotList history() const;

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<PrintDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    // The path of the case copy opened by openExampleCase; history() finds the snapshot folder
    // from it, and the damaged-print test passes it to the dialog.
    QString m_case;
};

void TestPrintHistory::init()
{
    // Templates and page data come from the build's RTF and DAT folders, so that a print can find
    // the papers it fills in.
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    m_dialogs = std::make_unique<PrintDialogs>();
}

void TestPrintHistory::cleanup()
{
    // Checked while the window still exists; the window is then destroyed before the dialogs and
    // installation that it was built on.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestPrintHistory::openExampleCase()
{
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    m_case = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    window().fileCommands().OpenFromCommandLine(m_case);
    // Confirms that the copy opened under its own path before any test goes on.
    QCOMPARE(window().currentFileName(), m_case);
}

void TestPrintHistory::print()
{
    // Queued before the trigger, because the print selection dialog takes its answer from the
    // queue as it opens: two boxes ticked, then btnOk.
    m_dialogs->dialogAnswers.enqueue(
        TickPrintSelection({u"cbx14_4"_s, u"cbxTimeWk"_s}, u"btnOk"_s));
    window().commands().action(Command::PreviewPrint)->trigger();
}

PrintSnapshotList TestPrintHistory::history() const
{
    // Read from disk at each call, so a call made after a print sees what that print kept.
    return ListPrintSnapshots(CaseHistoryFolder(m_installation->folders.settings, m_case));
}

void TestPrintHistory::printKeepsASnapshotAndHistoryShowsTheChanges()
{
    openExampleCase();
    // Read before the print, so that the differences can later be checked against the printed
    // value.
    const QString printedNumber = window().store().Page(0, 0).text(Page00::CaseNumber);
    print();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    const PrintSnapshotList kept = history();
    QCOMPARE(kept.snapshots.size(), std::size_t(1));
    QCOMPARE(kept.snapshots.front().action, PrintAction::PreviewPrint);
    // The captions are expected in the order given to PaperCaptions here, TimeWk before 14_4, and
    // not in the order the boxes were ticked.
    QCOMPARE(kept.snapshots.front().papers,
        PaperCaptions({FindPrintBox(u"TimeWk"_s), FindPrintBox(u"14_4"_s)}));

    // Typed on the page shown and not yet left, and a worksheet row changed.
    auto *caseNumber = PageControl<QLineEdit>(window(), u"edt17"_s);
    QVERIFY(caseNumber);
    caseNumber->setText(u"2026 WD 9999"_s);
    WorksheetGrid &time = window().worksheets().TSchedList;
    const QString printedHours = time.cell(TimeColumn::Hours, 0);
    time.setCell(TimeColumn::Hours, 0, u"12.50"_s);
    // The SaveChoice::No queued below answers the save question that a changed case brings up when
    // another case is opened.
    window().setModified(true);

    QList<QStringList> prints;
    QList<QStringList> differences;
    QString title;
    // Runs while the dialog is shown and copies what it needs into locals, since the dialog is
    // gone when trigger returns. If Open as New is disabled or the differences table has no
    // accessible name, it rejects without opening anything, and the checks below fail.
    m_dialogs->dialogAnswers.enqueue([&](QDialog &dialog) {
        auto &shown = static_cast<TfrmHistory &>(dialog);
        title = shown.windowTitle();
        prints = rowsOf(shown.tblPrints);
        differences = rowsOf(shown.tblDifferences);
        // The dialog's buttons and tables have letters and names of their own.
        if (!shown.btnOpenAsNew->isEnabled() || shown.tblDifferences->accessibleName().isEmpty())
            return int(QDialog::Rejected);
        // The click closes the dialog with a result, and that result is handed back as the
        // dialog's answer.
        shown.btnOpenAsNew->click();
        return shown.result();
    });
    m_dialogs->saveChoices.enqueue(SaveChoice::No);
    window().commands().action(Command::History)->trigger();

    QCOMPARE(title, u"History of What Was Printed: wrongful-death.tl5"_s);
    QCOMPARE(prints.size(), 1);
    // The print was made during this run, so its time is shown relative to today.
    QVERIFY2(prints.first().at(0).startsWith(u"today at "_s), qPrintable(prints.first().at(0)));
    QCOMPARE(prints.first().at(1), u"Preview/Print"_s);
    QCOMPARE(prints.first().at(2), QString()); // saved to no file of its own
    QCOMPARE(prints.first().at(3), kept.snapshots.front().papers.join(u", "_s));
    // Only the first cell of the first difference is checked by its start; the rest of that row is
    // compared through mid(1).
    QCOMPARE(differences.size(), 2);
    QVERIFY2(differences.at(0).at(0).startsWith(u"General Information"_s),
        qPrintable(differences.at(0).join(u" | "_s)));
    QCOMPARE(differences.at(0).mid(1),
        QStringList({u"Case number"_s, printedNumber, u"2026 WD 9999"_s}));
    QCOMPARE(differences.at(1),
        QStringList({u"Time/Services Worksheet"_s, u"Row 1, Time Spent (hrs)"_s, printedHours,
            u"12.50"_s}));

    // Open as New Case: the case as printed, untitled and changed, so Save asks for a name.
    QCOMPARE(window().currentFileName(), QString());
    QVERIFY(window().isModified());
    // The values are those of the print, not the edits made since, so the snapshot replaced the
    // edited case.
    QCOMPARE(window().store().Page(0, 0).text(Page00::CaseNumber), printedNumber);
    QCOMPARE(window().worksheets().TSchedList.cell(TimeColumn::Hours, 0), printedHours);
    QVERIFY(m_dialogs->failures.isEmpty());
}

void TestPrintHistory::printThatFailedKeepsNoSnapshot()
{
    openExampleCase();
    m_dialogs->startsWordProcessor = false;
    print();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    // The start was tried once and failed, so no snapshot may be kept.
    QVERIFY(history().snapshots.empty());
}

void TestPrintHistory::savedPdfKeepsTheFileItWentTo()
{
    if (!WordInstalled())
        QSKIP("LibreOffice Writer converts the document to PDF; it is not installed");
    openExampleCase();
    // A PDF that cannot be written is no print: nothing is kept.
    m_dialogs->filesToSave.enqueue(m_installation->path(u"no such folder/papers.pdf"_s));
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_01"_s}, u"btnSavePdf"_s));
    window().commands().action(Command::PreviewPrint)->trigger();
    QCOMPARE(m_dialogs->failures.size(), 1);
    QVERIFY(history().snapshots.empty());

    const QString pdf = m_installation->path(u"papers.pdf"_s);
    m_dialogs->filesToSave.enqueue(pdf);
    // Answers the question of whether to open the PDF just written.
    m_dialogs->yesNoAnswers.enqueue(false); // not opened now
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_01"_s}, u"btnSavePdf"_s));
    window().commands().action(Command::PreviewPrint)->trigger();
    const PrintSnapshotList kept = history();
    QCOMPARE(kept.snapshots.size(), std::size_t(1));
    QCOMPARE(kept.snapshots.front().action, PrintAction::SaveAsPdf);
    // The snapshot records the file the PDF was saved to.
    QCOMPARE(kept.snapshots.front().output, pdf);
}

void TestPrintHistory::historyNotKeptIsToldAndThePrintStands()
{
    openExampleCase();
    // A file where the history folder belongs: no folder can be made there.
    QVERIFY(QDir().mkpath(m_installation->folders.settings));
    // An empty file at the history folder's path stops that folder from being made, while the
    // print itself can still go ahead.
    QFile blocker(HistoryFolderPath(m_installation->folders.settings));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    print();
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    // The word processor still started once; the lost snapshot is reported as a single warning.
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QVERIFY2(
        m_dialogs->warnings.first().startsWith(u"The papers were printed, but File > History"_s),
        qPrintable(m_dialogs->warnings.first()));
}

void TestPrintHistory::caseNeverPrintedSaysSo()
{
    openExampleCase();
    // No answer is queued, so if a History dialog were shown instead of the message, the
    // unexpected check in cleanup would fail.
    window().commands().action(Command::History)->trigger();
    QCOMPARE(m_dialogs->informations.size(), 1);
    QVERIFY2(m_dialogs->informations.first().startsWith(
                 u"Nothing of wrongful-death.tl5 was printed yet."_s),
        qPrintable(m_dialogs->informations.first()));
}

void TestPrintHistory::damagedPrintIsNamedAndNeverOpened()
{
    openExampleCase();
    print();
    // One print's case cut off in the middle, another print's record gone bad.
    const PrintSnapshot printed = history().snapshots.front();
    QFile copy(printed.copyPath);
    QVERIFY(copy.open(QIODevice::ReadWrite));
    // Halving the size cuts off the copy of the printed case.
    QVERIFY(copy.resize(copy.size() / 2));
    copy.close();
    const QString folder = QFileInfo(printed.copyPath).path();
    // A second record in the same folder, with text that cannot be read as a record.
    QFile record(folder + u"/other.printed"_s);
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write("not a record\n");
    record.close();

    // Built directly with empty field labels, so no dialog answer is needed. Only the good record
    // is listed as a print, the bad one is named in lblDamaged, and the cut copy leaves no
    // differences and Open as New disabled.
    TfrmHistory dialog(history(), window().store(), FieldLabels({}), m_case);
    QCOMPARE(dialog.tblPrints->rowCount(), 1);
    QVERIFY(!dialog.lblDamaged->isHidden());
    QVERIFY2(dialog.lblDamaged->text().contains(u"other.printed"_s),
        qPrintable(dialog.lblDamaged->text()));
    QVERIFY2(dialog.lblDifferences->text().contains(u"damaged"_s),
        qPrintable(dialog.lblDifferences->text()));
    QCOMPARE(dialog.tblDifferences->rowCount(), 0);
    QVERIFY(!dialog.btnOpenAsNew->isEnabled());
}

QTEST_MAIN(TestPrintHistory)
#include "test_printhistory.moc"
