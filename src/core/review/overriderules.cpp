// Every figure or text the lawyer overrode on a paper under review, with what the calculation
// would have written there (kept by the last calculation beside the store): an override stops
// following the case, so the lawyer should know each one before the papers go out.

#include "answers/answerstore.h"
#include "mappedanswers.h"
#include "reviewcontext.h"
#include "reviewrules.h"

namespace Tolvane5 {

namespace {

QString shown(const MappedAnswer &answer, const QString &text)
{
    if (answer.kind == AnswerKind::Check || answer.kind == AnswerKind::Radio)
        return text == u"X" ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    return text.isEmpty() ? QStringLiteral("empty") : u'"' + text + u'"';
}

QString sentence(const MappedAnswer &answer, const QString &text, const QString *calculated)
{
    const QString what
        = u'"' + QString::fromUtf16(answer.label) + QStringLiteral("\" is overridden");
    if (!calculated)
        return what
            + QStringLiteral(": it stays %1 whatever the case says.").arg(shown(answer, text));
    if (*calculated == text)
        return what
            + QStringLiteral(" with what the calculation gives, %1; it will not follow "
                             "later changes.")
                  .arg(shown(answer, text));
    return what
        + QStringLiteral(": %1 where the calculation gives %2.")
              .arg(shown(answer, text), shown(answer, *calculated));
}

} // namespace

void ReviewOverrides(ReviewContext &context)
{
    for (const PrintBox *paper : context.papers()) {
        for (const PaperCopy &printed : context.copiesOf(*paper)) {
            const AnswerList answers = context.store.Page(printed.page, printed.copy);
            for (const MappedAnswer &answer : MappedAnswerTable(printed.mapPage)) {
                if (answer.filledBy != FilledBy::CalcOverride || !answers.ovRide(answer.index))
                    continue;
                const auto calculated = context.store.CalculatedBehindOverrides.constFind(
                    AnswerKey(printed.page, printed.copy, answer.index));
                const bool known = calculated != context.store.CalculatedBehindOverrides.cend();
                context.add(Severity::Note, *paper,
                    FindingPlace::answer(printed.page, printed.copy, answer.index),
                    sentence(answer, answers.text(answer.index), known ? &*calculated : nullptr));
            }
        }
    }
}

} // namespace Tolvane5
