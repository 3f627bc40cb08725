// Undo and Redo across the whole case: a field left, an override and its cancel, a copy added
// and deleted, the worksheets' rows; the field's own typing, the stack per case and the Edit
// menu's keys.

#include "guitestsupport.h"

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "case/casedocument.h"
#include "pages/copyforms.h"
#include "pages/pagebinding.h"
#include "shell/commandactions.h"
#include "shell/filecommands.h"
#include "shell/mainmenus.h"
#include "shell/undohistory.h"
#include "worksheets/worksheetwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each test starts from a fresh installation, a fresh set of fake dialogs and a fresh main window
// made by init. cleanup fails the test if the fake dialogs logged anything in `unexpected`, and it
// does so before anything is torn down.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldLeftIsUndoneAndRedoneWithItsCalculation();
    void typingBeforeTheFieldIsLeftStaysWithTheField();
    void overrideAndItsCancelAcrossRecalculation();
    void copyAddedAndDeleted();
    void worksheetDeletionUndoneInItsWindow();
    void worksheetStepUndoneFromTheMainWindowReopensIt();
    void worksheetStepsOfEachKind_data();
    void worksheetStepsOfEachKind();
    void stackIsPerCaseAndSurvivesSave();
    void cutCopyPasteAndSelectAllInTheFocusedField();

private:
    TfrmMain &window() { return *m_window; }
    TAnswer &store() { return window().store(); }
    // Every case step the tests count or name lives on this one QUndoStack of the window's undo
    // history. Its count() is the number of steps, and undoText() is the bare name that the Undo
    // action shows after "&Undo ".
    QUndoStack &stack() { return window().undoHistory().stack(); }
    QAction *command(Command which) { return window().commands().action(which); }
    // The edit of the shown page bound to an answer.
    QLineEdit *field(int index);
    // Replaces the field's whole text and then tabs away. Leaving the field is what turns an entry
    // into a step of the case; text typed and not left stays the field's own.
    void typeAndLeave(QLineEdit *edit, const QString &text);
    void openExampleCase();
    // Answers the next worksheet window with `inside`, shown and active as its modal run is.
    void whenWorksheetOpens(std::function<void(TfrmWorksheet &)> inside);
    // Sends the keys to whatever widget has focus, as a user's keystrokes would arrive. The
    // window's shortcuts and the field's own keys therefore compete just as they do in real use.
    void pressKeys(QKeyCombination keys);

    // cleanup releases these in the reverse order to init: first the window, then the dialogs,
    // then the installation.
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestUndo::init()
{
    // InstalledPageScreens asks for an installation with page screens. The tests that never open a
    // case work on the case the window starts with.
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestUndo::cleanup()
{
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

QLineEdit *TestUndo::field(int index)
{
    // Looks only among the line edits of the panel now shown. It yields nullptr when no edit there
    // is bound to `index`, for instance after another page has been displayed.
    for (auto *edit : window().pages().panel()->findChildren<QLineEdit *>()) {
        if (BoundAnswerIndex(edit) == index)
            return edit;
    }
    return nullptr;
}

void TestUndo::typeAndLeave(QLineEdit *edit, const QString &text)
{
    QVERIFY(edit);
    // Tab as the focus reason enters the field as the Tab key would. This matters because entering
    // a field is what leaves the field that had focus before.
    edit->setFocus(Qt::TabFocusReason);
    // Without selecting all, the typed text would be added to what the field already holds rather
    // than replacing it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void TestUndo::openExampleCase()
{
    // The queued path is what the fake file dialog hands to the Open command.
    m_dialogs->filesToOpen.enqueue(CopyOfExampleCase(*m_installation, u"wrongful-death"_s));
    window().fileCommands().Open();
    // Lets the work queued while the case opens run before the stack and the modified flag are
    // checked.
    QCoreApplication::processEvents();
    // Opening and calculating a case is no step.
    QCOMPARE(stack().count(), 0);
    QVERIFY(!window().isModified());
}

void TestUndo::whenWorksheetOpens(std::function<void(TfrmWorksheet &)> inside)
{
    // The fake dialogs run this answer in place of the dialog's modal run, and its return value
    // stands for the dialog's result.
    m_dialogs->dialogAnswers.enqueue([inside = std::move(inside)](QDialog &dialog) {
        dialog.show();
        // The fake modal run activates the window as exec() would.
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("The worksheet window did not become active.");
        // A reference dynamic_cast throws std::bad_cast when the dialog is not a TfrmWorksheet, so
        // a different dialog cannot slip through unnoticed.
        inside(dynamic_cast<TfrmWorksheet &>(dialog));
        return int(QDialog::Accepted);
    });
}

void TestUndo::pressKeys(QKeyCombination keys)
{
    // Without a focused widget there is nowhere to send the keys, so the check fails here.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

void TestUndo::fieldLeftIsUndoneAndRedoneWithItsCalculation()
{
    openExampleCase();
    const QString number = store().Page(0, 0).text(Page00::CaseNumber);
    // Every form repeats the case number in its caption: a calculated answer.
    QCOMPARE(store().Page(1, 0).text(Page01::CaseNumber), number.toUpper());
    // One field left is one step, named after the field. The calculated caption on page 1 follows
    // it in upper case in the same step.
    typeAndLeave(field(Page00::CaseNumber), u"2026 wd 99"_s);
    QCOMPARE(store().Page(1, 0).text(Page01::CaseNumber), u"2026 WD 99"_s);
    QCOMPARE(stack().count(), 1);
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Case number"_s);
    // Nothing has been undone yet, so there is nothing to redo.
    QVERIFY(!command(Command::Redo)->isEnabled());

    // From another field of the page: the keys reach the window's Undo, not the field's.
    QVERIFY(QApplication::focusWidget() != field(Page00::CaseNumber));
    pressKeys(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(store().Page(0, 0).text(Page00::CaseNumber), number);
    QCOMPARE(field(Page00::CaseNumber)->text(), number);
    QCOMPARE(store().Page(1, 0).text(Page01::CaseNumber), number.toUpper());
    // Undo puts focus back on the field it changed, which is what lets the user see the change.
    QCOMPARE(QApplication::focusWidget(), field(Page00::CaseNumber));
    QVERIFY(!window().isModified()); // back where the file stands
    QCOMPARE(command(Command::Redo)->text(), u"&Redo Case number"_s);

    // Both Ctrl+Shift+Z and Ctrl+Y redo. Each round redoes the step and undoes it again, which
    // moves the stack's index but adds nothing, so the count stays at 1.
    for (const QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        pressKeys(redo);
        QCOMPARE(store().Page(0, 0).text(Page00::CaseNumber), u"2026 wd 99"_s);
        QCOMPARE(store().Page(1, 0).text(Page01::CaseNumber), u"2026 WD 99"_s);
        QVERIFY(window().isModified());
        command(Command::Undo)->trigger(); // the Edit menu's entry does the same
        QCOMPARE(store().Page(0, 0).text(Page00::CaseNumber), number);
    }
    QCOMPARE(stack().count(), 1);
}

void TestUndo::typingBeforeTheFieldIsLeftStaysWithTheField()
{
    // No case is opened, so this runs on the case the window starts with, and the judge's name is
    // its only step.
    QLineEdit *judge = field(Page00::ProbateJudge);
    typeAndLeave(judge, u"Hale"_s);
    QLineEdit *county = field(Page00::CourtCounty);
    county->setFocus(Qt::TabFocusReason);
    county->selectAll();
    // The county is typed into but never left, so its text is still the field's own typing and not
    // yet a step of the case.
    QTest::keyClicks(county, u"Adams"_s);

    // The Edit menu offers the field's typing, and Ctrl+Z takes it back in the field alone.
    QMenu *edit = window().menus().menu(u"mnuEdit"_s);
    // Emitting aboutToShow makes the Edit menu update the action texts as it does when it opens.
    // Emitting aboutToHide afterwards returns them to the case's steps.
    QMetaObject::invokeMethod(edit, "aboutToShow");
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Typing"_s);
    QMetaObject::invokeMethod(edit, "aboutToHide");
    QTest::keyClick(county, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(county->text(), QString());
    QCOMPARE(store().Page(0, 0).text(Page00::ProbateJudge), u"Hale"_s);
    QCOMPARE(stack().count(), 1);

    // Nothing of its own left to undo: the case's last step is next.
    QTest::keyClick(county, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(store().Page(0, 0).text(Page00::ProbateJudge), QString());
    QCOMPARE(judge->text(), QString());
}

void TestUndo::overrideAndItsCancelAcrossRecalculation()
{
    openExampleCase();
    window().pages().DisplayAPage(100);
    // The total is a calculated figure, so its field stays read-only until it is overridden.
    QLineEdit *total = field(Page01::TotalSettlement);
    const QString calculated = store().Page(1, 0).text(Page01::TotalSettlement);
    QVERIFY(!calculated.isEmpty());
    QVERIFY(total->isReadOnly());

    total->setFocus(Qt::TabFocusReason);
    // Leaving the page's first field untouched stored the page as it shows its values (the fee
    // percentage of the example in fewer digits): no step of the user's.
    QCOMPARE(stack().count(), 0);
    // Override is a step of its own, separate from the figure typed afterwards, so it takes two
    // undos to get back to the calculation.
    command(Command::Override)->trigger();
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Override Total settlement"_s);
    // The typed 1000 is stored in the page's number format as 1,000.00.
    typeAndLeave(total, u"1000"_s);
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), u"1,000.00"_s);
    window().pages().CompleteCalc(); // an overridden figure outlives every calculation
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), u"1,000.00"_s);

    // The first undo takes back only the typed figure. The override remains, so the field stays
    // editable and shows the calculated value.
    command(Command::Undo)->trigger();
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), calculated);
    QVERIFY(store().Page(1, 0).ovRide(Page01::TotalSettlement));
    QVERIFY(!total->isReadOnly());
    command(Command::Undo)->trigger();
    QVERIFY(!store().Page(1, 0).ovRide(Page01::TotalSettlement));
    QVERIFY(total->isReadOnly());
    QCOMPARE(total->text(), calculated);
    // Both steps are undone, which brings the case back to the state it was opened in, so it
    // counts as unchanged.
    QVERIFY(!window().isModified());

    // The two redos replay the override first and then the typed figure, the same order in which
    // they were done.
    command(Command::Redo)->trigger();
    command(Command::Redo)->trigger();
    QVERIFY(store().Page(1, 0).ovRide(Page01::TotalSettlement));
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), u"1,000.00"_s);
    QCOMPARE(total->text(), u"1,000.00"_s);

    // The cancel is a step too; undone, the figure the user gave is back.
    total->setFocus(Qt::TabFocusReason);
    command(Command::CancelOverride)->trigger();
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), calculated);
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Cancel Override of Total settlement"_s);
    command(Command::Undo)->trigger();
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), u"1,000.00"_s);
    QVERIFY(store().Page(1, 0).ovRide(Page01::TotalSettlement));
}

void TestUndo::copyAddedAndDeleted()
{
    CopyForms &copies = window().copyForms();
    // Each NewForm and each typeAndLeave is a step, which makes four steps before the deletion.
    copies.NewForm(2700);
    typeAndLeave(field(6), u"Headstone"_s);
    copies.NewForm(2700);
    typeAndLeave(field(6), u"Tuition"_s);
    QCOMPARE(store().NoOfForm15_7(), 2);

    // The picker offers the first copy.
    m_dialogs->dialogAnswers.enqueue([](QDialog &) { return int(QDialog::Accepted); });
    // Confirms the deletion when the yes/no question comes.
    m_dialogs->yesNoAnswers.enqueue(true);
    copies.DeleteForm(2700);
    QCOMPARE(store().NoOfForm15_7(), 1);
    // With the first copy gone, the remaining copy moves up to index 0.
    QCOMPARE(store().Page(27, 0).text(6), u"Tuition"_s);
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Delete Copy 1 of Form 15.7"_s);

    // Undo puts the deleted copy back at its former index 0, ahead of the other copy, and shows
    // that copy.
    command(Command::Undo)->trigger();
    QCOMPARE(store().NoOfForm15_7(), 2);
    QCOMPARE(store().PgCt(27), 2);
    QCOMPARE(store().Page(27, 0).text(6), u"Headstone"_s);
    QCOMPARE(store().Page(27, 1).text(6), u"Tuition"_s);
    QCOMPARE(window().pages().currentPage(), 27);
    QCOMPARE(window().pages().currentCopy(), 0);
    QCOMPARE(field(6)->text(), u"Headstone"_s);

    // Back past the second copy's typing to its New: the copy is gone and its page with it.
    command(Command::Undo)->trigger();
    QCOMPARE(command(Command::Undo)->text(), u"&Undo Add a Copy of Form 15.7"_s);
    command(Command::Undo)->trigger();
    QCOMPARE(store().NoOfForm15_7(), 1);
    QCOMPARE(store().PgCt(27), 1);
    QCOMPARE(window().pages().currentCopy(), 0);
    // Redo adds the second copy again and shows it as copy index 1.
    command(Command::Redo)->trigger();
    QCOMPARE(store().NoOfForm15_7(), 2);
    QCOMPARE(window().pages().currentCopy(), 1);
}

void TestUndo::worksheetDeletionUndoneInItsWindow()
{
    openExampleCase();
    // The third row is a suit expense: the forms' total of them follows it.
    const QString expenses = store().Page(1, 0).text(Page01::LitigationExpenses);
    WorksheetGrid rows(AccountingColumn::Count);
    // A failed QVERIFY inside the lambda returns only from the lambda. This flag shows afterwards
    // that the checks in it ran to the end.
    bool checked = false;
    whenWorksheetOpens([&](TfrmWorksheet &worksheet) {
        // Two moves forward from the first row select index 2, the third row.
        worksheet.Navigate(NavigatorMove::Next);
        worksheet.Navigate(NavigatorMove::Next);
        // Leaving the panel saves its entry as the panel shows it: no step of the user's.
        worksheet.btnDelete->setFocus(Qt::TabFocusReason);
        // Taken after the panel's entry has been saved, so the comparison sees the rows as they
        // stand just before the deletion.
        rows = store().worksheets().ASchedList;
        QCOMPARE(stack().count(), 0);
        m_dialogs->yesNoAnswers.enqueue(true);
        QTest::mouseClick(worksheet.btnDelete, Qt::LeftButton);
        QCOMPARE(worksheet.rows().rowCount(), rows.rowCount() - 1);
        QCOMPARE(store().worksheets().ASchedList.rowCount(), rows.rowCount() - 1);
        QCOMPARE(
            command(Command::Undo)->text(), u"&Undo Delete Row 3 of the Accounting worksheet"_s);

        // From the description, which would take Ctrl+Z for itself.
        worksheet.memo(u"memDescription"_s)->setFocus(Qt::TabFocusReason);
        pressKeys(Qt::CTRL | Qt::Key_Z);
        // The undone deletion restores the grid in the open window as well as the store, and it
        // selects the row it brought back.
        QCOMPARE(worksheet.rows(), rows);
        QCOMPARE(store().worksheets().ASchedList, rows);
        QCOMPARE(worksheet.selectedRow(), 2);
        // Only the description's text before the first " | " is expected on the memo's first line.
        QCOMPARE(worksheet.memo(u"memDescription"_s)->toPlainText().split(u'\n').constFirst(),
            rows.cell(AccountingColumn::Description, 2).section(u" | "_s, 0, 0));
        QCOMPARE(store().Page(1, 0).text(Page01::LitigationExpenses), expenses);
        pressKeys(Qt::CTRL | Qt::Key_Y);
        QCOMPARE(worksheet.rows().rowCount(), rows.rowCount() - 1);
        QVERIFY(store().Page(1, 0).text(Page01::LitigationExpenses) != expenses);
        // Ending on the undone state is what lets the main window afterwards find the case
        // unchanged.
        pressKeys(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(worksheet.rows(), rows);
        checked = true;
    });
    window().DisplayAccountingWorksheet();
    QVERIFY(checked);
    QCOMPARE(store().worksheets().ASchedList, rows);
    QCOMPARE(store().Page(1, 0).text(Page01::LitigationExpenses), expenses);
    // The stack's index stands where the file was opened, so the case is not modified.
    QVERIFY(!window().isModified());
}

void TestUndo::worksheetStepUndoneFromTheMainWindowReopensIt()
{
    openExampleCase();
    const WorksheetGrid rows = store().worksheets().ASchedList;
    const QString total = store().Page(1, 0).text(Page01::TotalSettlement);
    whenWorksheetOpens([&](TfrmWorksheet &worksheet) {
        // Row 0 is deleted directly through DeleteClick, with the confirmation answered yes.
        worksheet.StringGrid->setSelectedRow(0);
        m_dialogs->yesNoAnswers.enqueue(true);
        worksheet.DeleteClick();
    });
    window().DisplayAccountingWorksheet();
    // The first row is the gross settlement: the forms' figures followed the deletion.
    QVERIFY(store().Page(1, 0).text(Page01::TotalSettlement) != total);

    // -1 shows whether the second window was opened at all. Undo from the main window must open
    // the worksheet again for this answer to run.
    int selected = -1;
    whenWorksheetOpens([&](TfrmWorksheet &worksheet) {
        QCOMPARE(worksheet.rows(), rows);
        selected = worksheet.selectedRow();
    });
    command(Command::Undo)->trigger();
    QCOMPARE(selected, 0);
    QCOMPARE(store().worksheets().ASchedList, rows);
    QCOMPARE(store().Page(1, 0).text(Page01::TotalSettlement), total);
}

void TestUndo::worksheetStepsOfEachKind_data()
{
    // Each row names one kind of worksheet step, together with the undo text that step must carry.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("name");
    QTest::newRow("entry") << u"entry"_s << u"Change Row 2 of the Kin and Claimants worksheet"_s;
    QTest::newRow("add") << u"add"_s << u"Add Row 3 to the Kin and Claimants worksheet"_s;
    QTest::newRow("insert") << u"insert"_s << u"Insert Row 2 in the Kin and Claimants worksheet"_s;
    QTest::newRow("clear") << u"clear"_s << u"Clear the Kin and Claimants worksheet"_s;
}

void TestUndo::worksheetStepsOfEachKind()
{
    QFETCH(QString, step);
    QFETCH(QString, name);
    // Two kin, both on form 14.0: the form lists them.
    whenWorksheetOpens([](TfrmWorksheet &worksheet) {
        for (const QString &kin : {u"Anna Lee"_s, u"Ben Lee"_s}) {
            if (kin != u"Anna Lee"_s) // the new case's one empty row takes the first
                worksheet.AddClick();
            QTest::keyClicks(worksheet.edit(u"edtName"_s), kin);
            // The click lands at (4, 4) in the button's own coordinates, near its top-left corner.
            QTest::mouseClick(worksheet.button(u"cbx14_0Kin"_s), Qt::LeftButton, {}, QPoint(4, 4));
            // Moving focus to the grid leaves the name field, which saves the row's entry.
            worksheet.StringGrid->setFocus();
        }
    });
    window().DisplayKinWorksheet();
    const WorksheetGrid before = store().worksheets().KSchedList;
    const QString listed = store().Page(2, 0).text(Page02::Kin2Name);
    QCOMPARE(listed, u"Ben Lee"_s);
    const int steps = stack().count();

    whenWorksheetOpens([&](TfrmWorksheet &worksheet) {
        // Selects the second kin and loads that row into the panel before the step is taken.
        worksheet.StringGrid->setSelectedRow(1);
        worksheet.RowToPanel();
        if (step == u"entry") {
            QLineEdit *nameField = worksheet.edit(u"edtName"_s);
            nameField->setFocus();
            nameField->selectAll();
            QTest::keyClicks(nameField, u"Bea"_s);
            // Typing not yet saved is the field's own to undo.
            pressKeys(Qt::CTRL | Qt::Key_Z);
            QVERIFY(nameField->text() != u"Bea"_s);
            // Undoing typing inside the field adds nothing to the case's stack.
            QCOMPARE(stack().count(), steps);
            nameField->selectAll();
            QTest::keyClicks(nameField, u"Bea Lee"_s);
            worksheet.StringGrid->setFocus();
        } else if (step == u"add") {
            worksheet.AddClick();
        } else if (step == u"insert") {
            worksheet.InsertClick();
        } else {
            m_dialogs->yesNoAnswers.enqueue(true);
            worksheet.ClearWorksheetClick();
        }
        // Whatever the kind of step, exactly one step is added, and it carries the row's name.
        QCOMPARE(stack().count(), steps + 1);
        QCOMPARE(stack().undoText(), name);
    });
    window().DisplayKinWorksheet();
    QVERIFY(store().worksheets().KSchedList != before);

    // Undo of a worksheet step opens that worksheet's window again, and this answer closes it at
    // once.
    whenWorksheetOpens([](TfrmWorksheet &) {});
    command(Command::Undo)->trigger();
    QCOMPARE(store().worksheets().KSchedList, before);
    // The form's second kin name is a calculated answer, and it follows the restored rows.
    QCOMPARE(store().Page(2, 0).text(Page02::Kin2Name), listed);
}

void TestUndo::stackIsPerCaseAndSurvivesSave()
{
    openExampleCase();
    typeAndLeave(field(Page00::CaseNumber), u"1"_s);
    typeAndLeave(field(Page00::CaseNumber), u"2"_s);
    // Saving keeps both steps on the stack and marks the current index as the saved state.
    window().fileCommands().Save();
    QCOMPARE(stack().count(), 2);
    QVERIFY(!window().isModified());
    command(Command::Undo)->trigger();
    QVERIFY(window().isModified());
    command(Command::Redo)->trigger();
    QVERIFY(!window().isModified());

    // Undone past the save and changed otherwise: the saved state cannot come back by undo.
    command(Command::Undo)->trigger();
    // A new step after an undo discards the step that could have been redone. The saved state,
    // which was after "2", can therefore no longer be reached.
    typeAndLeave(field(Page00::CaseNumber), u"3"_s);
    command(Command::Undo)->trigger();
    QVERIFY(window().isModified());

    const QString path = window().currentFileName();
    // The case is modified, so New asks whether to save first, and this answer declines.
    m_dialogs->saveChoices.enqueue(SaveChoice::No);
    window().fileCommands().New();
    // The new case starts with an empty stack of its own.
    QCOMPARE(stack().count(), 0);
    QVERIFY(!command(Command::Undo)->isEnabled());
    typeAndLeave(field(Page00::CaseNumber), u"4"_s);
    QCOMPARE(stack().count(), 1);
    // Declines saving the new case's "4" before the saved file is opened again.
    m_dialogs->saveChoices.enqueue(SaveChoice::No);
    m_dialogs->filesToOpen.enqueue(path);
    window().fileCommands().Open();
    QCoreApplication::processEvents();
    QCOMPARE(stack().count(), 0);
    // The file holds "2", the value it had when it was saved. The undo history is not kept in the
    // file.
    QCOMPARE(store().Page(0, 0).text(Page00::CaseNumber), u"2"_s);
}

void TestUndo::cutCopyPasteAndSelectAllInTheFocusedField()
{
    QLineEdit *judge = field(Page00::ProbateJudge);
    QLineEdit *county = field(Page00::CourtCounty);
    judge->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(judge, u"Hale"_s);
    // Ctrl+A and Ctrl+C act on the focused field and put its selected text on the system
    // clipboard.
    pressKeys(Qt::CTRL | Qt::Key_A);
    QCOMPARE(judge->selectedText(), u"Hale"_s);
    pressKeys(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Hale"_s);
    county->setFocus(Qt::TabFocusReason);
    // Paste, Select All and Cut from the command set act on whichever field has focus.
    command(Command::Paste)->trigger();
    QCOMPARE(county->text(), u"Hale"_s);
    command(Command::SelectAll)->trigger();
    command(Command::Cut)->trigger();
    QCOMPARE(county->text(), QString());
    // Leaving the judge's field made a step, so the case counts as modified.
    QVERIFY(window().isModified());
    // The judge's field was left when the county's was entered: its text is the case's.
    QCOMPARE(store().Page(0, 0).text(Page00::ProbateJudge), u"Hale"_s);
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
