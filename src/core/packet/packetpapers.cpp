#include "packetpapers.h"

#include "answers/answernames.h"
#include "answers/answerstore.h"
#include "documents/printplan.h"
#include "review/reviewpapers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace Tolvane5 {

namespace {

// A file name part longer than this is cut: the whole name stays far below the 255 bytes file
// systems allow, and an e-filing system's list still shows it whole.
constexpr qsizetype kLongestNamePart = 80;

QString GeneralAnswer(const TAnswer &store, int index)
{
    return store.Page(0, 0).text(index).simplified();
}

// "cbx14_01" is form 14.01; boxes whose name begins with a letter have no form number.
QString FormNumberOf(const PrintBox &box)
{
    const QString name = QString::fromUtf16(box.name).mid(3);
    return name.front().isDigit() ? QString(name).replace(u'_', u'.') : QString();
}

// The caption of the print selection without its form number and without the " ..." that
// shortens it there: "Form 14.0 Application to Approve Settlement and Distribution ...".
QString TitleOf(const PrintBox &box)
{
    static const QRegularExpression formNumber(QStringLiteral("^Form\\s+[0-9.\\s]+"));
    QString title = QString::fromUtf16(box.caption).remove(formNumber);
    if (title.endsWith(QStringLiteral("...")))
        title.chop(3);
    return title.trimmed();
}

// "Form 14.0 Application to Approve ...", or the title alone for a paper without a number.
QString Heading(const QString &formNumber, const QString &title)
{
    return formNumber.isEmpty() ? title : QStringLiteral("Form %1 %2").arg(formNumber, title);
}

QString PaperFileName(const PacketPaper &paper, const QString &caseNumber)
{
    QStringList parts {FileNamePart(caseNumber)};
    if (paper.confidential)
        parts += QStringLiteral("CONFIDENTIAL");
    if (!paper.formNumber.isEmpty())
        parts += QStringLiteral("Form ") + paper.formNumber;
    parts += FileNamePart(paper.title);
    if (!paper.person.isEmpty())
        parts += FileNamePart(paper.person);
    return parts.join(QStringLiteral(" - "));
}

// Two sheets of persons of the same name, or two names that differ only in characters a file
// name cannot hold, get " (2)", " (3)" behind the second and third.
void MakeFileNamesUnique(QList<PacketPaper> &papers, const QString &caseNumber)
{
    QSet<QString> taken {CompleteFileName(caseNumber).toLower()};
    for (PacketPaper &paper : papers) {
        const QString base = paper.fileName;
        QString name = base + QStringLiteral(".pdf");
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = QStringLiteral("%1 (%2).pdf").arg(base).arg(n);
        taken.insert(name.toLower());
        paper.fileName = name;
    }
}

} // namespace

PacketCase PacketCaseOf(const TAnswer &store, const QString &clientFileName)
{
    PacketCase packetCase;
    const QString number = GeneralAnswer(store, Page00::CaseNumber);
    packetCase.caseNumber
        = number.isEmpty() ? QFileInfo(clientFileName).completeBaseName() : number;
    QStringList caption;
    if (const QString matter = GeneralAnswer(store, Page00::CaptionMatter); !matter.isEmpty())
        caption += matter;
    if (!number.isEmpty())
        caption += QStringLiteral("Case No. ") + number;
    if (const QString county = GeneralAnswer(store, Page00::CourtCounty); !county.isEmpty())
        caption += QStringLiteral("Probate Court of %1 County, Ohio").arg(county);
    packetCase.caption = caption.join(QStringLiteral(", "));
    packetCase.attorney = GeneralAnswer(store, Page00::AttorneyName);
    return packetCase;
}

QString PacketPaper::documentTitle() const
{
    QString text = Heading(formNumber, title);
    if (!person.isEmpty())
        text += QStringLiteral(": ") + person;
    return text;
}

QList<PacketPaper> PacketPapers(
    const TAnswer &store, const QList<const PrintBox *> &ticked, const QString &caseNumber)
{
    QList<PacketPaper> papers;
    for (const PrintBox &box : PrintBoxes()) {
        if (!ticked.contains(&box))
            continue;
        PacketPaper paper;
        paper.box = &box;
        paper.formNumber = FormNumberOf(box);
        paper.title = TitleOf(box);
        paper.confidential = IsConfidentialPaper(box);
        if (!paper.confidential) {
            paper.fileName = PaperFileName(paper, caseNumber);
            papers.append(paper);
            continue;
        }
        // Each confidential sheet is a file of its own, named for its person.
        for (const PaperCopy &sheet : PrintedCopies(store, box)) {
            PacketPaper confidential = paper;
            confidential.copy = sheet.copy;
            confidential.person
                = store.Page(sheet.page, sheet.copy).text(Page32::PersonName).simplified();
            if (confidential.person.isEmpty())
                confidential.person = QStringLiteral("Sheet %1").arg(sheet.copy + 1);
            confidential.fileName = PaperFileName(confidential, caseNumber);
            papers.append(confidential);
        }
    }
    MakeFileNamesUnique(papers, caseNumber);
    return papers;
}

QString PaperHeading(const PrintBox &box)
{
    return Heading(FormNumberOf(box), TitleOf(box));
}

bool IsConfidentialPaper(const PrintBox &box)
{
    return IsPaper(box, u"cbxCPID");
}

QString CompleteFileName(const QString &caseNumber)
{
    return FileNamePart(caseNumber) + QStringLiteral(" - complete.pdf");
}

QString FileNamePart(const QString &text)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    QString part = QString(text).replace(refused, QStringLiteral("-")).simplified();
    if (part.size() > kLongestNamePart)
        part.truncate(kLongestNamePart);
    static const QRegularExpression edges(QStringLiteral("^[.\\s]+|[.\\s]+$"));
    part.remove(edges);
    return part.isEmpty() ? QStringLiteral("Case") : part;
}

} // namespace Tolvane5
