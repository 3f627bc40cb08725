#include "answers/answernames.h"
#include "answers/casedata.h"
#include "documents/printplan.h"
#include "documents/rtfdocument.h"
#include "documents/rtftext.h"
#include "packet/documentinfo.h"
#include "packet/electronicsignature.h"
#include "packet/filingpacket.h"
#include "packet/packetpapers.h"
#include "testfiles.h"

#include <QtTest>

using namespace Tolvane5;
using namespace Qt::StringLiterals;

namespace {

const QString kTemplates = QStringLiteral(TOLVANE5_BIN_DIR "/RTF");
const QString kPageData = QStringLiteral(TOLVANE5_BIN_DIR "/DAT");

// The templates with a line the attorney signs. Every other signature line (an applicant's
// sworn signature, a parent's consent, the judge, the deputy clerk, the bank) is signed by hand.
const QList<int> kAttorneySigned {2, 5, 6, 7, 9, 13, 16, 22, 23, 27, 34, 36};

QList<const PrintBox *> Boxes(const QStringList &names)
{
    QList<const PrintBox *> boxes;
    for (const QString &name : names)
        boxes.append(FindPrintBox(name));
    return boxes;
}

void SetGeneral(TAnswer &store, int index, const QString &text)
{
    store.Page(0, 0).setText(index, text);
}

// Confidential sheets of these persons, one copy each.
void AddConfidentialSheets(TAnswer &store, const QStringList &persons)
{
    for (int copy = 0; copy < persons.size(); ++copy) {
        if (copy > 0)
            store.CreateAPage(32, copy);
        store.Page(32, copy).setText(Page32::PersonName, persons.at(copy));
    }
    store.counter(CopyCounter::NoOfCPID) = int(persons.size());
}

QStringList FileNames(const QList<PacketPaper> &papers)
{
    QStringList names;
    for (const PacketPaper &paper : papers)
        names += paper.fileName;
    return names;
}

qsizetype SignatureLines(const QString &text)
{
    static const QRegularExpression line(u"\\\\ul (\\\\~)+\\\\ulnone "_s);
    qsizetype count = 0;
    for ([[maybe_unused]] const QRegularExpressionMatch &found : line.globalMatch(text))
        ++count;
    return count;
}

} // namespace

class TestFilingPacket : public QObject
{
    Q_OBJECT

private slots:
    // Each paper a file named for the case, in the order of the court file: the form number where
    // the paper has one, the title without what the print selection shortens, a name a file
    // system takes; one file per confidential sheet, named CONFIDENTIAL and for its person.
    void namesEachPaperForTheCase()
    {
        CaseData theCase;
        TAnswer &store = theCase.store();
        SetGeneral(store, Page00::CaseNumber, u"2024 ES 00417"_s);
        AddConfidentialSheets(store, {u"Ann Doe"_s, u"Ann Doe"_s, QString()});
        const QList<PacketPaper> papers = PacketPapers(store,
            Boxes({u"CPID"_s, u"22_0"_s, u"Retainer"_s, u"14_01"_s, u"KinWk"_s, u"14_0"_s}),
            u"2024 ES 00417"_s);
        QCOMPARE(FileNames(papers),
            QStringList({u"2024 ES 00417 - Kin-Survivor-Claimant Worksheet.pdf"_s,
                u"2024 ES 00417 - Form 14.0 - Application to Approve Settlement and Distribution.pdf"_s,
                u"2024 ES 00417 - Form 14.01 - Entry Setting Hearing and Ordering Notice.pdf"_s,
                u"2024 ES 00417 - Form 22.0 - Application to Settle a Minor's Claim.pdf"_s,
                u"2024 ES 00417 - Retainer Agreement.pdf"_s,
                u"2024 ES 00417 - CONFIDENTIAL - Confidential Personal Information - Ann Doe.pdf"_s,
                u"2024 ES 00417 - CONFIDENTIAL - Confidential Personal Information - Ann Doe (2).pdf"_s,
                u"2024 ES 00417 - CONFIDENTIAL - Confidential Personal Information - Sheet 3.pdf"_s}));
        QCOMPARE(papers.at(1).documentTitle(),
            u"Form 14.0 Application to Approve Settlement and Distribution"_s);
        QCOMPARE(papers.at(5).documentTitle(), u"Confidential Personal Information: Ann Doe"_s);
        // The export's list names the papers as the files do, not as the print selection
        // shortens them ("Form 22. 0 Application to Settle a Minor's Claim ...").
        QCOMPARE(PaperHeading(*FindPrintBox(u"22_0"_s)),
            u"Form 22.0 Application to Settle a Minor's Claim"_s);
        QCOMPARE(PaperHeading(*FindPrintBox(u"Retainer"_s)), u"Retainer Agreement"_s);
        QCOMPARE(papers.at(7).copy, 2);
        for (const PacketPaper &paper : papers)
            QCOMPARE(paper.confidential, paper.fileName.contains(u"CONFIDENTIAL"_s));
    }

    void confidentialSheetsOnlyWhileThereAreAny()
    {
        CaseData theCase;
        QVERIFY(PacketPapers(theCase.store(), Boxes({u"CPID"_s}), u"1"_s).isEmpty());
    }

    // The case number names every file; what a file system refuses in it becomes "-", and a case
    // without a number is named for its client file.
    void caseNumberInFileNames_data()
    {
        QTest::addColumn<QString>("caseNumber");
        QTest::addColumn<QString>("complete");
        QTest::newRow("plain") << u"2024 ES 00417"_s << u"2024 ES 00417 - complete.pdf"_s;
        QTest::newRow("none") << QString() << u"Whitcombe - complete.pdf"_s;
        QTest::newRow("slashes and colons")
            << u"2024/ES:00417"_s << u"2024-ES-00417 - complete.pdf"_s;
        QTest::newRow("tab, blanks and dots")
            << u" ..2024\tES  00417.. "_s << u"2024 ES 00417 - complete.pdf"_s;
        QTest::newRow("very long")
            << QString(200, u'7') << QString(80, u'7') + u" - complete.pdf"_s;
    }

    void caseNumberInFileNames()
    {
        QFETCH(QString, caseNumber);
        QFETCH(QString, complete);
        CaseData theCase;
        SetGeneral(theCase.store(), Page00::CaseNumber, caseNumber);
        const PacketCase packetCase = PacketCaseOf(theCase.store(), u"/cases/Whitcombe.tl5"_s);
        QCOMPARE(CompleteFileName(packetCase.caseNumber), complete);
    }

    // The subject of every file is the caption of the case, its author the attorney.
    void captionAndAttorney()
    {
        CaseData theCase;
        TAnswer &store = theCase.store();
        SetGeneral(store, Page00::CaptionMatter, u"Estate of Harold J. Whitcombe, Deceased"_s);
        SetGeneral(store, Page00::CaseNumber, u"2024 ES 00417"_s);
        SetGeneral(store, Page00::CourtCounty, u"Franklin"_s);
        SetGeneral(store, Page00::AttorneyName, u"Nathaniel R. Pryce"_s);
        const PacketCase packetCase = PacketCaseOf(store, u"x.tl5"_s);
        QCOMPARE(packetCase.caption,
            u"Estate of Harold J. Whitcombe, Deceased, Case No. 2024 ES 00417, Probate Court of "
            "Franklin County, Ohio"_s);
        QCOMPARE(packetCase.attorney, u"Nathaniel R. Pryce"_s);
    }

    // Signing changes the attorney's line of each paper that has one into "/s/" and the
    // attorney's name, and no other line of any installed template.
    void signsTheAttorneysLinesOnly()
    {
        const QDir templates(kTemplates);
        static const QRegularExpression pageTemplate(
            u"^page(\\d+)\\.rtf$"_s, QRegularExpression::CaseInsensitiveOption);
        int checked = 0;
        for (const QString &name : templates.entryList(QDir::Files)) {
            const QRegularExpressionMatch match = pageTemplate.match(name);
            if (!match.hasMatch())
                continue;
            const int number = match.captured(1).toInt();
            const QString text = QString::fromLatin1(ReadBytes(templates.filePath(name)));
            const QString signedText = SignAttorneyLines(text, number);
            const int expected = kAttorneySigned.contains(number) ? 1 : 0;
            QVERIFY2(signedText.count(u"/s/"_s) == expected, qPrintable(name));
            QCOMPARE(SignatureLines(signedText), SignatureLines(text) - expected);
            QVERIFY2(TemplateFault(signedText).isEmpty(), qPrintable(name));
            ++checked;
        }
        QVERIFY(checked > 30);
    }

    // Through the merge: the signed template prints the attorney's name from the general
    // information after "/s/"; the applicant's sworn signature beside it stays a blank line.
    void signedPaperPrintsTheAttorneysName()
    {
        QTemporaryDir signedFolder;
        QCOMPARE(WriteSignedTemplates(kTemplates, signedFolder.path()), QString());
        CaseData theCase;
        TAnswer &store = theCase.store();
        store.Page(2, 0).setText(Page02::AttorneyName, u"Jane {Roe}"_s);
        store.Page(2, 0).setText(Page02::Applicants, u"Ann Doe"_s);
        RtfDocument document(store, signedFolder.path(), kPageData);
        document.StartDocument(TemplateFileName(2), 2);
        QVERIFY(document.text().contains(u"\\ul /s/\\~Jane \\{Roe\\}\\ulnone "_s));
        QCOMPARE(document.text().count(u"/s/"_s), 1);
        QVERIFY(document.text().contains(u"\\ulnone \\line Ann Doe"_s));
    }

    // The title, subject and author go into the \info group of the header, where the word
    // processor reads them; the document stays one sound group.
    void documentInfoInTheHeader()
    {
        CaseData theCase;
        RtfDocument document(theCase.store(), kTemplates, kPageData);
        document.StartDocument(TemplateFileName(1), 1);
        const QString withInfo = WithDocumentInfo(
            document.text(), {u"Form 14.0 {draft}"_s, u"Estate of M\u00fcller"_s, u"Jane Roe"_s});
        const qsizetype info
            = withInfo.indexOf(u"{\\info{\\title Form 14.0 \\{draft\\}}"_s
                               "{\\subject Estate of M\u00fcller}{\\author Jane Roe}}"_s);
        QVERIFY(info > 0);
        QVERIFY(info < withInfo.indexOf(kBodyMarker));
        QCOMPARE(GroupDepthAt(withInfo, info), 1);
        QVERIFY(TemplateFault(withInfo).isEmpty());
        QVERIFY(RtfFileBytes(withInfo).contains("{\\subject Estate of M\\u252?ller}"));
    }

    // A packet that cannot be written says why and writes nothing.
    void failsWithAMessage()
    {
        QTemporaryDir scratch;
        QVERIFY(WriteBytes(scratch.filePath(u"file"_s), "in the way"));
        CaseData theCase;
        PacketRequest request {Boxes({u"14_0"_s}), scratch.filePath(u"file/packet"_s), kTemplates,
            kPageData, u"case.tl5"_s, QDate(2025, 5, 12), {}};
        PacketResult result = WriteFilingPacket(theCase.store(), request);
        QVERIFY(!result.succeeded());
        QVERIFY2(result.errors.value(0).contains(u"cannot be made"_s),
            qPrintable(result.errors.join(u'\n')));

        request.folder = scratch.filePath(u"packet"_s);
        request.papers = Boxes({u"CPID"_s});
        result = WriteFilingPacket(theCase.store(), request);
        QCOMPARE(result.errors, QStringList {u"None of the chosen papers has a page to file."_s});
        QVERIFY(QDir(request.folder).isEmpty());

        request.papers = Boxes({u"14_0"_s});
        request.templateFolder = scratch.filePath(u"no templates"_s);
        result = WriteFilingPacket(theCase.store(), request);
        QVERIFY2(result.errors.value(0).contains(u"could not be read"_s),
            qPrintable(result.errors.join(u'\n')));
        QVERIFY(result.files.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFilingPacket)
#include "test_filingpacket.moc"
