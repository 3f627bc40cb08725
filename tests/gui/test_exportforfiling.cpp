// File > Export for Filing in the window: the dialog's choices (the papers of a kind of case,
// Select All, Clear, the papers the case was printed with last, the folder beside the case), and
// the export itself through LibreOffice: each file with its size, the history kept, Cancel.

#include "guitestsupport.h"

#include "documents/printplan.h"
#include "documents/printpresets.h"
#include "history/printsnapshots.h"
#include "packet/exportdialog.h"
#include "review/findingsmodel.h"
#include "review/reviewpanel.h"
#include "review/reviewpanels.h"
#include "settings/printselections.h"
#include "shell/commandactions.h"
#include "shell/filecommands.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

TfrmExportForFiling &exportDialog(QDialog &dialog)
{
    return *qobject_cast<TfrmExportForFiling *>(&dialog);
}

// The files the dialog lists when the export is done: "name<TAB>size" each.
QStringList listedFiles(const TfrmExportForFiling &dialog)
{
    QStringList files;
    for (int row = 0; row < dialog.lstFiles->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = dialog.lstFiles->topLevelItem(row);
        files += item->text(0) + u'\t' + item->text(1);
    }
    return files;
}

} // namespace

class TestExportForFiling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosesThePapersOfAKindOfCase();
    void startsWithTheLastSelectionBesideTheCase();
    void problemsMayBeReviewedFirst();
    void exportListsEachFileWithItsSize();
    void cancelStopsTheExport();

private:
    TfrmMain &window() { return *m_window; }
    void openExampleCase();
    // Runs File > Export for Filing with `answer` as the person's actions in the dialog.
    void exportWith(std::function<int(TfrmExportForFiling &)> answer);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
    QString m_case;
};

void TestExportForFiling::init()
{
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    m_dialogs = std::make_unique<FakeDialogs>();
    openExampleCase();
}

void TestExportForFiling::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestExportForFiling::openExampleCase()
{
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    m_case = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    window().fileCommands().OpenFromCommandLine(m_case);
    QCOMPARE(window().currentFileName(), m_case);
}

void TestExportForFiling::exportWith(std::function<int(TfrmExportForFiling &)> answer)
{
    m_dialogs->dialogAnswers.enqueue(
        [answer = std::move(answer)](QDialog &dialog) { return answer(exportDialog(dialog)); });
    window().commands().action(Command::ExportForFiling)->trigger();
    QVERIFY(m_dialogs->dialogAnswers.isEmpty());
}

void TestExportForFiling::choosesThePapersOfAKindOfCase()
{
    exportWith([](TfrmExportForFiling &dialog) {
        qsizetype button = 0;
        for (const PrintPreset &preset : PrintPresets()) {
            dialog.presetButtons.at(button++)->click();
            QStringList expected = preset.boxes;
            expected.sort();
            QStringList ticked = dialog.tickedNames();
            ticked.sort();
            [&] { QCOMPARE(ticked, expected); }();
        }
        dialog.btnSelectAll->click();
        [&] { QCOMPARE(dialog.tickedBoxes().size(), dialog.lstPapers->count()); }();
        dialog.btnClear->click();
        [&] { QVERIFY(dialog.tickedBoxes().isEmpty()); }();
        // Nothing ticked: Export says so and starts nothing.
        dialog.btnExport->click();
        [&] {
            QVERIFY(dialog.lblStatus->text().contains(u"Tick the papers"_s));
            QVERIFY(!dialog.exporting());
        }();
        return int(QDialog::Rejected);
    });
}

void TestExportForFiling::startsWithTheLastSelectionBesideTheCase()
{
    QCOMPARE(
        RememberPrintSelection(m_installation->folders, m_case, {u"14_0"_s, u"CPID"_s}), QString());
    exportWith([this](TfrmExportForFiling &dialog) {
        [&] {
            QCOMPARE(dialog.tickedNames(), QStringList({u"14_0"_s, u"CPID"_s}));
            QCOMPARE(QDir::fromNativeSeparators(dialog.folder()),
                QFileInfo(m_case).dir().filePath(u"wrongful-death filing packet"_s));
            // The signature option names the attorney of the case.
            QVERIFY(dialog.cbxSign->text().contains(u"/s/ Nathaniel R. Pryce"_s));
        }();
        return int(QDialog::Rejected);
    });
}

void TestExportForFiling::problemsMayBeReviewedFirst()
{
    // Form 22.5 is no paper of this case: its blanks must be filled before it is filed. Review
    // closes the dialog, writes nothing and lists them.
    const QString folder = m_installation->path(u"reviewed"_s);
    m_dialogs->choices.enqueue(u"&Review"_s);
    exportWith([folder](TfrmExportForFiling &dialog) {
        dialog.tickOnly({u"14_0"_s, u"22_5"_s});
        dialog.setFolder(folder);
        dialog.btnExport->click();
        [&] { QVERIFY(!dialog.exporting()); }();
        return dialog.result();
    });
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY2(m_dialogs->questions.constFirst().startsWith(u"Form 22.5 has "_s),
        qPrintable(m_dialogs->questions.constFirst()));
    QVERIFY(!QFileInfo::exists(folder));
    const FindingsModel &model = *window().reviewPanels().reviewPanel()->findings();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.paperAt(model.index(0, 0)), FindPrintBox(u"22_5"_s));
}

void TestExportForFiling::exportListsEachFileWithItsSize()
{
    const QString folder = m_installation->path(u"packet"_s);
    exportWith([folder](TfrmExportForFiling &dialog) {
        dialog.tickOnly({u"14_01"_s, u"CPID"_s});
        dialog.setFolder(folder);
        dialog.cbxSign->setChecked(true);
        dialog.btnExport->click();
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.exporting(), 120000);
            const QStringList files = listedFiles(dialog);
            QCOMPARE(files.size(), 4);
            static const QRegularExpression fileAndSize(
                u"^2024 ES 00417 - .+\\.pdf\t[0-9.]+ kB$"_s);
            for (const QString &file : files) {
                QVERIFY2(fileAndSize.match(file).hasMatch(), qPrintable(file));
                QVERIFY(QFileInfo::exists(QDir(folder).filePath(file.section(u'\t', 0, 0))));
            }
            QVERIFY(files.last().startsWith(u"2024 ES 00417 - complete.pdf\t"_s));
            QVERIFY2(dialog.lblStatus->text().startsWith(u"4 files written to "_s),
                qPrintable(dialog.lblStatus->text()));
            QVERIFY(!dialog.btnOpenFolder->isHidden());
            QVERIFY(dialog.btnExport->isEnabled());
        }();
        dialog.btnOpenFolder->click();
        return int(QDialog::Rejected);
    });
    QCOMPARE(m_dialogs->openedWithDesktop, QList<QUrl> {QUrl::fromLocalFile(folder)});
    // The export is kept in the case's history like a print.
    const PrintSnapshotList history
        = ListPrintSnapshots(CaseHistoryFolder(m_installation->folders.settings, m_case));
    QCOMPARE(history.snapshots.size(), size_t(1));
    QCOMPARE(history.snapshots.front().action, PrintAction::ExportForFiling);
    QCOMPARE(history.snapshots.front().output, folder);
    // And the papers come ticked the next time.
    QCOMPARE(RememberedPrintSelection(m_installation->folders, m_case),
        QStringList({u"14_01"_s, u"CPID"_s}));
}

void TestExportForFiling::cancelStopsTheExport()
{
    const QString folder = m_installation->path(u"cancelled"_s);
    exportWith([folder](TfrmExportForFiling &dialog) {
        dialog.tickOnly(FindPrintPreset(u"wrongful-death"_s)->boxes);
        dialog.setFolder(folder);
        // Close, pressed as soon as the export runs, cancels it; the window stays to say so.
        QTimer::singleShot(0, dialog.btnClose, &QPushButton::click);
        dialog.btnExport->click();
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.exporting(), 120000);
            QVERIFY2(dialog.lblStatus->text().startsWith(u"Cancelled."_s),
                qPrintable(dialog.lblStatus->text()));
            QVERIFY(!QFileInfo::exists(QDir(folder).filePath(u"2024 ES 00417 - complete.pdf"_s)));
            QCOMPARE(dialog.btnClose->text(), u"Close"_s);
            QVERIFY(dialog.btnClose->isEnabled());
        }();
        return int(QDialog::Rejected);
    });
    // A packet not written whole is no print of the case.
    QVERIFY(ListPrintSnapshots(CaseHistoryFolder(m_installation->folders.settings, m_case))
                .snapshots.empty());
}

QTEST_MAIN(TestExportForFiling)
#include "test_exportforfiling.moc"
