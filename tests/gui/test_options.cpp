// The Options menu (default hourly rate, window magnification, default folders) and the
// commands that open the three worksheet windows.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "settings/settings.h"
#include "shell/commandbars.h"
#include "shell/hourlyratedialog.h"
#include "shell/mainmenus.h"
#include "shell/navigationtree.h"
#include "shell/windowscaledialog.h"
#include "window/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <stdexcept>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the hourly rate dialog: checks what it shows, types `rate` and closes with `button`.
std::function<int(QDialog &)> enterRate(
    const QString &shown, const QString &rate, const QString &button)
{
    // When the dialog does not show the expected title, size, label and starting rate, -1 is
    // returned without touching it, a result that is neither Accepted nor Rejected.
    return [shown, rate, button](QDialog &dialog) {
        // The cast presumes the dialog is the hourly rate dialog, so answers must be queued in the
        // order the dialogs open.
        auto &rateDialog = static_cast<TfrmHourlyRate &>(dialog);
        if (rateDialog.windowTitle() != u"Set Default Hourly Rate"_s
            || rateDialog.size() != QSize(411, 155)
            || WithoutMnemonic(rateDialog.Label1()->text()) != u"Enter your default hourly rate"_s
            || rateDialog.edtHourlyRate()->text() != shown)
            return -1;
        rateDialog.edtHourlyRate()->setText(rate);
        // The button is found by its object name, "btnOk" or "btnCancel".
        rateDialog.findChild<QPushButton *>(button)->click();
        // The dialog's result after the click is what the window sees as the answer.
        return rateDialog.result();
    };
}

} // namespace

// init gives every test a fresh installation, fake dialogs and window, and cleanup checks for
// unexpected dialogs before resetting them in reverse order, window first.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hourlyRateReachesANewTimeEntry();
    void hourlyRateDialog_data();
    void hourlyRateDialog();
    void magnificationDialog();
    void magnificationAppliesAtOnceAndIsWrittenAtExit();
    void magnificationCancelled();
    void clientFileFolder();
    void folderPickerCancelled();
    void worksheetCommands_data();
    void worksheetCommands();
    void kinWorksheetFailureIsReported();

private:
    TfrmMain &window() { return *m_window; }
    // Closes the window so its settings are written, then starts a new one on the same folders and
    // the same fake dialogs.
    void restart();

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestOptions::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestOptions::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestOptions::restart()
{
    QVERIFY(m_window->close());
    m_window.reset();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestOptions::hourlyRateReachesANewTimeEntry()
{
    // The dialog shows the current rate right-aligned to eight characters, "    0.00" when none
    // has been set.
    m_dialogs->dialogAnswers.enqueue(enterRate(u"    0.00"_s, u"150"_s, u"btnOk"_s));
    window().menus().action(u"mnuSetHourlyRate"_s)->trigger();
    QCOMPARE(window().settings().defaultHourlyRate, 150.0);
    QCOMPARE(window().defaultHourlyRate(), 150.0);

    QString newEntryRate;
    // The time worksheet is answered by adding an entry and reading the rate it starts with, then
    // rejecting the window.
    m_dialogs->dialogAnswers.enqueue([&newEntryRate](QDialog &worksheet) {
        worksheet.findChild<QPushButton *>(u"btnAdd"_s)->click();
        newEntryRate = worksheet.findChild<QLineEdit *>(u"edtHourlyRate"_s)->text();
        return int(QDialog::Rejected);
    });
    window().commandBars().button(u"cbtnTimeWk"_s)->click();
    // A new entry starts from the default rate, formatted like the dialog as "  150.00".
    QCOMPARE(newEntryRate, u"  150.00"_s);

    // The rate is a setting: written at exit, read at the next start.
    restart();
    QCOMPARE(window().settings().defaultHourlyRate, 150.0);
    // Cancel keeps the rate read at start-up, even though "95.5" was typed.
    m_dialogs->dialogAnswers.enqueue(enterRate(u"  150.00"_s, u"95.5"_s, u"btnCancel"_s));
    window().menus().action(u"mnuSetHourlyRate"_s)->trigger();
    QCOMPARE(window().settings().defaultHourlyRate, 150.0);
}

void TestOptions::hourlyRateDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QList<int>>("reported");
    // Typed text is rounded to cents (125.456 gives 125.46), a dollar sign and grouping commas are
    // dropped, and text that is no number stores 0 and reports one code.
    QTest::newRow("rounded to cents") << u"125.456"_s << 125.46 << QList<int> {};
    QTest::newRow("with a dollar sign and grouping") << u"$1,200"_s << 1200.0 << QList<int> {};
    QTest::newRow("not a number") << u"abc"_s << 0.0 << QList<int> {21202};
}

void TestOptions::hourlyRateDialog()
{
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QList<int>, reported);
    // Preset so every row's dialog opens showing "   80.00".
    window().settings().defaultHourlyRate = 80;
    m_dialogs->dialogAnswers.enqueue(enterRate(u"   80.00"_s, typed, u"btnOk"_s));
    window().menus().action(u"mnuSetHourlyRate"_s)->trigger();
    QCOMPARE(window().settings().defaultHourlyRate, stored);
    QCOMPARE(m_dialogs->reportedCodes, reported);
}

void TestOptions::magnificationDialog()
{
    TfrmWindowScale dialog(0.85);
    QCOMPARE(dialog.windowTitle(), u"Set Window Magnification"_s);
    QCOMPARE(dialog.size(), QSize(411, 235));
    QCOMPARE(dialog.Label1()->text(),
        u"Set the scaling. Try to set it as close to 1 as possible and still have a properly "
        "scaled form window without text clipping."_s);
    QCOMPARE(dialog.lblZero()->text(), u"0"_s);
    QCOMPARE(dialog.lblOne()->text(), u"1"_s);
    QCOMPARE(dialog.magnification(), 0.85);
    QCOMPARE(dialog.lblValue()->text(), u"    0.85"_s);
    // The slider's right end shows exactly 1.00.
    dialog.TrackBar1()->setValue(dialog.TrackBar1()->maximum());
    QCOMPARE(dialog.lblValue()->text(), u"    1.00"_s);
    // The slider's left end would make the page vanish: it stops at half the size.
    dialog.TrackBar1()->setValue(dialog.TrackBar1()->minimum());
    QCOMPARE(dialog.magnification(), 0.5);
    QCOMPARE(dialog.lblValue()->text(), u"    0.50"_s);
    // A magnification of 0 given at construction is raised to the same 0.5 floor.
    QCOMPARE(TfrmWindowScale(0).magnification(), 0.5);
}

void TestOptions::magnificationAppliesAtOnceAndIsWrittenAtExit()
{
    QWidget *panel = window().pages().panel();
    const QSize full = panel->size();
    // The answer refuses a dialog that does not open at the current magnification of 1.0.
    m_dialogs->dialogAnswers.enqueue([](QDialog &dialog) {
        auto &scale = static_cast<TfrmWindowScale &>(dialog);
        if (scale.magnification() != 1.0)
            return -1;
        scale.setMagnification(0.8);
        scale.btnOk()->click();
        return scale.result();
    });
    window().menus().action(u"mnuSetWindowMagnification"_s)->trigger();
    QCOMPARE(window().settings().windowMagnification, 0.8);
    QCOMPARE(window().pages().currentPage(), 0);
    // The panel is scaled at once, each side rounded: a width of 1000 would become 800.
    QCOMPARE(window().pages().panel()->size(),
        QSize(qRound(full.width() * 0.8), qRound(full.height() * 0.8)));

    QVERIFY(window().close());
    const QList<QByteArray> lines
        = readFile(m_installation->folders.settings + u"/tolvane5.ini"_s).split('\n');
    // The magnification is the seventh line of the settings file, written in this exponent form.
    QCOMPARE(lines.value(6).trimmed(), QByteArray("8.00000000000000E-0001"));

    // The smallest the slider allows applies now, and the next start reads it as 1.
    m_window.reset();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    QCOMPARE(window().settings().windowMagnification, 0.8);
    m_dialogs->dialogAnswers.enqueue([](QDialog &dialog) {
        auto &scale = static_cast<TfrmWindowScale &>(dialog);
        // Asking for 0 gives the dialog's 0.5 floor.
        scale.setMagnification(0);
        scale.btnOk()->click();
        return scale.result();
    });
    window().menus().action(u"mnuSetWindowMagnification"_s)->trigger();
    QCOMPARE(window().settings().windowMagnification, 0.5);
    QCOMPARE(window().pages().panel()->height(), qRound(full.height() * 0.5));
    restart();
    QCOMPARE(window().settings().windowMagnification, 1.0);
    QCOMPARE(window().pages().panel()->size(), full);
}

void TestOptions::magnificationCancelled()
{
    const QSize full = window().pages().panel()->size();
    // A magnification moved to 0.6 and then cancelled is not applied or stored.
    m_dialogs->dialogAnswers.enqueue([](QDialog &dialog) {
        auto &scale = static_cast<TfrmWindowScale &>(dialog);
        scale.setMagnification(0.6);
        scale.btnCancel()->click();
        return scale.result();
    });
    window().menus().action(u"mnuSetWindowMagnification"_s)->trigger();
    QCOMPARE(window().settings().windowMagnification, 1.0);
    QCOMPARE(window().pages().panel()->size(), full);
}

void TestOptions::clientFileFolder()
{
    const QString before = m_installation->folders.clientFiles;
    const QString chosen = m_installation->path(u"Cases"_s);
    QVERIFY(QDir().mkpath(chosen));
    m_dialogs->foldersToChoose.enqueue(chosen);
    window().menus().action(u"mnuClientFilesFolder"_s)->trigger();
    // The folder picker is given its title and the current client files folder to start from.
    QCOMPARE(m_dialogs->folderTitles, (QStringList {u"Select client file folder (TL5)"_s, before}));
    QCOMPARE(window().folders().clientFiles, chosen);
    // New cases start there from a copy of the installed default case.
    QVERIFY(QFileInfo::exists(chosen + u"/default.tl5"_s));

    // An empty name cancels the Open dialog; only the folder it opened in is checked, with a
    // trailing slash.
    m_dialogs->filesToOpen.enqueue(QString());
    window().menus().action(u"mnuOpen"_s)->trigger();
    QCOMPARE(m_dialogs->fileDialogs.constLast().folder, chosen + u'/');

    // The chosen folder is a setting and survives a restart.
    restart();
    QCOMPARE(window().folders().clientFiles, chosen);
    QVERIFY(m_dialogs->failures.isEmpty());
}

void TestOptions::folderPickerCancelled()
{
    const Folders before = window().folders();
    // An empty string cancels each picker, and both folders stay as they were.
    m_dialogs->foldersToChoose.enqueue(QString());
    window().menus().action(u"mnuClientFilesFolder"_s)->trigger();
    m_dialogs->foldersToChoose.enqueue(QString());
    window().menus().action(u"mnuRtfWorkFolder"_s)->trigger();
    QCOMPARE(window().folders().clientFiles, before.clientFiles);
    QCOMPARE(window().folders().rtfWork, before.rtfWork);
}

void TestOptions::worksheetCommands_data()
{
    QTest::addColumn<QString>("kind"); // tree, toolbar, small, menu
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Each worksheet gives four rows, one per way of opening it, so three worksheets give twelve
    // rows named by caption and kind.
    const struct
    {
        const char16_t *tree, *toolbar, *small, *menu, *caption;
    } worksheets[] = {
        {u"tvwKinWk", u"cbtnKinWk", u"cbtnSmlKinWk", u"mnuKinWk", u"Kin/Claimant Worksheet"},
        {u"tvwAccountingWk", u"cbtnAccountingWk", u"cbtnSmlAccountingWk", u"mnuAccountingWk",
            u"Accounting Worksheet"},
        {u"tvwTimeWk", u"cbtnTimeWk", u"cbtnSmlTimeWk", u"mnuTimeWk", u"Time/Services Worksheet"},
    };
    for (const auto &w : worksheets) {
        const QString caption = QString::fromUtf16(w.caption);
        for (const auto &[kind, name] :
            {std::pair {u"tree"_s, w.tree}, std::pair {u"toolbar"_s, w.toolbar},
                std::pair {u"small"_s, w.small}, std::pair {u"menu"_s, w.menu}})
            QTest::addRow("%s %s", qPrintable(caption), qPrintable(kind))
                << kind << QString::fromUtf16(name) << caption;
    }
}

void TestOptions::worksheetCommands()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // A kin row typed into the grids: closing the worksheet recalculates the case with it.
    MarkKin(window().store(), 5, 30);
    QCOMPARE(window().store().NoOfForm14_0a(), 0);
    QString shown;
    // The worksheet is only looked at for its title and then rejected at once.
    m_dialogs->dialogAnswers.enqueue([&shown](QDialog &worksheet) {
        shown = worksheet.windowTitle();
        return int(QDialog::Rejected);
    });
    // The tree is driven by its itemClicked signal, the menu by triggering its action, and both
    // button kinds by a click.
    if (kind == u"tree") {
        QTreeWidgetItem *item = window().tree()->item(name);
        QVERIFY(item);
        emit window().tree()->itemClicked(item, 0);
    } else if (kind == u"menu") {
        window().menus().action(name)->trigger();
    } else {
        window().commandBars().button(name)->click();
    }
    QCOMPARE(shown, caption);
    // Even a rejected worksheet recalculates the case on closing, so the marked kin now yield
    // copies of form 14.0a.
    QVERIFY(window().store().NoOfForm14_0a() > 0);
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
}

void TestOptions::kinWorksheetFailureIsReported()
{
    // A failure inside the worksheet window that it did not report itself.
    m_dialogs->dialogAnswers.enqueue([](QDialog &) -> int { throw std::runtime_error("broken"); });
    window().commandBars().button(u"cbtnKinWk"_s)->click();
    // The exception is turned into one reported code, without a failure message.
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {14050});
    QVERIFY(m_dialogs->failures.isEmpty());
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"
