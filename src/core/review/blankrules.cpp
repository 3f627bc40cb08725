// The blanks a paper would print: the answers its answer map says it needs (forms/maps, the
// needed column), followed to the answers the lawyer fills in where a calculation copies them,
// and the particulars of the persons it lists from the kin worksheet. A blank that several
// papers would print is one finding, of the first of them.

#include "answers/answerstore.h"
#include "documents/printplan.h"
#include "mappedanswers.h"
#include "money.h"
#include "reviewcontext.h"
#include "reviewrules.h"

namespace Tolvane5 {

namespace {

struct Blank
{
    FindingPlace place;
    QString sentence; // what follows the papers' titles: " prints a blank for ..."
    QList<const PrintBox *> papers;
};

// The blanks in the order they were first found, each with every paper that would print it.
class Blanks
{
public:
    void add(const PrintBox &paper, const FindingPlace &place, const QString &singular,
        const QString &plural)
    {
        for (Blank &blank : m_blanks) {
            if (blank.place == place) {
                if (!blank.papers.contains(&paper))
                    blank.papers.append(&paper);
                blank.sentence = plural;
                return;
            }
        }
        m_blanks.append({place, singular, {&paper}});
    }

    void report(ReviewContext &context) const
    {
        for (const Blank &blank : m_blanks)
            context.add(Severity::Must, *blank.papers.first(), blank.place,
                PaperTitles(blank.papers) + blank.sentence);
    }

private:
    QList<Blank> m_blanks;
};

QString quoted(const char16_t *label)
{
    return u'"' + QString::fromUtf16(label) + u'"';
}

const MappedAnswer &mapped(int page, int index)
{
    const MappedAnswer *answer = FindMappedAnswer(page, index);
    Q_ASSERT(answer);
    return *answer;
}

// Whether every box an answer waits for is ticked.
bool boxesTicked(const ReviewContext &context, const PaperCopy &printed, const MappedAnswer &answer)
{
    for (int tick : answer.ticks) {
        if (tick >= 0 && !context.ticked(printed.page, tick, printed.copy))
            return false;
    }
    return true;
}

// The words of the box an answer waits for (the last, of two), quoted; empty for none.
QString tickedBox(const PaperCopy &printed, const MappedAnswer &answer)
{
    int last = -1;
    for (int tick : answer.ticks) {
        if (tick >= 0)
            last = tick;
    }
    return last < 0 ? QString() : quoted(mapped(printed.mapPage, last).label);
}

// ", copy 2," for a copy the lawyer added to a paper of several (form 22.3, 15.7, the
// confidential sheets); the continuation sheets of a list are one paper.
QString copyWords(ReviewContext &context, const PrintBox &paper, const PaperCopy &printed)
{
    if (PageAt(printed.page).kind != PageKind::MultiCopy)
        return {};
    int copies = 0;
    for (const PaperCopy &other : context.copiesOf(paper))
        copies += other.page == printed.page ? 1 : 0;
    return copies > 1 ? QStringLiteral(", copy %1,").arg(printed.copy + 1) : QString();
}

// Calls `found` with each answer the lawyer fills in for a printed answer that a calculation
// copies: its sources, and theirs in turn where a source is itself copied, unless overridden.
template<typename Found>
void forEachSource(const TAnswer &store, const MappedAnswer &answer, Found &&found)
{
    for (const AnswerRef &source : answer.sources) {
        if (source.page < 0)
            continue;
        const MappedAnswer &entry = mapped(source.page, source.index);
        const bool copied = IsCalculated(entry) && entry.sources.front().page >= 0
            && !store.Page(source.page, 0).ovRide(source.index);
        if (copied)
            forEachSource(store, entry, found);
        else
            found(source.page, entry);
    }
}

// Whether an answer prints as a blank: empty, or an amount of nothing.
bool isBlank(const QString &text, const MappedAnswer &entry, bool &zero)
{
    zero = false;
    if (QStringView(text).trimmed().isEmpty())
        return true;
    zero = entry.kind == AnswerKind::Amount && ReadCents(text) == Cents(0);
    return zero;
}

// A blank of the printed answer itself, or of `source`, an answer it is copied from.
void addBlank(ReviewContext &context, Blanks &blanks, const PrintBox &paper,
    const PaperCopy &printed, const MappedAnswer &answer, const MappedAnswer *source,
    const FindingPlace &place, bool zero)
{
    const QString box = tickedBox(printed, answer);
    const QString ticks = box.isEmpty() ? QString() : QStringLiteral(" ticks %1 but").arg(box);
    // The blank of an answer copied from elsewhere is one for every paper and copy.
    const QString where = source ? QString() : copyWords(context, paper, printed);
    const QString what = (zero ? QStringLiteral("0.00 for ") : QStringLiteral("a blank for "))
        + quoted((source ? source : &answer)->label) + u'.';
    blanks.add(paper, place, where + ticks + QStringLiteral(" prints ") + what,
        QStringLiteral(" print ") + what);
}

void reviewAnswer(ReviewContext &context, Blanks &blanks, const PrintBox &paper,
    const PaperCopy &printed, const AnswerList &answers, const MappedAnswer &answer)
{
    if (answer.need == Need::No
        || (answer.need == Need::WhileTicked && !boxesTicked(context, printed, answer)))
        return;
    bool zero = false;
    const bool copied = answer.sources.front().page >= 0 && !answers.ovRide(answer.index);
    if (!copied) {
        if (isBlank(answers.text(answer.index), answer, zero))
            addBlank(context, blanks, paper, printed, answer, nullptr,
                FindingPlace::answer(printed.page, printed.copy, answer.index), zero);
        return;
    }
    forEachSource(context.store, answer, [&](int page, const MappedAnswer &source) {
        if (isBlank(context.text(page, source.index), source, zero))
            addBlank(context, blanks, paper, printed, answer, &source,
                FindingPlace::answer(page, 0, source.index), zero);
    });
}

// What a person list lacks, by the column of the kin worksheet.
QString missing(int column)
{
    switch (column) {
    case KinColumn::Name:
        return QStringLiteral("a name");
    case KinColumn::Address:
        return QStringLiteral("a street address");
    case KinColumn::City:
        return QStringLiteral("a city, state and ZIP code");
    case KinColumn::Relationship:
        return QStringLiteral("a relationship");
    case KinColumn::BirthDate:
        return QStringLiteral("a date of birth");
    case KinColumn::Amount:
        return QStringLiteral("an amount");
    default:
        return QStringLiteral("an entry");
    }
}

void reviewPersons(ReviewContext &context, Blanks &blanks, const PrintBox &paper)
{
    const WorksheetGrid &kin = context.grids.KSchedList;
    for (const PersonList &list : PersonLists()) {
        if (!IsPaper(paper, list.paper))
            continue;
        for (int row = 0; row < kin.rowCount(); ++row) {
            if (kin.cell(list.markColumn, row) != u"X")
                continue;
            for (int column : list.columns) {
                if (column < 0 || !QStringView(kin.cell(column, row)).trimmed().isEmpty())
                    continue;
                const QString &name = kin.cell(KinColumn::Name, row);
                const QString who = name.trimmed().isEmpty()
                    ? PersonName(kin, row)
                    : QStringLiteral("the %1 %2").arg(QString::fromUtf16(list.person), name);
                blanks.add(paper, FindingPlace::cell(WorksheetKind::Kin, row, column),
                    QStringLiteral(" lists %1 without %2.").arg(who, missing(column)),
                    QStringLiteral(" list %1 without %2.").arg(who, missing(column)));
            }
        }
    }
}

} // namespace

void ReviewBlanks(ReviewContext &context)
{
    Blanks blanks;
    for (const PrintBox *paper : context.papers()) {
        for (const PaperCopy &printed : context.copiesOf(*paper)) {
            const AnswerList answers = context.store.Page(printed.page, printed.copy);
            for (const MappedAnswer &answer : MappedAnswerTable(printed.mapPage))
                reviewAnswer(context, blanks, *paper, printed, answers, answer);
        }
        reviewPersons(context, blanks, *paper);
    }
    blanks.report(context);
}

} // namespace Tolvane5
