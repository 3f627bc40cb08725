/*
 * Words the question asked before printing. MustFixSentence counts the must-fix findings and the
 * distinct papers they concern. ChoosesToReviewFirst shows that sentence in a two-button dialog
 * only when it is not empty.
 */
#include "printquestion.h"

#include "common/userdialogs.h"
#include "review/reviewpapers.h"

namespace Tolvane5 {

namespace {

const QString kReview = QStringLiteral("&Review");

} // namespace

QString MustFixSentence(const QList<Finding> &findings)
{
    QList<const PrintBox *> papers;
    qsizetype count = 0;
    for (const Finding &finding : findings) {
        if (finding.severity != Severity::Must)
            continue;
        ++count;
        // A paper with several problems is named once; papers keep the order of their first
        // finding.
        if (!papers.contains(finding.paper))
            papers.append(finding.paper);
    }
    if (count == 0)
        return {};
    // One paper takes "has" and "it is", more take "have" and "they are"; the count alone chooses
    // "problem" or "problems".
    const bool onePaper = papers.size() == 1;
    return QStringLiteral("%1 %2 %3 %4 that must be fixed before %5 filed.")
        .arg(PaperTitles(papers), onePaper ? QStringLiteral("has") : QStringLiteral("have"))
        .arg(count)
        .arg(count == 1 ? QStringLiteral("problem") : QStringLiteral("problems"),
            onePaper ? QStringLiteral("it is") : QStringLiteral("they are"));
}

bool ChoosesToReviewFirst(
    const QList<Finding> &findings, PrintTarget target, UserDialogs &dialogs, QWidget *parent)
{
    const QString problems = MustFixSentence(findings);
    if (problems.isEmpty())
        return false;
    const QString anyway = target == PrintTarget::PdfFile ? QStringLiteral("&Save PDF Anyway")
                                                          : QStringLiteral("&Print Anyway");
    const QString question = problems
        + QStringLiteral("\n\nReview lists them beside the page, where a click takes you to "
                         "each; nothing is printed. %1 goes on with the papers as they are.")
              .arg(QString(anyway).remove(u'&'));
    // Review is the safe answer: it comes last, where Enter and Escape choose it.
    return dialogs.askChoice(parent, question, {anyway, kReview}) == 1;
}

} // namespace Tolvane5
