// The case document: what each change of the case tells the rest of the program.

#include "case/casedocument.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Each test makes its own CaseDocument and counts the signals it sends with QSignalSpy.
class TestCaseDocument : public QObject
{
    Q_OBJECT

private slots:
    void nameAndModifiedFlagAnnounceOnlyRealChanges();
    void savingGivesTheCaseItsFileAndClearsTheFlag();
    void replacingGivesAFreshStore();
    void calculatingAnnouncesIt();
};

// Setting the same file name or modified state a second time sends nothing. renamed carries the
// new name as its first argument.
void TestCaseDocument::nameAndModifiedFlagAnnounceOnlyRealChanges()
{
    CaseDocument document;
    QSignalSpy renamed(&document, &CaseDocument::renamed);
    QSignalSpy modified(&document, &CaseDocument::modifiedChanged);
    document.setFileName(u"/cases/a.tl5"_s);
    document.setFileName(u"/cases/a.tl5"_s);
    document.setModified(true);
    document.setModified(true);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().first().toString(), u"/cases/a.tl5"_s);
    QCOMPARE(modified.count(), 1);
    QVERIFY(document.isModified());
    // Answers stored from the screen are news, but not by themselves a change to save.
    QSignalSpy answers(&document, &CaseDocument::answersChanged);
    document.setModified(false);
    document.noteAnswersChanged();
    QCOMPARE(answers.count(), 1);
    QVERIFY(!document.isModified());
}

// A single noteSaved call sets the file name, which sends renamed, then sends saved and leaves the
// case unmodified.
void TestCaseDocument::savingGivesTheCaseItsFileAndClearsTheFlag()
{
    CaseDocument document;
    document.setModified(true);
    QSignalSpy saved(&document, &CaseDocument::saved);
    QSignalSpy renamed(&document, &CaseDocument::renamed);
    document.noteSaved(u"/cases/b.tl5"_s);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(document.fileName(), u"/cases/b.tl5"_s);
    QVERIFY(!document.isModified());
}

// After replace, the text set before is gone: the document holds a new, empty store.
void TestCaseDocument::replacingGivesAFreshStore()
{
    CaseDocument document;
    document.store().Page(0, 0).setText(0, u"Old case"_s);
    QSignalSpy replaced(&document, &CaseDocument::replaced);
    document.replace();
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(document.store().Page(0, 0).text(0), QString());
}

// The county is entered as page 0, answer 3. A real calculation shows up as the same name in
// capitals in answer 0 of page 1.
void TestCaseDocument::calculatingAnnouncesIt()
{
    CaseDocument document;
    document.store().Page(0, 0).setText(3, u"Franklin"_s);
    QSignalSpy calculated(&document, &CaseDocument::calculated);
    document.calculate();
    QCOMPARE(calculated.count(), 1);
    // The calculation ran: the county reached the caption of form 14.0.
    QCOMPARE(document.store().Page(1, 0).text(0), u"FRANKLIN"_s);
}

QTEST_GUILESS_MAIN(TestCaseDocument)
#include "test_casedocument.moc"
