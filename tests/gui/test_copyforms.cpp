// Copies of forms: the copy picker, and New, View and Delete of the multi-copy forms.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "pages/copyforms.h"
#include "pages/multipledialog.h"
#include "shell/filecommands.h"
#include "shell/mainmenus.h"
#include "shell/navigationtree.h"
#include "window/mnemonics.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

namespace {

// Answers the copy picker: records its list, picks a position and presses a button.
// The title of every picker the tests answered, in order.
QStringList pickerTitles;

// Builds the answer for the next queued dialog. The returned lambda keeps `listed` by reference,
// so that list must still exist when the dialog is answered. It appends each picker's title to
// pickerTitles, which nothing clears, so tests read only its last entry. The dynamic_cast to a
// reference throws std::bad_cast if the queued answer meets a dialog other than TfrmMultiple. The
// lambda returns the picker's own result, so pressing Cancel hands the caller a rejection.
std::function<int(QDialog &)> pick(QStringList &listed, int position, bool ok = true)
{
    return [&listed, position, ok](QDialog &dialog) {
        auto &picker = dynamic_cast<TfrmMultiple &>(dialog);
        pickerTitles.append(picker.windowTitle());
        for (int i = 0; i < picker.ComboBox1()->count(); ++i)
            listed.append(picker.ComboBox1()->itemText(i));
        // `position` is a zero-based index into the combo box: with three copies listed, 2 picks
        // the third.
        picker.ComboBox1()->setCurrentIndex(position);
        (ok ? picker.btnOk() : picker.btnCancel())->click();
        return picker.result();
    };
}

} // namespace

// Each test gets a new installation, new fake dialogs and a new main window from init, and cleanup
// discards them. No store contents or copy counts carry over from one test to the next.
class TestCopyForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFirstCopyOfForm15_7();
    void newBeyondNinetyEightCopiesIsRefused();
    void viewWithOneCopyShowsItAtOnce();
    void viewWithThreeCopiesOffersThemAndCancelShowsNothing();
    void deleteMovesLaterCopiesDown();
    void typingAfterDeleteReachesNoOtherCase();
    void deleteOfTheLastCopyShowsTheFirstPage();
    void deleteAnsweredNoChangesNothing();
    void deleteOfTheOnlyCopy();
    void kinContinuationPicker();
    void pickerLabels_data();
    void pickerLabels();
    void pickerLayout();
    void copyCommandsKeepWhatWasTypedOnTheShownPage();

private:
    TfrmMain &window() { return *m_window; }
    TAnswer &store() { return m_window->store(); }
    void addCopies(int tag, int count);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestCopyForms::init()
{
    // The window is built from the installation's folders and answers its dialogs through
    // m_dialogs, so both must exist before it.
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestCopyForms::cleanup()
{
    // Fails the test when any dialog was recorded as unexpected, naming them all. The window is
    // then destroyed before the dialogs and installation it refers to.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestCopyForms::addCopies(int tag, int count)
{
    // Each NewForm call adds one copy and shows it, so tests that want another starting page call
    // DisplayAPage afterwards.
    for (int i = 0; i < count; ++i)
        window().copyForms().NewForm(tag);
}

void TestCopyForms::newFirstCopyOfForm15_7()
{
    // Before the first copy exists, View is hidden in the tree and Delete is hidden in the menu.
    QVERIFY(window().tree()->item(u"tvwForm15_7View"_s)->isHidden());
    QVERIFY(!window().menus().action(u"mnu15_7Delete"_s)->isVisible());
    // Leaves text in copy index 1. Once NewForm has added copy 0, index 1 is the spare slot after
    // it and must come back blank.
    store().Page(27, 1).setText(6, u"left over"_s);
    // Cleared so that the isModified check at the end can pass only if NewForm set the flag.
    window().setModified(false);

    // Tag 2700 works on page 27. One copy makes both the form count and the page count 1 and shows
    // copy 0.
    window().copyForms().NewForm(2700);
    QCOMPARE(store().NoOfForm15_7(), 1);
    QCOMPARE(store().PgCt(27), 1);
    QCOMPARE(window().pages().currentPage(), 27);
    QCOMPARE(window().pages().currentCopy(), 0);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtPurpose"_s)->text(), QString());
    QCOMPARE(store().Page(27, 1).text(6), QString()); // a fresh spare copy
    QVERIFY(!window().tree()->item(u"tvwForm15_7View"_s)->isHidden());
    QVERIFY(!window().tree()->item(u"tvwForm15_7Delete"_s)->isHidden());
    QVERIFY(window().menus().action(u"mnu15_7View"_s)->isVisible());
    QVERIFY(window().isModified());
}

void TestCopyForms::newBeyondNinetyEightCopiesIsRefused()
{
    // The count is set straight to 98 in the store, with the page count kept in step, so one more
    // New goes past the limit.
    store().NoOfForm22_3() = 98;
    store().PgCt(12) = 98;
    window().setModified(false);
    // The request goes out through the navigation tree's signal, the way the tree issues it.
    // QTRY_COMPARE then spins the event loop until the report arrives, so the check holds whether
    // the command runs at once or later.
    QMetaObject::invokeMethod(window().tree(),
        [this] { emit window().tree()->commandRequested(NavigationCommand::NewForm, 1200); });
    QTRY_COMPARE(m_dialogs->reportedCodes, QList<int> {18012});
    // Both counts staying at 98, with page 0 still shown, prove the refused command added nothing
    // and moved nowhere.
    QCOMPARE(store().NoOfForm22_3(), 98);
    QCOMPARE(store().PgCt(12), 98);
    QVERIFY(m_dialogs->failures.isEmpty()); // the abandoned command ends silently
    QCOMPARE(window().pages().currentPage(), 0);
}

void TestCopyForms::viewWithOneCopyShowsItAtOnce()
{
    // Only one copy exists, so no picker answer is queued: ViewForm must go straight to copy 0.
    addCopies(3200, 1);
    // Leaving page 32 first means the text written next can reach edtFirst only if ViewForm loads
    // the copy from the store.
    window().pages().DisplayAPage(0);
    store().Page(32, 0).setText(6, u"Only sheet"_s);
    window().copyForms().ViewForm(3200);
    QCOMPARE(window().pages().currentPage(), 32);
    QCOMPARE(window().pages().currentCopy(), 0);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtFirst"_s)->text(), u"Only sheet"_s);
}

void TestCopyForms::viewWithThreeCopiesOffersThemAndCancelShowsNothing()
{
    addCopies(2700, 3);
    window().pages().DisplayAPage(0);
    // Labels each copy by its answer 6, e.g. copy 2 reads "Purpose 2", so the picker's list shows
    // which entry is which copy.
    for (int copy = 0; copy < 3; ++copy)
        store().Page(27, copy).setText(6, u"Purpose %1"_s.arg(copy));

    QStringList listed;
    // First pass: picks position 2 but presses Cancel, so page 0 must stay shown.
    m_dialogs->dialogAnswers.enqueue(pick(listed, 2, false));
    window().copyForms().ViewForm(2700);
    QCOMPARE(listed, (QStringList {u"Purpose 0"_s, u"Purpose 1"_s, u"Purpose 2"_s}));
    QCOMPARE(window().pages().currentPage(), 0);

    listed.clear();
    // Second pass: the same position with OK shows copy 2 on page 27.
    m_dialogs->dialogAnswers.enqueue(pick(listed, 2));
    window().copyForms().ViewForm(2700);
    QCOMPARE(window().pages().currentPage(), 27);
    QCOMPARE(window().pages().currentCopy(), 2);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtPurpose"_s)->text(), u"Purpose 2"_s);
}

void TestCopyForms::deleteMovesLaterCopiesDown()
{
    addCopies(2700, 3);
    window().pages().DisplayAPage(0);
    // The third copy (index 2) gets text plus an override on answer 26, so the move down can be
    // seen to carry both.
    const AnswerList third = store().Page(27, 2);
    third.setText(6, u"Third"_s);
    third.setOvRide(26, true);
    third.setText(26, u"Judge of the third"_s);
    store().Page(27, 1).setText(6, u"Second"_s);
    window().setModified(false);

    QStringList listed;
    // Picks position 1, the middle copy, and queues Yes for the confirmation question.
    m_dialogs->dialogAnswers.enqueue(pick(listed, 1));
    m_dialogs->yesNoAnswers.enqueue(true);
    window().copyForms().DeleteForm(2700);
    QCOMPARE(m_dialogs->questions.last(), u"Are You Sure You Want To Delete the selected Form?"_s);
    const AnswerList second = store().Page(27, 1);
    // Copy 2 has moved into index 1 with its text, its override flag and its overridden answer.
    // Index 2 is left blank and unoverridden, and both counts fall from 3 to 2.
    QCOMPARE(second.text(6), u"Third"_s);
    QVERIFY(second.ovRide(26));
    QCOMPARE(second.text(26), u"Judge of the third"_s);
    QCOMPARE(store().Page(27, 2).text(6), QString());
    QVERIFY(!store().Page(27, 2).ovRide(26));
    QCOMPARE(store().NoOfForm15_7(), 2);
    QCOMPARE(store().PgCt(27), 2);
    // The picker said what it was for.
    QCOMPARE(pickerTitles.last(), u"Delete a Form"_s);
    // The copy that took the deleted one's place is shown, never the blank spare copy.
    QCOMPARE(window().pages().currentPage(), 27);
    QCOMPARE(window().pages().currentCopy(), 1);
    QCOMPARE(PageControl<QLineEdit>(window(), u"edtPurpose"_s)->text(), u"Third"_s);
    QVERIFY(window().isModified());
}

void TestCopyForms::typingAfterDeleteReachesNoOtherCase()
{
    // With two copies, deleting index 1 leaves copy 0, which DeleteForm shows.
    addCopies(2700, 2);
    window().pages().DisplayAPage(0);
    store().Page(27, 1).setText(6, u"Second"_s);
    QStringList listed;
    m_dialogs->dialogAnswers.enqueue(pick(listed, 1));
    m_dialogs->yesNoAnswers.enqueue(true);
    window().copyForms().DeleteForm(2700);
    QCOMPARE(window().pages().currentCopy(), 0);

    auto *purpose = PageControl<QLineEdit>(window(), u"edtPurpose"_s);
    purpose->setFocus();
    purpose->selectAll();
    QTest::keyClicks(purpose, u"Typed after Delete"_s);
    // Storing the page now must write into copy 0 only; index 1, the slot just freed, stays blank.
    window().pages().Components2Answers();
    QCOMPARE(store().Page(27, 0).text(6), u"Typed after Delete"_s);
    QCOMPARE(store().Page(27, 1).text(6), QString()); // the spare copy stays blank

    // A new case forgets the shown page: nothing of it reaches the new store.
    QTest::keyClicks(purpose, u" and more"_s);
    // The typing marked the case modified, so New asks whether to save; No discards the case.
    m_dialogs->saveChoices.enqueue(SaveChoice::No);
    window().fileCommands().New();
    // A fresh copy in the new case. Both it and the spare slot after it must be blank, so the
    // unleft text of the old page never reached the new store.
    window().copyForms().NewForm(2700);
    for (int copy = 0; copy <= 1; ++copy)
        QCOMPARE(store().Page(27, copy).text(6), QString());
}

void TestCopyForms::deleteOfTheLastCopyShowsTheFirstPage()
{
    // One copy of the form at tag 3200, counted by NoOfCPID. With one copy, DeleteForm asks only
    // the Yes/No question.
    addCopies(3200, 1);
    m_dialogs->yesNoAnswers.enqueue(true);
    window().copyForms().DeleteForm(3200);
    QCOMPARE(store().NoOfCPID(), 0);
    QCOMPARE(window().pages().currentPage(), 0);
}

void TestCopyForms::deleteAnsweredNoChangesNothing()
{
    // After a No answer, the count, the page count and answer 4 all stay as they were, and page 0
    // stays shown.
    addCopies(3200, 1);
    window().pages().DisplayAPage(0);
    store().Page(32, 0).setText(4, u"Keep me"_s);
    m_dialogs->yesNoAnswers.enqueue(false);
    window().copyForms().DeleteForm(3200);
    QCOMPARE(store().NoOfCPID(), 1);
    QCOMPARE(store().PgCt(32), 1);
    QCOMPARE(store().Page(32, 0).text(4), u"Keep me"_s);
    QCOMPARE(window().pages().currentPage(), 0);
}

void TestCopyForms::deleteOfTheOnlyCopy()
{
    // Tag 1200 is counted by NoOfForm22_3. Once its only copy is deleted, the tree hides Delete
    // and shows New again.
    addCopies(1200, 1);
    store().Page(12, 0).setText(5, u"Deposit"_s);
    m_dialogs->yesNoAnswers.enqueue(true);
    window().copyForms().DeleteForm(1200); // no picker with one copy
    QCOMPARE(store().NoOfForm22_3(), 0);
    QCOMPARE(store().PgCt(12), 0);
    // Copy 0's text is erased along with the copy, not merely hidden behind a zero count.
    QCOMPARE(store().Page(12, 0).text(5), QString());
    QVERIFY(window().tree()->item(u"tvwForm22_3Delete"_s)->isHidden());
    QVERIFY(!window().tree()->item(u"tvwForm22_3New"_s)->isHidden());
}

void TestCopyForms::kinContinuationPicker()
{
    // Three kin are listed on form 14.0 itself; the rest need continuation sheets.
    MarkKin(store(), 5, 3);
    // MarkKin(store(), 5, 3) leads to one continuation copy. With one copy no picker answer is
    // queued, so the copy is shown at once on page 18.
    window().copyForms().ContinuationDlg(1800);
    QCOMPARE(store().NoOfForm14_0a(), 1);
    QCOMPARE(window().pages().currentPage(), 18);
    QCOMPARE(window().pages().currentCopy(), 0);
    QVERIFY(!window().tree()->item(u"tvwForm14_0KinCont"_s)->isHidden());

    // The count given here is 2 + 18 * 2 + 1 = 39, which the test expects to need three
    // continuation copies; with three copies the picker appears.
    MarkKin(store(), 5, 2 + 18 * 2 + 1);
    QStringList listed;
    m_dialogs->dialogAnswers.enqueue(pick(listed, 2));
    window().copyForms().ContinuationDlg(1800);
    QCOMPARE(store().NoOfForm14_0a(), 3);
    QCOMPARE(listed.size(), 3);
    for (int copy = 0; copy < 3; ++copy)
        QCOMPARE(listed.at(copy), store().Page(18, copy).text(6));
    QCOMPARE(window().pages().currentCopy(), 2);
}

void TestCopyForms::pickerLabels_data()
{
    // Each row gives the page whose copies the picker lists and the labels expected for its two
    // copies.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("labels");
    // No answers are set on page 14, so each copy is labelled by its one-based page number.
    QTest::newRow("medical expenses") << 14 << QStringList {u"Page 1"_s, u"Page 2"_s};
    // Copy 0 holds the 30-character "Confidential information of Jo", padded to 40 with 'x'. The
    // label keeps the first 32 characters: those 30 plus two 'x'.
    QTest::newRow("confidential information, first 32 characters")
        << 32
        << QStringList {u"Confidential information of Jo"_s.leftJustified(32, u'x'), u"Short"_s};
    // Copy 0 has only answer 19 set and copy 1 has only answer 6; each label shows the answer its
    // own copy has.
    QTest::newRow("form 14.2 front") << 4 << QStringList {u"answer 19"_s, u"answer 6"_s};
    // A blank entry would name no copy: an empty answer gives the page number.
    QTest::newRow("form 15.7, second copy still empty")
        << 27 << QStringList {u"Purchase of a wheelchair van"_s, u"Page 2"_s};
}

void TestCopyForms::pickerLabels()
{
    QFETCH(int, page);
    QFETCH(QStringList, labels);
    // Each kind named in the data rows is given two copies, so every picker here has exactly two
    // entries.
    store().NoOfMedExps() = 2;
    store().NoOfCPID() = 2;
    store().NoOfForm14_2() = 2;
    store().NoOfForm15_7() = 2;
    store().Page(27, 0).setText(6, u"Purchase of a wheelchair van"_s);
    store().Page(32, 0).setText(4, u"Confidential information of Jo"_s.leftJustified(40, u'x'));
    store().Page(32, 1).setText(4, u"Short"_s);
    store().Page(4, 0).setText(19, u"answer 19"_s);
    store().Page(4, 1).setText(6, u"answer 6"_s);
    TfrmMultiple picker(page, store(), &window());
    // With two copies, MaxForms is 1.
    QCOMPARE(picker.MaxForms, 1);
    QStringList listed;
    for (int i = 0; i < picker.ComboBox1()->count(); ++i)
        listed.append(picker.ComboBox1()->itemText(i));
    QCOMPARE(listed, labels);
    // The first copy is selected when the picker opens.
    QCOMPARE(picker.ComboBox1()->currentIndex(), 0);
}

void TestCopyForms::pickerLayout()
{
    // A picker built for deleting names its OK button Delete, with the mnemonic ignored in the
    // check, and mentions deleting in its label.
    TfrmMultiple deleting(14, store(), nullptr, PickerPurpose::Delete);
    QCOMPARE(WithoutMnemonic(deleting.btnOk()->text()), u"Delete"_s);
    QVERIFY(deleting.Label1()->text().contains(u"delete"_s));

    // The default picker has a fixed size and fixed control geometry, a bold OK button, and no
    // close button in its title bar.
    TfrmMultiple picker(14, store());
    QCOMPARE(picker.windowTitle(), u"Multiple Form Selection Dialog"_s);
    QCOMPARE(picker.size(), QSize(396, 230));
    QCOMPARE(picker.Label1()->geometry(), QRect(24, 8, 345, 105));
    QCOMPARE(picker.btnOk()->geometry(), QRect(80, 184, 80, 30));
    QCOMPARE(picker.btnCancel()->geometry(), QRect(248, 184, 80, 30));
    QVERIFY(picker.btnOk()->font().bold());
    QCOMPARE(picker.ComboBox1()->geometry().topLeft(), QPoint(64, 137));
    QCOMPARE(picker.ComboBox1()->width(), 273);
    QVERIFY(!(picker.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestCopyForms::copyCommandsKeepWhatWasTypedOnTheShownPage()
{
    // A menu command leaves the field typed into unleft: nothing stored it yet.
    const auto typeName = [this](const QString &name) {
        // Types into page 0's edtName and stays in the field, so only the command that follows can
        // store the text.
        auto *edit = PageControl<QLineEdit>(window(), u"edtName"_s);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, name);
    };
    typeName(u"Typed before View"_s);
    // No copy of form 15.7 exists yet and no picker answer is queued, yet the typed name must
    // still be stored in page 0 answer 0.
    window().copyForms().ViewForm(2700);
    QCOMPARE(store().Page(0, 0).text(0), u"Typed before View"_s);

    // Adds one copy, then returns to page 0 to type again before DeleteForm, whose Yes is queued.
    addCopies(2700, 1);
    window().pages().DisplayAPage(0);
    typeName(u"Typed before Delete"_s);
    m_dialogs->yesNoAnswers.enqueue(true);
    window().copyForms().DeleteForm(2700);
    QCOMPARE(store().NoOfForm15_7(), 0);
    QCOMPARE(store().Page(0, 0).text(0), u"Typed before Delete"_s);
}

// Runs every private slot of TestCopyForms, with init before each and cleanup after.
QTEST_MAIN(TestCopyForms)
#include "test_copyforms.moc"
