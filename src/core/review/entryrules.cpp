// Figures and dates a paper cannot read: an answer that should hold an amount, a percentage, a
// number or a date and holds a text that is none, and the same in the cells of the worksheets
// whose figures the papers add up. The calculation reads such a text as 0 and a paper prints it
// as it stands, so each is a finding of the first paper under review that prints or reads it.

#include "answers/answerstore.h"
#include "clientfile/clientfilegaps.h"
#include "convert/entryvalidation.h"
#include "documents/printplan.h"
#include "mappedanswers.h"
#include "reviewcontext.h"
#include "reviewrules.h"

#include <QSet>

#include <optional>

namespace Tolvane5 {

namespace {

std::optional<EntryValueKind> valueKind(AnswerKind kind)
{
    switch (kind) {
    case AnswerKind::Date:
        return EntryValueKind::Date;
    case AnswerKind::Amount:
        return EntryValueKind::Amount;
    case AnswerKind::Percent:
        return EntryValueKind::Percentage;
    case AnswerKind::Whole:
    case AnswerKind::Number:
        return EntryValueKind::WholeNumber;
    default:
        return std::nullopt;
    }
}

// An answer the lawyer typed or overrode, checked once for the first paper that prints it; a
// calculated answer that copies another is checked where the other is typed.
void reviewAnswer(ReviewContext &context, QSet<qint64> &seen, const PrintBox &paper,
    const AnswerList &answers, const MappedAnswer &answer)
{
    const int page = answers.page();
    const int copy = answers.copy();
    if (IsCalculated(answer) && answer.sources.front().page >= 0 && !answers.ovRide(answer.index)) {
        for (const AnswerRef &source : answer.sources) {
            if (const MappedAnswer *entry
                = source.page < 0 ? nullptr : FindMappedAnswer(source.page, source.index))
                reviewAnswer(context, seen, paper, context.store.Page(source.page, 0), *entry);
        }
        return;
    }
    const std::optional<EntryValueKind> kind = valueKind(answer.kind);
    if (!kind)
        return;
    const bool lawyers = answer.filledBy == FilledBy::User
        || answer.filledBy == FilledBy::UserCleared || answers.ovRide(answer.index);
    if (!lawyers)
        return;
    if (seen.contains(AnswerKey(page, copy, answer.index)))
        return;
    seen.insert(AnswerKey(page, copy, answer.index));
    const QString &text = answers.text(answer.index);
    if (IsReadable(*kind, text, context.today))
        return;
    context.add(Severity::Must, paper, FindingPlace::answer(page, copy, answer.index),
        UnreadableEntryMessage(*kind, QString::fromUtf16(answer.label), text, context.today));
}

void reviewCells(ReviewContext &context, const TypedColumn &typed)
{
    const PrintBox *paper = context.firstReviewed(PapersReading(typed.worksheet));
    if (!paper)
        return;
    const WorksheetGrid &grid = context.grid(typed.worksheet);
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (context.cell(typed.worksheet, typed.column, row).readable)
            continue;
        const QString &text = grid.cell(typed.column, row);
        // "The kin worksheet, row 3, date of birth"
        QString field = QStringLiteral("%1, row %2, %3")
                            .arg(WorksheetName(typed.worksheet))
                            .arg(row + 1)
                            .arg(QString::fromUtf16(typed.name));
        field[0] = field.at(0).toUpper();
        context.add(Severity::Must, *paper, FindingPlace::cell(typed.worksheet, row, typed.column),
            UnreadableEntryMessage(typed.kind, field, text, context.today));
    }
}

} // namespace

void ReviewUnreadableEntries(ReviewContext &context)
{
    QSet<qint64> seen;
    for (const PrintBox *paper : context.papers()) {
        for (const PaperCopy &printed : context.copiesOf(*paper)) {
            const AnswerList answers = context.store.Page(printed.page, printed.copy);
            for (const MappedAnswer &answer : MappedAnswerTable(printed.mapPage))
                reviewAnswer(context, seen, *paper, answers, answer);
        }
    }
    for (const TypedColumn &typed : TypedColumns())
        reviewCells(context, typed);
}

} // namespace Tolvane5
