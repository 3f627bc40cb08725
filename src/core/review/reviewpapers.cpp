/*
 * Decides which papers of the print selection a case uses and how findings name them, working from
 * constant tables. The tables give the kin-worksheet lists each paper prints, the accounting
 * schedules two itemizations draw on, the worksheets each paper reads, and the titles of papers
 * that are no numbered form. PapersInUse tests each print box in court-file order with inUse.
 * inUse first asks whether the box prints a worksheet, then whether it lists a person or itemizes
 * an expense, and last whether any page copy it prints holds the lawyer's own answer.
 * PrintedCopies expands a paper's print steps into page copies, and the review context caches its
 * result per paper.
 */
#include "reviewpapers.h"

#include "answers/answerstore.h"
#include "documents/printplan.h"
#include "documents/printpresets.h"
#include "finding.h"
#include "mappedanswers.h"

#include <algorithm>

namespace Tolvane5 {

namespace {

using K = KinColumn::Column;

// Who each list of the kin worksheet prints, and what of each person.
constexpr PersonList kPersonLists[] = {
    {u"cbx14_0", K::Form14_0Kin,
        {K::Name, K::Address, K::City, K::Relationship, K::BirthDate, K::Amount}, u"next of kin"},
    // A survival claimant may be the estate, which has no date of birth.
    {u"cbx14_0", K::Form14_0Survivor, {K::Name, K::Address, K::City, K::Relationship, -1, -1},
        u"survival claimant"},
    {u"cbx14_1", K::Form14_1, {K::Name, -1, -1, -1, -1, -1}, u"signer of the waiver"},
    {u"cbx14_2", K::Form14_2,
        {K::Name, K::Address, K::City, K::Relationship, K::BirthDate, K::Amount}, u"beneficiary"},
    {u"cbx14_3", K::Form14_3, {K::Name, K::Amount, -1, -1, -1, -1}, u"beneficiary"},
    {u"cbx22_1", K::Form22_1, {K::Name, -1, -1, -1, -1, -1}, u"signer of the waiver"},
};

// The papers whose rows come from a schedule of the accounting.
struct SchedulePaper
{
    // The print box of the itemization, and the schedule an accounting row must belong to for that
    // paper to count it.
    const char16_t *paper;
    Schedule schedule;
};
constexpr SchedulePaper kSchedulePapers[] = {
    {u"cbxMedExps", Schedule::Medical},
    {u"cbxSuitExps", Schedule::Suit},
};

// The papers whose figures or lists come from each worksheet, after the worksheet's own printout.
struct WorksheetReaders
{
    WorksheetKind worksheet;
    // Twelve slots fit the longest list, the accounting's. A shorter list leaves the rest
    // value-initialised to nullptr, which PapersReading skips.
    std::array<const char16_t *, 12> papers; // the worksheet's printout first; unused: nullptr
};
constexpr WorksheetReaders kWorksheetReaders[] = {
    {WorksheetKind::Kin, {u"cbxKinWk", u"cbx14_0", u"cbx14_1", u"cbx14_2", u"cbx14_3", u"cbx22_1"}},
    {WorksheetKind::Accounting,
        {u"cbxAccountingWk", u"cbx14_0", u"cbx14_2", u"cbx14_3", u"cbx22_0", u"cbx22_2", u"cbx22_4",
            u"cbx22_5", u"cbx22_6", u"cbx22_7", u"cbxMedExps", u"cbxSuitExps"}},
    {WorksheetKind::Time, {u"cbxTimeWk", u"cbxApplAttyFees", u"cbxJEAttyFees"}},
};

// How a sentence names the papers that are no numbered form.
struct PaperTitleText
{
    const char16_t *paper;
    const char16_t *title;
};
// Only papers listed here get a fixed title; PaperTitle titles any other box as a numbered form.
constexpr PaperTitleText kTitles[] = {
    {u"cbxGeneralInformation", u"the general information sheet"},
    {u"cbxKinWk", u"the kin worksheet"},
    {u"cbxAccountingWk", u"the accounting worksheet"},
    {u"cbxTimeWk", u"the time and services worksheet"},
    {u"cbxApplAttyFees", u"the application for attorney fees"},
    {u"cbxRetainer", u"the retainer agreement"},
    {u"cbxJEAttyFees", u"the judgment entry for attorney fees"},
    {u"cbxMedExps", u"the itemization of medical expenses"},
    {u"cbxSuitExps", u"the itemization of suit expenses"},
    {u"cbxCPID", u"the confidential information sheet"},
};

// The first worksheet step decides which grid the paper prints. A paper of only page steps gets
// nullptr and is judged by its answers instead.
const WorksheetGrid *worksheetOf(const TAnswer &store, const PrintBox &paper)
{
    for (const PrintStep &step : paper.steps) {
        switch (step.kind) {
        case PrintStep::KinWk:
            return &store.worksheets().KSchedList;
        case PrintStep::AccountingWk:
            return &store.worksheets().ASchedList;
        case PrintStep::TimeWk:
            return &store.worksheets().TSchedList;
        case PrintStep::Page:
        case PrintStep::AllCopies:
            break;
        }
    }
    return nullptr;
}

bool hasRow(const WorksheetGrid &grid)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (!grid.rowIsEmpty(row))
            return true;
    }
    return false;
}

bool listsSomeone(const TAnswer &store, const PrintBox &paper)
{
    const WorksheetGrid &kin = store.worksheets().KSchedList;
    for (const PersonList &list : kPersonLists) {
        if (!IsPaper(paper, list.paper))
            continue;
        for (int row = 0; row < kin.rowCount(); ++row) {
            // A person is on a list only when the mark column holds exactly "X". Form 14.0 has two
            // lists, so a marked next of kin or a marked survival claimant each puts it in use.
            if (kin.cell(list.markColumn, row) == u"X")
                return true;
        }
    }
    return false;
}

bool itemizesSomething(const TAnswer &store, const PrintBox &paper)
{
    const WorksheetGrid &accounting = store.worksheets().ASchedList;
    for (const SchedulePaper &entry : kSchedulePapers) {
        if (!IsPaper(paper, entry.paper))
            continue;
        for (int row = 0; row < accounting.rowCount(); ++row) {
            // One row with an expense on the paper's schedule is enough.
            if (IsOnSchedule(accounting, row, entry.schedule))
                return true;
        }
    }
    return false;
}

// A page copy holds an answer that the lawyer typed, ticked or overrode.
bool holdsLawyersAnswer(const TAnswer &store, const PaperCopy &printed)
{
    const AnswerList answers = store.Page(printed.page, printed.copy);
    // The copy's own answer map (mapPage) says who fills each answer. Typed or ticked text counts
    // only for fields the user fills, including ones the user may clear. An override counts for
    // any field.
    for (const MappedAnswer &answer : MappedAnswerTable(printed.mapPage)) {
        const bool lawyers
            = answer.filledBy == FilledBy::User || answer.filledBy == FilledBy::UserCleared;
        if ((lawyers && !answers.text(answer.index).isEmpty()) || answers.ovRide(answer.index))
            return true;
    }
    return false;
}

bool inUse(const TAnswer &store, const PrintBox &paper)
{
    // A worksheet printout is in use exactly when its grid has a non-empty row; its page answers
    // are not consulted.
    if (const WorksheetGrid *grid = worksheetOf(store, paper))
        return hasRow(*grid);
    if (listsSomeone(store, paper) || itemizesSomething(store, paper))
        return true;
    // The costliest test comes last, because it reads every page copy the paper prints.
    const QList<PaperCopy> copies = PrintedCopies(store, paper);
    return std::any_of(copies.cbegin(), copies.cend(),
        [&store](const PaperCopy &printed) { return holdsLawyersAnswer(store, printed); });
}

} // namespace

bool IsPaper(const PrintBox &paper, const char16_t *box)
{
    return QStringView(paper.name) == QStringView(box);
}

QList<PaperCopy> PrintedCopies(const TAnswer &store, const PrintBox &paper)
{
    QList<PaperCopy> copies;
    for (const PrintStep &step : paper.steps) {
        // A single page step prints copy 0 only.
        if (step.kind == PrintStep::Page) {
            copies.append({step.page, 0, ScreenFileNumber(step.page, 0)});
        } else if (step.kind == PrintStep::AllCopies) {
            // Prints as many copies as the case's counter for that page gives, capped at
            // CopyCount, so a counter of 0 adds none. A counter of 3 gives copies 0, 1 and 2, each
            // with the map page ScreenFileNumber gives for it.
            const int count = std::min(store.counter(PageAt(step.page).counter), CopyCount);
            for (int copy = 0; copy < count; ++copy)
                copies.append({step.page, copy, ScreenFileNumber(step.page, copy)});
        }
    }
    return copies;
}

QList<const PrintBox *> PapersInUse(const TAnswer &store)
{
    QList<const PrintBox *> papers;
    for (const PrintBox &paper : PrintBoxes()) {
        if (inUse(store, paper))
            papers.append(&paper);
    }
    return papers;
}

NamedPapers PapersNamed(const QStringList &names)
{
    NamedPapers named;
    QList<const PrintBox *> found;
    for (const QString &name : names) {
        // Each name is trimmed, then tried as a preset before a single box, so a name that is both
        // picks the preset. An unknown name is reported as given, untrimmed.
        if (const PrintPreset *preset = FindPrintPreset(name.trimmed())) {
            for (const QString &box : preset->boxes)
                found.append(FindPrintBox(box));
        } else if (const PrintBox *paper = FindPrintBox(name.trimmed())) {
            found.append(paper);
        } else {
            named.unknown.append(name);
        }
    }
    // Rebuilt in print-selection order from the addresses found. Repeats from overlapping presets
    // collapse, and the result follows the court file whatever order the names came in.
    for (const PrintBox &paper : PrintBoxes()) {
        if (found.contains(&paper))
            named.papers.append(&paper);
    }
    return named;
}

QString PaperTitle(const PrintBox &paper, Capital capital)
{
    QString title;
    // Each box appears at most once in kTitles, so at most one entry matches.
    for (const PaperTitleText &entry : kTitles) {
        if (IsPaper(paper, entry.paper))
            title = QString::fromUtf16(entry.title);
    }
    if (title.isEmpty()) // a numbered form: "cbx14_01" is form 14.01
        title = QStringLiteral("form ") + PaperName(paper).replace(u'_', u'.');
    // Only the first character is raised: "form 14.2" becomes "Form 14.2".
    if (capital == Capital::Yes)
        title[0] = title.at(0).toUpper();
    return title;
}

QString PaperTitles(const QList<const PrintBox *> &papers)
{
    QStringList titles;
    for (const PrintBox *paper : papers)
        titles.append(PaperTitle(*paper, titles.isEmpty() ? Capital::Yes : Capital::No));
    // An empty list gives an empty string, and one paper gives its title alone.
    if (titles.size() < 2)
        return titles.value(0);
    // The last title is joined with "and" and the rest with commas, with no comma before "and".
    const QString last = titles.takeLast();
    return titles.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

std::span<const PersonList> PersonLists()
{
    return kPersonLists;
}

QString PersonName(const WorksheetGrid &kin, int row)
{
    const QString name = kin.cell(KinColumn::Name, row).trimmed();
    // Rows count from 1 in the sentence: row index 2 is named row 3.
    return name.isEmpty() ? QStringLiteral("the person in row %1 of the kin worksheet").arg(row + 1)
                          : name;
}

const QList<const PrintBox *> &PapersReading(WorksheetKind worksheet)
{
    // Looked up once: the boxes are constant data.
    static const std::array<QList<const PrintBox *>, std::size(kWorksheetReaders)> readers = [] {
        std::array<QList<const PrintBox *>, std::size(kWorksheetReaders)> lists;
        for (std::size_t at = 0; at < lists.size(); ++at) {
            for (const char16_t *name : kWorksheetReaders[at].papers) {
                if (name)
                    lists[at].append(FindPrintBox(QString::fromUtf16(name)));
            }
        }
        return lists;
    }();
    // The table has an entry for Kin, Accounting and Time; a kind without one reaches
    // Q_UNREACHABLE.
    for (std::size_t at = 0; at < readers.size(); ++at) {
        if (kWorksheetReaders[at].worksheet == worksheet)
            return readers[at];
    }
    Q_UNREACHABLE();
}

bool IsOnSchedule(const WorksheetGrid &accounting, int row, Schedule schedule)
{
    // A row may carry a category in more than one category column, and any one whose category
    // belongs to the schedule is enough. Text that names no category gives nullptr and is passed
    // over.
    for (const CategoryColumn &column : kCategoryColumns) {
        const AccountingCategory *category
            = FindCategory(column.categories, accounting.cell(column.column, row));
        if (category && category->schedule == schedule)
            return true;
    }
    return false;
}

} // namespace Tolvane5
