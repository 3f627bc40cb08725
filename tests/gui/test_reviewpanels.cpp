// The panels beside the page and the question before a print: the Review panel lists the
// findings of the papers in use after every calculation and takes the lawyer to the field of a
// finding, the Figures panel marks money left unallocated, and a print of papers with problems
// that must be fixed stops for a review unless the lawyer prints anyway.

#include "guitestsupport.h"

#include "answers/answernames.h"
#include "answers/pagecatalogue.h"
#include "documents/printplan.h"
#include "pages/pagebinding.h"
#include "review/figuresmodel.h"
#include "review/figurespanel.h"
#include "review/findingsmodel.h"
#include "review/printquestion.h"
#include "review/reviewpanel.h"
#include "review/reviewpanels.h"
#include "shell/commandactions.h"
#include "shell/filecommands.h"
#include "shell/navigationtree.h"
#include "shell/printcommands.h"
#include "shell/selectedformsdialog.h"
#include "worksheets/worksheetschema.h"
#include "worksheets/worksheetwindow.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

// Tests the Review and Figures panels beside the page, and the question a print asks when its
// papers have problems that must be fixed. init opens a writable copy of the example case for
// every test. Each test then blanks or changes an answer through the page, the store or a
// worksheet, lets the calculation run, and reads the findings back through listed, which flattens
// the findings model into severity-and-place strings. The program's dialogs and questions are
// answered from queues on FakeDialogs, filled before the command that shows them. kNothingFound is
// the summary expected when nothing is listed.
const QString kNothingFound = u"No problems found in the papers in use."_s;

// The rows of the findings listed, as "must 32:1:4" (severity and place).
QStringList listed(const FindingsModel &model)
{
    QStringList rows;
    for (int paper = 0; paper < model.rowCount(); ++paper) {
        // Top-level rows are the papers, and each finding is a child of its paper's heading, so
        // the walk goes two levels deep; a county blanked on page 0, copy 0 gives "must 0:0:"
        // followed by the answer index.
        const QModelIndex heading = model.index(paper, 0);
        for (int row = 0; row < model.rowCount(heading); ++row) {
            const Finding *finding = model.findingAt(model.index(row, 0, heading));
            rows.append(SeverityName(finding->severity) + u' ' + finding->place.text());
        }
    }
    return rows;
}

} // namespace

class TestReviewPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownFromTheMenuAndTheTree();
    void panelFollowsEveryCalculation();
    void aFindingOpensItsPageCopyWithItsFieldFocused_data();
    void aFindingOpensItsPageCopyWithItsFieldFocused();
    void aWorksheetFindingOpensTheWorksheetAtItsRow();
    void moneyLeftUnallocatedIsRed();
    void mustFixSentence();
    void printAsksFirst_data();
    void printAsksFirst();
    void aReviewFromThePrintListsThePapersChosen();
    void cleanPapersPrintWithoutAQuestion();
    void panelsStandAgainAtTheNextStart();

private:
    TfrmMain &window() { return *m_window; }
    // The panel object is held by reviewPanels(); every test reaches it through this helper.
    ReviewPanel &reviewPanel() { return *window().reviewPanels().reviewPanel(); }
    void openExampleCase();
    // The edit on the shown page bound to answer `index`.
    QLineEdit *editOf(int index);
    // Types into an edit of the page and leaves it, as the lawyer does.
    void typeAndLeave(QLineEdit *edit, const QString &text);

    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

void TestReviewPanels::init()
{
    m_installation = std::make_unique<TestInstallation>(TestInstallation::InstalledPageScreens());
    m_installation->folders.templates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
    m_installation->folders.pageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");
    m_dialogs = std::make_unique<FakeDialogs>();
    // The case is opened here, so every test starts on the unchanged example case.
    openExampleCase();
}

void TestReviewPanels::cleanup()
{
    // Checked while the window exists; the window then goes before the dialogs and installation it
    // was built on.
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(u", ")));
    m_window.reset();
    m_dialogs.reset();
    m_installation.reset();
}

void TestReviewPanels::openExampleCase()
{
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    const QString example = CopyOfExampleCase(*m_installation, u"wrongful-death"_s);
    // The installed example may be read-only; the copy is the lawyer's own.
    QFile(example).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    window().fileCommands().OpenFromCommandLine(example);
    QCOMPARE(window().currentFileName(), example);
}

QLineEdit *TestReviewPanels::editOf(int index)
{
    // Searches every line edit under the page panel for the one bound to the answer. It returns
    // null when the page shown has none, so callers display the right page first.
    for (auto *edit : window().pages().panel()->findChildren<QLineEdit *>()) {
        if (BoundAnswerIndex(edit) == index)
            return edit;
    }
    return nullptr;
}

void TestReviewPanels::typeAndLeave(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Selecting everything first makes the typed text replace the old answer; for empty text, one
    // Backspace deletes the selection.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    // Tab moves the focus out of the field, which is the leave that the tests rely on to have the
    // answer taken and the findings recalculated.
    QTest::keyClick(edit, Qt::Key_Tab);
}

void TestReviewPanels::shownFromTheMenuAndTheTree()
{
    QVERIFY(!reviewPanel().isVisible());
    window().commands().action(Command::ReviewBeforeFiling)->trigger();
    QVERIFY(reviewPanel().isVisible());
    // Closed, so that the tree click below must show the panel again from hidden.
    reviewPanel().close();

    NavigationTree *tree = window().tree();
    QTreeWidgetItem *item = tree->item(u"tvwReviewBeforeFiling"_s);
    QVERIFY(item);
    // The Review entry sits under Printing in the navigation tree.
    QCOMPARE(item->parent(), tree->item(u"tvwPrinting"_s));
    emit tree->itemClicked(item, 0);
    QVERIFY(reviewPanel().isVisible());

    FiguresPanel &figures = *window().reviewPanels().figuresPanel();
    QVERIFY(!figures.isVisible());
    window().commands().action(Command::CaseFigures)->trigger();
    QVERIFY(figures.isVisible());
    // Both stand beside the page, every control of theirs named for a screen reader.
    QVERIFY(reviewPanel().isVisible());
    // A name passes only if it holds a run of two or more word characters: "OK" passes, while an
    // empty name or "x" fails.
    static const QRegularExpression word(u"\\w{2,}"_s);
    for (QDockWidget *panel :
        {static_cast<QDockWidget *>(&reviewPanel()), static_cast<QDockWidget *>(&figures)}) {
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            // Only buttons and item views are checked, and only those that would be visible inside
            // the panel.
            const bool usable = qobject_cast<QAbstractButton *>(control)
                || qobject_cast<QAbstractItemView *>(control);
            if (!usable || !control->isVisibleTo(panel))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            QVERIFY2(word.match(face->text(QAccessible::Name)).hasMatch(),
                qPrintable(QString::fromLatin1(control->metaObject()->className())));
        }
    }
}

void TestReviewPanels::panelFollowsEveryCalculation()
{
    window().reviewPanels().showReview();
    QCOMPARE(reviewPanel().summary()->text(), kNothingFound);
    // With nothing found, the findings tree is hidden and only the summary shows.
    QVERIFY(!reviewPanel().view()->isVisible());

    // The county blanked on the general information page: every form's caption needs it.
    window().pages().DisplayAPage(PageTag(0, 0));
    QLineEdit *county = editOf(Page00::CourtCounty);
    QVERIFY(county);
    // Blanking the county and leaving the field is enough to list a must finding at
    // 0:0:CourtCounty, with a summary starting "1 to fix".
    typeAndLeave(county, QString());
    const QStringList broken = listed(*reviewPanel().findings());
    QVERIFY2(
        broken.contains(u"must 0:0:%1"_s.arg(Page00::CourtCounty)), qPrintable(broken.join(u", ")));
    QVERIFY(reviewPanel().view()->isVisible());
    QVERIFY(reviewPanel().summary()->text().startsWith(u"1 to fix"_s));

    typeAndLeave(editOf(Page00::CourtCounty), u"Franklin"_s);
    // Filling the county in again empties the list and brings back the nothing-found summary.
    QCOMPARE(listed(*reviewPanel().findings()), QStringList());
    QCOMPARE(reviewPanel().summary()->text(), kNothingFound);
}

void TestReviewPanels::aFindingOpensItsPageCopyWithItsFieldFocused_data()
{
    // Each row runs the test once: once by mouse click and once by the Enter key.
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Enter") << true;
}

void TestReviewPanels::aFindingOpensItsPageCopyWithItsFieldFocused()
{
    QFETCH(bool, byKeyboard);
    // The name of the person on the second confidential information sheet, blanked.
    window().store().Page(32, 1).setText(Page32::PersonName, QString());
    window().pages().DisplayAPage(PageTag(1, 0));
    window().reviewPanels().showReview();
    const FindingsModel &model = *reviewPanel().findings();
    const QString place = u"32:1:%1"_s.arg(Page32::PersonName);
    QVERIFY2(listed(model).contains(u"must "_s + place), qPrintable(listed(model).join(u", ")));

    QTreeView *view = reviewPanel().view();
    QModelIndex chosen;
    // The outer loop stops at the first paper that yields the matching finding.
    for (int paper = 0; paper < model.rowCount() && !chosen.isValid(); ++paper) {
        const QModelIndex heading = model.index(paper, 0);
        for (int row = 0; row < model.rowCount(heading); ++row) {
            const QModelIndex sentence = model.index(row, 0, heading);
            if (model.findingAt(sentence)->place.text() == place)
                chosen = sentence;
        }
    }
    QVERIFY(chosen.isValid());
    if (byKeyboard) {
        view->setFocus();
        view->setCurrentIndex(chosen);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        // Scrolled into view first, so the centre of visualRect lies inside the viewport when it
        // is clicked.
        view->scrollTo(chosen);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(chosen).center());
    }
    // QTRY gives the jump time to happen through the event loop. The check then wants page 32,
    // copy 1, with the focus inside the page panel on the edit bound to PersonName.
    QTRY_COMPARE(window().pages().currentPage(), 32);
    QCOMPARE(window().pages().currentCopy(), 1);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QVERIFY(window().pages().panel()->isAncestorOf(focused));
    QCOMPARE(BoundAnswerIndex(focused), Page32::PersonName);
}

void TestReviewPanels::aWorksheetFindingOpensTheWorksheetAtItsRow()
{
    // The address of the last next of kin, blanked: form 14.0 lists it.
    WorksheetGrid &kin = window().worksheets().KSchedList;
    int row = kin.rowCount() - 1;
    // Walks up from the last row to the last one marked X in the Form14_0Kin column; the check
    // below fails if no row above 0 is marked.
    while (row > 0 && kin.cell(KinColumn::Form14_0Kin, row) != u"X")
        --row;
    QVERIFY(row > 0);
    kin.setCell(KinColumn::Address, row, QString());
    // The cell was set directly rather than typed, so the calculation is run by hand.
    window().pages().CompleteCalc();
    window().reviewPanels().showReview();
    const QString place = u"worksheet:Kin:%1:%2"_s.arg(row).arg(KinColumn::Address);
    QVERIFY2(listed(*reviewPanel().findings()).contains(u"must "_s + place),
        qPrintable(listed(*reviewPanel().findings()).join(u", ")));

    int selectedThere = -1;
    QString focusedThere;
    // goTo opens the worksheet window as a dialog through FakeDialogs. This answer shows it so the
    // focus can settle, records the selected row and the name of the focused control, then
    // accepts.
    m_dialogs->dialogAnswers.enqueue([&](QDialog &dialog) {
        dialog.show();
        auto &worksheet = dynamic_cast<TfrmWorksheet &>(dialog);
        selectedThere = worksheet.selectedRow();
        if (QWidget *focused = dialog.focusWidget())
            focusedThere = focused->objectName();
        return int(QDialog::Accepted);
    });
    window().reviewPanels().goTo(FindingPlace::cell(WorksheetKind::Kin, row, KinColumn::Address));
    QCOMPARE(selectedThere, row);
    QCOMPARE(focusedThere, u"edtAddress"_s);
}

void TestReviewPanels::moneyLeftUnallocatedIsRed()
{
    window().reviewPanels().showFigures();
    const FiguresModel &model = *window().reviewPanels().figuresPanel()->figures();
    // Looks the row up afresh on each call, because a calculation may change the model. It
    // searches the children of the first top-level row for "Left unallocated" and returns an
    // invalid index if there is none.
    const auto unallocated = [&model] {
        const QModelIndex death = model.index(0, 0);
        for (int row = 0; row < model.rowCount(death); ++row) {
            if (model.index(row, FiguresModel::LabelColumn, death).data() == u"Left unallocated"_s)
                return model.index(row, FiguresModel::FigureColumn, death);
        }
        return QModelIndex();
    };
    QCOMPARE(unallocated().data().toString(), u"$0.00"_s);
    // At zero there is no foreground colour, so the default colour is used.
    QVERIFY(!unallocated().data(Qt::ForegroundRole).isValid());

    // A share of the next of kin raised by 100.00: the net proceeds no longer cover it.
    WorksheetGrid &kin = window().worksheets().KSchedList;
    int row = 0;
    while (kin.cell(KinColumn::Form14_0Kin, row) != u"X")
        ++row;
    const QString share = kin.cell(KinColumn::Amount, row);
    // The share is read as cents, raised by 10000 cents (100.00), formatted by DollarAmount, and
    // stored without its first character; a share of 500.00 becomes 60000 cents.
    kin.setCell(KinColumn::Amount, row, DollarAmount(ReadCents(share).value() + 10000).mid(1));
    window().pages().CompleteCalc();
    QCOMPARE(unallocated().data().toString(), u"-$100.00"_s);
    // Any clear red passes: red above 150, green and blue below 60.
    const QColor colour = unallocated().data(Qt::ForegroundRole).value<QBrush>().color();
    QVERIFY2(
        colour.red() > 150 && colour.green() < 60 && colour.blue() < 60, qPrintable(colour.name()));

    kin.setCell(KinColumn::Amount, row, share);
    // Putting the share back and recalculating returns the figure to $0.00 with no colour.
    window().pages().CompleteCalc();
    QCOMPARE(unallocated().data().toString(), u"$0.00"_s);
    QVERIFY(!unallocated().data(Qt::ForegroundRole).isValid());
}

void TestReviewPanels::mustFixSentence()
{
    const PrintBox *form14_0 = FindPrintBox(u"14_0"_s);
    const PrintBox *retainer = FindPrintBox(u"Retainer"_s);
    // Only the severity and the paper vary; the place and the sentence are the same for each
    // finding.
    const auto finding = [](Severity severity, const PrintBox *paper) {
        return Finding {severity, paper, FindingPlace::answer(1, 0, 0), u"A sentence."_s};
    };
    // A Check alone gives no sentence, and the Note beside a Must is not counted. Three Musts on
    // two papers name Form 14.0 once, count 3 and use the plural.
    QCOMPARE(MustFixSentence({finding(Severity::Check, form14_0)}), QString());
    QCOMPARE(
        MustFixSentence({finding(Severity::Must, form14_0), finding(Severity::Note, retainer)}),
        u"Form 14.0 has 1 problem that must be fixed before it is filed."_s);
    QCOMPARE(MustFixSentence({finding(Severity::Must, form14_0), finding(Severity::Must, retainer),
                 finding(Severity::Must, form14_0)}),
        u"Form 14.0 and the retainer agreement have 3 problems that must be fixed before they "
        u"are filed."_s);
}

void TestReviewPanels::printAsksFirst_data()
{
    // answer is the button text queued as the choice, and printed says whether the word processor
    // should have started.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("printed");
    QTest::newRow("review") << u"&Review"_s << false;
    QTest::newRow("print anyway") << u"&Print Anyway"_s << true;
}

void TestReviewPanels::printAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(bool, printed);
    window().pages().DisplayAPage(PageTag(0, 0));
    // A blank county gives Form 14.0 a finding that must be fixed.
    typeAndLeave(editOf(Page00::CourtCounty), QString());
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_0"_s}, u"btnOk"_s));
    m_dialogs->choices.enqueue(answer);
    window().commands().action(Command::PreviewPrint)->trigger();

    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY2(m_dialogs->questions.constFirst().startsWith(
                 u"Form 14.0 has 1 problem that must be fixed before it is filed."_s),
        qPrintable(m_dialogs->questions.constFirst()));
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), printed ? 1 : 0);
    QCOMPARE(reviewPanel().isVisible(), !printed);
    // After Review, the panel's current index is a must finding and the keyboard focus is on the
    // view.
    if (!printed) {
        // The panel opens on the problem, with the keyboard there.
        const Finding *chosen
            = reviewPanel().findings()->findingAt(reviewPanel().view()->currentIndex());
        QVERIFY(chosen);
        QCOMPARE(chosen->severity, Severity::Must);
        QCOMPARE(QApplication::focusWidget(), reviewPanel().view());
    }
}

void TestReviewPanels::aReviewFromThePrintListsThePapersChosen()
{
    // Form 22.5 is no paper of this case: its blanks are listed once it was chosen for a
    // print, here as a PDF file, which is not written.
    const QString pdf = m_installation->path(u"forms.pdf"_s);
    m_dialogs->dialogAnswers.enqueue(
        TickPrintSelection({u"cbx14_0"_s, u"cbx22_5"_s}, u"btnSavePdf"_s));
    m_dialogs->filesToSave.enqueue(pdf);
    m_dialogs->choices.enqueue(u"&Review"_s);
    window().commands().action(Command::PreviewPrint)->trigger();
    // Review was chosen before the file was saved, so no PDF exists.
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(m_dialogs->questions.size(), 1);
    QVERIFY(m_dialogs->questions.constFirst().startsWith(u"Form 22.5 has "_s));
    const FindingsModel &model = *reviewPanel().findings();
    // Form 14.0 has no findings in this case, so the only paper heading listed is the one for
    // 22.5.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.paperAt(model.index(0, 0)), FindPrintBox(u"22_5"_s));
}

void TestReviewPanels::cleanPapersPrintWithoutAQuestion()
{
    m_dialogs->dialogAnswers.enqueue(TickPrintSelection({u"cbx14_0"_s, u"cbx14_1"_s}, u"btnOk"_s));
    window().commands().action(Command::PreviewPrint)->trigger();
    QVERIFY(m_dialogs->questions.isEmpty());
    QCOMPARE(m_dialogs->wordProcessorStarts.size(), 1);
    // No question was asked and the print went ahead, so the Review panel stays hidden.
    QVERIFY(!reviewPanel().isVisible());
}

void TestReviewPanels::panelsStandAgainAtTheNextStart()
{
    window().reviewPanels().showFigures();
    window().close();
    // A new window is opened on the same installation folders; it must show the Figures panel
    // again and keep Review hidden, as they were when the last window closed.
    m_window.reset();
    m_window = ShowMainWindow(m_installation->folders, *m_dialogs);
    QVERIFY(window().reviewPanels().figuresPanel()->isVisible());
    QVERIFY(!reviewPanel().isVisible());
}

QTEST_MAIN(TestReviewPanels)
#include "test_reviewpanels.moc"
