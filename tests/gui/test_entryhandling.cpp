// Leaving a field, recalculating and overriding calculated answers.

#include "guitestsupport.h"

#include "answers/answerstore.h"
#include "answers/entrykinds.h"
#include "case/casedocument.h"
#include "pages/copyforms.h"
#include "shell/commandbars.h"
#include "shell/mainmenus.h"
#include "worksheets/worksheetwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Every test starts from a new main window with its own installation and fake dialogs, built in
// init and discarded in cleanup.
class TestEntryHandling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterReformatsStoresRecalculatesAndMovesOn_data();
    void enterReformatsStoresRecalculatesAndMovesOn();
    void unreadableEntryIsRefusedWhereItIsTyped_data();
    void unreadableEntryIsRefusedWhereItIsTyped();
    void textLongerThanAPaperPrintsIsRefused();
    void enterInAMemoMovesOn();
    void overrideSurvivesRecalculationUntilCancelled();
    void overrideAndCancelByTheirKeys();
    void windowShortcutsWinInEveryField_data();
    void windowShortcutsWinInEveryField();
    void overrideCommandsFollowTheEnteredField();
    void overrideWithTheFocusElsewhereChangesNothing();
    void insertToday();
    void pageDownMovesHalfAView();
    void leavingAnotherFieldDuringAMessageStartsNoCalculation();
    void calculationTakesTheOpenWorksheetsRows();
    void refreshCommands();

private:
    TfrmMain &window() { return *m_window; }
    // Looks the field up on the window at each call. Tests call it again after the shown page
    // changes, because the same name can then find a field on the new page.
    QLineEdit *edit(const QString &name) { return PageControl<QLineEdit>(*m_window, name); }
    // Uses isHidden rather than isVisible, so the answer depends on the button's own flag, not on
    // whether its bar or window is on screen.
    bool shown(const QString &button) { return !window().commandBars().button(button)->isHidden(); }

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestEntryHandling::init()
{
    m_installation = std::make_unique<TestInstallation>();
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
}

void TestEntryHandling::cleanup()
{
    // Fails on any dialog recorded as unexpected, then destroys the window before the dialogs and
    // folders it uses.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestEntryHandling::enterReformatsStoresRecalculatesAndMovesOn_data()
{
    // `typed` is the keystrokes, `shown` the edit's text after Return, `answer` an index on page
    // 13 copy 0, `stored` the text kept there, and `next` the field Return must focus.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("next");
    // Each row's next field is the field of the row after it, ending at edtUnbound.
    QTest::newRow("amount") << u"edtAmount"_s << u"1234.5"_s << u"1,234.50"_s << 11 << u"1,234.50"_s
                            << u"edtPercent"_s;
    // A percentage is shown with two decimals and a percent sign but stored as a fraction: 12.5
    // appears as 12.50% on screen and is stored as 12.5 / 100 = 0.125.
    QTest::newRow("percentage") << u"edtPercent"_s << u"12.5"_s << u"12.50%"_s << 13 << u"0.125"_s
                                << u"edtWhole"_s;
    // A whole amount gains grouping and two decimals (1234 becomes 1,234.00); a small number gains
    // grouping only (1,234).
    QTest::newRow("whole amount") << u"edtWhole"_s << u"1234"_s << u"1,234.00"_s << 38
                                  << u"1,234.00"_s << u"edtNumber"_s;
    QTest::newRow("small number") << u"edtNumber"_s << u"1234"_s << u"1,234"_s << 39 << u"1,234"_s
                                  << u"edtText"_s;
    // Text keeps its leading space, both on screen and in the store.
    QTest::newRow("text") << u"edtText"_s << u" as typed"_s << u" as typed"_s << 40
                          << u" as typed"_s << u"edtUnbound"_s;
}

void TestEntryHandling::enterReformatsStoresRecalculatesAndMovesOn()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, next);
    // Tag 1300 shows page 13.
    window().pages().DisplayAPage(1300);
    // The attorney on the general information page reaches form 22.4 by the calculation.
    window().store().Page(0, 0).setText(14, u"Ann Counsel"_s);
    QLineEdit *typedInto = edit(field);
    typedInto->setFocus();
    typedInto->selectAll();
    QTest::keyClicks(typedInto, typed);
    // Return, not Tab, leaves the field here. It must reformat the text, store it, recalculate and
    // move the focus on.
    QTest::keyClick(typedInto, Qt::Key_Return);

    QCOMPARE(typedInto->text(), shown);
    QCOMPARE(window().store().Page(13, 0).text(answer), stored);
    QCOMPARE(edit(u"edtAttorney"_s)->text(), u"Ann Counsel"_s);
    QCOMPARE(window().focusWidget(), edit(next));
    // The case is marked modified and no error is reported.
    QVERIFY(window().isModified());
    QVERIFY(m_dialogs->reportedCodes.isEmpty());
}

void TestEntryHandling::unreadableEntryIsRefusedWhereItIsTyped_data()
{
    // `tag` picks the page (tag / 100 is its page number), `index` the answer the field stores to,
    // `code` the report expected for the typed text, and `mended` a text the field then accepts.
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("mended");
    // "15O,OOO" has the letter O where zeros belong; the mended row types the digits.
    QTest::newRow("amount with letters for digits")
        << 1300 << u"edtAmount"_s << 11 << u"15O,OOO"_s << 21202 << u"150,000.00"_s;
    QTest::newRow("amount in words")
        << 1300 << u"edtAmount"_s << 11 << u"five hundred thousand"_s << 21202 << u"500000"_s;
    QTest::newRow("date that does not exist")
        << 0 << u"edtDeathDate"_s << 8 << u"13/45/2024"_s << 21180 << u"3/14/2024"_s;
}

void TestEntryHandling::unreadableEntryIsRefusedWhereItIsTyped()
{
    QFETCH(int, tag);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, mended);
    window().pages().DisplayAPage(tag);
    // Copy 0 of the page shown: tag 1300 gives page 13, tag 0 gives page 0.
    const AnswerList answers = window().store().Page(tag / 100, 0);
    QLineEdit *entry = edit(field);
    entry->setFocus();
    // A known earlier value, so the later checks can tell that the refused text stored nothing
    // over it.
    answers.setText(index, u"before"_s);
    entry->selectAll();
    QTest::keyClicks(entry, typed);
    // Tab leaves the field, which runs the conversion that refuses the text.
    QTest::keyClick(entry, Qt::Key_Tab);
    // The conversion's own message, with the field named and what to type.
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {code});
    // The report's detail quotes what was typed.
    QVERIFY(m_dialogs->reports.last().detail.contains(typed));
    QVERIFY(!m_dialogs->reports.last().detail.isEmpty());
    // The text stays for correction, marked, and nothing is stored, not even when the page is
    // stored; a recalculation leaves the text as typed.
    QCOMPARE(entry->text(), typed);
    // The refused field is marked through its entryRefused property.
    QVERIFY(entry->property("entryRefused").toBool());
    window().pages().Components2Answers();
    QCOMPARE(answers.text(index), u"before"_s);
    window().pages().CompleteCalc();
    QCOMPARE(entry->text(), typed);

    entry->setFocus();
    entry->selectAll();
    QTest::keyClicks(entry, mended);
    // Leaving with the mended text reports nothing more (the count stays 1), clears the mark and
    // stores a value in place of "before".
    QTest::keyClick(entry, Qt::Key_Tab);
    QCOMPARE(m_dialogs->reportedCodes.size(), 1);
    QVERIFY(!entry->property("entryRefused").toBool());
    QVERIFY(answers.text(index) != u"before"_s);
}

void TestEntryHandling::textLongerThanAPaperPrintsIsRefused()
{
    QLineEdit *name = edit(u"edtName"_s);
    name->setFocus();
    // 300 characters, past the 283 that the warning names as the limit.
    name->setText(QString(300, u'x'));
    QTest::keyClick(name, Qt::Key_Tab);
    // Over-long text gets a warning, not an error report, and the full text stays in the field.
    QCOMPARE(m_dialogs->warnings.size(), 1);
    QVERIFY2(m_dialogs->warnings.last().contains(u"at most 283 characters"_s),
        qPrintable(m_dialogs->warnings.last()));
    QVERIFY(name->property("entryRefused").toBool());
    QCOMPARE(name->text().size(), 300);
    // Storing the page leaves page 0 answer 0 empty, because the refused name is not stored.
    window().pages().Components2Answers();
    QCOMPARE(window().store().Page(0, 0).text(0), QString());

    // A memo is checked when it is left.
    window().pages().DisplayAPage(1300);
    auto *memo = PageControl<QPlainTextEdit>(window(), u"memNotes"_s);
    memo->setFocus();
    // 30000 characters in the memo. Moving the focus to edtAmount is what checks it, and it gives
    // the second warning.
    memo->setPlainText(QString(30000, u'm'));
    edit(u"edtAmount"_s)->setFocus();
    QCOMPARE(m_dialogs->warnings.size(), 2);
    QVERIFY(memo->property("entryRefused").toBool());
}

void TestEntryHandling::enterInAMemoMovesOn()
{
    window().pages().DisplayAPage(1300);
    auto *memo = PageControl<QPlainTextEdit>(window(), u"memNotes"_s);
    memo->setFocus();
    QTest::keyClicks(memo, u"one"_s);
    // Return ends the memo entry instead of adding a line break: the text stays "one" and the
    // focus moves off.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), u"one"_s);
    QVERIFY(window().focusWidget() != memo);
}

void TestEntryHandling::overrideSurvivesRecalculationUntilCancelled()
{
    QLineEdit *generalJudge = edit(u"edtJudge"_s);
    generalJudge->setFocus();
    // Typed on page 0 and never left. The new copy of page 27 can show it in its calculated
    // edtJudge only if NewForm stored it first.
    QTest::keyClicks(generalJudge, u"Judge Holloway"_s);
    window().copyForms().NewForm(2700);
    QLineEdit *judge = edit(u"edtJudge"_s);
    QCOMPARE(judge->text(), u"Judge Holloway"_s);
    // A calculated answer stays read-only until it is overridden.
    QVERIFY(judge->isReadOnly());

    judge->setFocus();
    // On an overridable field only Override shows; Cancel Override stays hidden.
    QVERIFY(shown(u"cbtnOverride"_s) && !shown(u"cbtnCancelOverride"_s));
    // The popup's Override makes the field editable, restyles it as EditOverridden and swaps which
    // buttons show; the small Cancel Override button appears too.
    window().menus().action(u"popOverride"_s)->trigger();
    QVERIFY(!judge->isReadOnly());
    QCOMPARE(judge->property("styleName").toString(), u"EditOverridden"_s);
    QVERIFY(!shown(u"cbtnOverride"_s) && shown(u"cbtnCancelOverride"_s));
    QVERIFY(shown(u"cbtnSmlCancelOverride"_s));

    judge->selectAll();
    QTest::keyClicks(judge, u"Judge Pro Tem"_s);
    QTest::keyClick(judge, Qt::Key_Return);
    // Three recalculations in a row leave the overridden text on screen and in page 27 answer 26,
    // with its override flag still set.
    for (int run = 0; run < 3; ++run)
        window().pages().CompleteCalc();
    QCOMPARE(judge->text(), u"Judge Pro Tem"_s);
    QCOMPARE(window().store().Page(27, 0).text(26), u"Judge Pro Tem"_s);
    QVERIFY(window().store().Page(27, 0).ovRide(26));

    judge->setFocus();
    QVERIFY(shown(u"cbtnCancelOverride"_s));
    // Cancelling makes the field read-only again, restyles it as EditOverrideable, puts the
    // calculated "Judge Holloway" back and clears the flag.
    QTest::mouseClick(window().commandBars().button(u"cbtnSmlCancelOverride"_s), Qt::LeftButton);
    QVERIFY(judge->isReadOnly());
    QCOMPARE(judge->property("styleName").toString(), u"EditOverrideable"_s);
    QCOMPARE(judge->text(), u"Judge Holloway"_s);
    QVERIFY(!window().store().Page(27, 0).ovRide(26));
}

void TestEntryHandling::overrideAndCancelByTheirKeys()
{
    QLineEdit *generalJudge = edit(u"edtJudge"_s);
    generalJudge->setFocus();
    QTest::keyClicks(generalJudge, u"Judge Holloway"_s);
    window().copyForms().NewForm(2700);
    QLineEdit *judge = edit(u"edtJudge"_s);
    judge->setFocus();
    // Ctrl+E does what the Override command does.
    QTest::keyClick(judge, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(judge->property("styleName").toString(), u"EditOverridden"_s);
    QVERIFY(!judge->isReadOnly());
    judge->selectAll();
    QTest::keyClicks(judge, u"Judge Pro Tem"_s);
    // Ctrl+U gives the answer back to the calculation; it never erases the field.
    QTest::keyClick(judge, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(judge->property("styleName").toString(), u"EditOverrideable"_s);
    // After Ctrl+U, the calculated "Judge Holloway" replaces the typed "Judge Pro Tem", and no
    // override remains in the store.
    QCOMPARE(judge->text(), u"Judge Holloway"_s);
    QVERIFY(!window().store().Page(27, 0).ovRide(26));
}

void TestEntryHandling::windowShortcutsWinInEveryField_data()
{
    // One field of each kind: an edit on page 0, and a memo and a check box on page 13.
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("field");
    QTest::newRow("edit") << 0 << u"edtName"_s;
    QTest::newRow("memo") << 1300 << u"memNotes"_s;
    QTest::newRow("check box") << 1300 << u"cbxPlain"_s;
}

void TestEntryHandling::windowShortcutsWinInEveryField()
{
    QFETCH(int, tag);
    QFETCH(QString, field);
    window().pages().DisplayAPage(tag);
    auto *control = PageControl<QWidget>(window(), field);
    control->setFocus();
    // Only text fields get typing. The check box has no text, so text() gives an empty string for
    // it and the comparison still holds.
    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
        QTest::keyClicks(control, u"Kept"_s);
    const auto text = [control] {
        if (auto *line = qobject_cast<QLineEdit *>(control))
            return line->text();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            return memo->toPlainText();
        return QString();
    };
    const QString typed = text();
    // The field's own meaning of Ctrl+U (erase to the start of the line) never runs.
    QTest::keyClick(control, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(text(), typed);
    // Ctrl+S saves from any field: an untitled case asks for its name.
    m_dialogs->filesToSave.enqueue(QString());
    // An empty file name is queued as the answer to the Save As dialog that the untitled case
    // opens.
    QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
    // Exactly one file dialog opens, titled as Save As, whichever field held the focus.
    QCOMPARE(m_dialogs->fileDialogs.size(), 1);
    QCOMPARE(m_dialogs->fileDialogs.last().title, u"File|Save As Dialog"_s);
}

void TestEntryHandling::overrideCommandsFollowTheEnteredField()
{
    window().pages().DisplayAPage(1300);
    // edtAttorney on page 13 takes overrides, so Override shows and the popup's Override action is
    // visible.
    edit(u"edtAttorney"_s)->setFocus();
    QVERIFY(shown(u"cbtnOverride"_s));
    QVERIFY(window().menus().action(u"popOverride"_s)->isVisible());
    // A button leaves them as they are; a plain edit hides all six.
    PageControl<QPushButton>(window(), u"btnHelpOne"_s)->setFocus();
    // Focusing a button left Override shown.
    QVERIFY(shown(u"cbtnOverride"_s));
    edit(u"edtText"_s)->setFocus();
    for (const QString &name : {u"cbtnOverride"_s, u"cbtnCancelOverride"_s, u"cbtnSmlOverride"_s,
             u"cbtnSmlCancelOverride"_s})
        QVERIFY2(!shown(name), qPrintable(name));
    QVERIFY(!window().menus().action(u"popOverride"_s)->isVisible());
    QVERIFY(!window().menus().action(u"popDontOverride"_s)->isVisible());
}

void TestEntryHandling::overrideWithTheFocusElsewhereChangesNothing()
{
    window().pages().DisplayAPage(1300);
    // With a button focused, OverrideClick has no field to act on.
    PageControl<QPushButton>(window(), u"btnHelpOne"_s)->setFocus();
    window().setModified(false);
    // Neither the modified flag nor the override flag of page 13 answer 7 changes.
    window().pages().OverrideClick();
    QVERIFY(!window().isModified());
    QVERIFY(!window().store().Page(13, 0).ovRide(7));
}

void TestEntryHandling::insertToday()
{
    window().pages().DisplayAPage(1300);
    QCheckBox *box = PageControl<QCheckBox>(window(), u"cbxPlain"_s);
    // On a check box, Insert Today does nothing and the case stays unmodified.
    box->setFocus();
    window().menus().action(u"mnuInsertToday"_s)->trigger();
    QVERIFY(!window().isModified());

    QLineEdit *text = edit(u"edtText"_s);
    text->setFocus();
    // In a text edit, Insert Today writes today's date as M/d/yyyy, e.g. 3/14/2024, and marks the
    // case modified.
    window().menus().action(u"mnuInsertToday"_s)->trigger();
    QCOMPARE(text->text(), QDate::currentDate().toString(u"M/d/yyyy"_s));
    QVERIFY(window().isModified());
}

void TestEntryHandling::pageDownMovesHalfAView()
{
    // A known window size gives the scroll box a known height.
    window().resize(1000, 600);
    window().pages().DisplayAPage(1300);
    QScrollArea *box = window().pages().scrollBox();
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QTest::keyClick(edit(u"edtFocus"_s), Qt::Key_PageDown);
    // PageDown from edtFocus scrolls by half the scroll box's height, e.g. 250 for a box 500
    // pixels high.
    QCOMPARE(box->verticalScrollBar()->value(), box->height() / 2);
}

void TestEntryHandling::leavingAnotherFieldDuringAMessageStartsNoCalculation()
{
    window().pages().DisplayAPage(1300);
    QLineEdit *amount = edit(u"edtAmount"_s);
    amount->setFocus();
    // Counts every emission of the case's calculated signal from here on.
    QSignalSpy calculations(&window().document(), &CaseDocument::calculated);
    // While the message of the bad amount is open, the user moves on through two more fields.
    m_dialogs->whileReportShown = [this](const ErrorReport &) {
        // Runs while the error report is on screen. inCalcOnExit must be true then, and the focus
        // is moved through two more fields as a user would move it.
        QVERIFY(window().pages().inCalcOnExit());
        edit(u"edtPercent"_s)->setFocus();
        edit(u"edtWhole"_s)->setFocus();
    };
    QTest::keyClicks(amount, u"bad"_s);
    QTest::keyClick(amount, Qt::Key_Tab);
    // Removed so that no later report runs the callback.
    m_dialogs->whileReportShown = nullptr;
    // Only the bad amount is reported; no calculation ran, and the flag is cleared afterwards.
    QCOMPARE(m_dialogs->reportedCodes, QList<int> {21202});
    // The refused amount starts no calculation, and neither do the fields left meanwhile.
    QCOMPARE(calculations.size(), 0);
    QVERIFY(!window().pages().inCalcOnExit());
}

void TestEntryHandling::calculationTakesTheOpenWorksheetsRows()
{
    // The case reads only its own grids: a calculation the main window starts while a worksheet
    // window is open (a save and a print begin with one) finds the window's rows there.
    WorksheetGrid &accounting = window().worksheets().ASchedList;
    // Fills row 0 of the main window's accounting grid with a settlement of $100,000.00, which the
    // calculation reads as 100000.
    accounting.setCell(AccountingColumn::Description, 0, u"Settlement"_s);
    accounting.setCell(AccountingColumn::WrongfulDeathCategory, 0, u"Gross Settlement"_s);
    accounting.setCell(AccountingColumn::Amount, 0, u"$100,000.00"_s);
    window().pages().DisplayAPage(0);
    // Calculated from the main window with no worksheet open, the total comes to 100000.
    window().pages().CompleteCalc();
    QCOMPARE(window().store().TtlWDSettlement, 100000.0);

    // Starts at -1, so the comparison with 0.0 also proves that the answer lambda ran.
    double duringTheWindow = -1;
    // Runs while the worksheet window is open. Yes confirms deleting the row in the window's copy,
    // and a calculation started then must already read the window's rows, giving 0.
    m_dialogs->dialogAnswers.enqueue([&](QDialog &dialog) {
        auto &worksheet = dynamic_cast<TfrmWorksheet &>(dialog);
        m_dialogs->yesNoAnswers.enqueue(true);
        worksheet.DeleteClick(); // in the window's copy only
        window().pages().CompleteCalc();
        duringTheWindow = window().store().TtlWDSettlement;
        return int(QDialog::Accepted);
    });
    // Opens the worksheet window, which the queued lambda answers with Accepted; once the window
    // closes, the store's total stays 0.
    window().DisplayAccountingWorksheet();
    QCOMPARE(duringTheWindow, 0.0);
    QCOMPARE(window().store().TtlWDSettlement, 0.0);
}

void TestEntryHandling::refreshCommands()
{
    window().pages().DisplayAPage(1300);
    QLineEdit *text = edit(u"edtText"_s);
    // Set on the widget directly, without leaving it.
    text->setText(u"kept on refresh"_s);
    // The small Refresh stores and recalculates the page in place.
    QPointer<QLineEdit> same = text;
    // The small Refresh keeps the same widget and stores its text into page 13 answer 40.
    QTest::mouseClick(window().commandBars().button(u"cbtnSmlRefresh"_s), Qt::LeftButton);
    // QPointer becomes null when the widget it watches is destroyed, which tells a refresh in
    // place from a rebuild.
    QVERIFY(same);
    QCOMPARE(window().store().Page(13, 0).text(40), u"kept on refresh"_s);
    // The toolbar's Refresh rebuilds the page from its screen file.
    QTest::mouseClick(window().commandBars().button(u"cbtnRefresh"_s), Qt::LeftButton);
    // The toolbar's Refresh destroyed the old widget; the new edtText shows the text the small
    // Refresh stored.
    QVERIFY(!same);
    QCOMPARE(edit(u"edtText"_s)->text(), u"kept on refresh"_s);
}

// Runs every private slot, with init and cleanup around each test and each data function feeding
// the rows of its test.
QTEST_MAIN(TestEntryHandling)
#include "test_entryhandling.moc"
