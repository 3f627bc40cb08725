#pragma once

#include "worksheets/worksheets.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace Tolvane5 {

struct PrintBox;
class TAnswer;

// What the review knows of the papers of the print selection (documents/printplan.h): which page
// copies each prints, which papers a case uses, how a sentence names them, and which persons of
// the kin worksheet each lists.

// One page copy a paper prints, with the page whose answer map describes it (the later copies of
// pages 4 and 6 have maps of their own).
struct PaperCopy
{
    int page;
    int copy;
    int mapPage;
};

// Whether the paper is the box of that name, e.g. u"cbx14_0".
bool IsPaper(const PrintBox &paper, const char16_t *box);

// The page copies a paper prints for a calculated case, in the order it prints them; none for a
// worksheet, and none for a paper of copies the lawyer adds while there is none.
QList<PaperCopy> PrintedCopies(const TAnswer &store, const PrintBox &paper);

// The papers a case uses, in the order of the court file: those with a page copy that holds an
// answer of the lawyer's (typed, ticked or overridden), the lists of the kin worksheet with a
// person marked for them, the schedules with an expense of theirs, the worksheets with a row.
// Cheap enough to run after every calculation.
QList<const PrintBox *> PapersInUse(const TAnswer &store);

// The papers named as --forms names them ("14_0", "KinWk", or a kind of case such as
// "wrongful-death" for all its papers: documents/printpresets.h), in the order of the court
// file, or the names that are no paper.
struct NamedPapers
{
    QList<const PrintBox *> papers;
    QStringList unknown;
};
NamedPapers PapersNamed(const QStringList &names);

// The paper as a sentence names it: "Form 14.0", "the retainer agreement"; capitalised at the
// start of a sentence.
enum class Capital { No, Yes };
QString PaperTitle(const PrintBox &paper, Capital capital = Capital::No);
// "Form 14.0", "Form 14.0 and form 14.2", "Form 14.0, form 14.2 and the retainer agreement".
QString PaperTitles(const QList<const PrintBox *> &papers);

// A list of persons that a paper prints from the kin worksheet: the rows marked in one column,
// and the columns it prints of each.
struct PersonList
{
    const char16_t *paper; // the box, e.g. u"cbx14_0"
    int markColumn;
    std::array<int, 6> columns; // unused places hold -1
    const char16_t *person; // what the list calls a person, e.g. u"next of kin"
};
std::span<const PersonList> PersonLists();

// A person of the kin worksheet as a sentence names them: the name, or "the person in row 3 of
// the kin worksheet" when the row has none.
QString PersonName(const WorksheetGrid &kin, int row);

// The papers that print a worksheet or read it: its printout first, then the papers whose lists
// or figures come from it.
const QList<const PrintBox *> &PapersReading(WorksheetKind worksheet);

// Whether an accounting row's expense is itemized on a schedule.
bool IsOnSchedule(const WorksheetGrid &accounting, int row, Schedule schedule);

} // namespace Tolvane5
