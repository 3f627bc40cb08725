#pragma once

#include "answers/answerstore.h"
#include "answers/copycounters.h"
#include "worksheets/worksheets.h"

#include <QList>
#include <QString>

namespace Tolvane5 {

// One answer as it was before a change and as it is after it.
struct AnswerChange
{
    int page = 0;
    int copy = 0;
    int index = 0;
    Answer before;
    Answer after;
};

struct CounterChange
{
    CopyCounter counter = CopyCounter::None;
    qint32 before = 0;
    qint32 after = 0;
};

struct PageCountChange
{
    int page = 0;
    qint32 before = 0;
    qint32 after = 0;
};

// A worksheet is kept whole on both sides: its rows share their cells with the case's grid, so
// the copy is cheap, and a row moved by an insertion or a deletion needs no bookkeeping.
struct WorksheetChange
{
    WorksheetKind kind = WorksheetKind::Kin;
    WorksheetGrid before {0};
    WorksheetGrid after {0};
};

// Where a change shows: a field of a page copy, or a row of a worksheet.
struct ChangePlace
{
    enum class Kind { None, Answer, Worksheet };

    Kind kind = Kind::None;
    int page = -1;
    int copy = 0;
    int index = -1; // the answer; -1 for the page as a whole
    WorksheetKind worksheet = WorksheetKind::Kin;
    int row = 0;
};

// What one step of work changed in a case: the answers (texts and override flags), the copy
// counters, the copies the client file saves and the worksheets, each before and after. Undo
// puts the before back, redo the after; calculated answers are among them, and a calculation
// afterwards makes them agree with the rest again.
class CaseChange
{
public:
    QList<AnswerChange> answers;
    QList<CounterChange> counters;
    QList<PageCountChange> pageCounts;
    QList<WorksheetChange> worksheets;

    // The field the user changed, which names the step and is shown where it is undone; other
    // answers stored with it (the page is stored whole) do not name it.
    void nameAfter(int page, int copy, int index);

    bool isEmpty() const;
    // Whether the user made any of it: a calculation alone, or a printout filling its page,
    // changes only answers that the next calculation or printout writes again.
    bool isMadeByUser() const;

    void undo(TAnswer &store) const { apply(store, false); }
    void redo(TAnswer &store) const { apply(store, true); }

    // The step as the Edit menu names it after "Undo" or "Redo": the field's label
    // ("Amount of the gross settlement"), "Override ...", "Add a Copy of Form 15.7",
    // "Delete Row 3 of the Accounting Worksheet".
    QString name() const;
    // Where the change is seen once it is undone (`undone`) or done again.
    ChangePlace place(bool undone) const;

private:
    void apply(TAnswer &store, bool after) const;
    // The answer of nameAfter, when the change holds it.
    const AnswerChange *namedAnswer() const;

    int m_namedPage = -1;
    int m_namedCopy = 0;
    int m_namedIndex = -1;
};

// Whether an answer counts as the user's: entered on a page, or a calculated answer the user
// overrode (on either side of the change).
bool IsEnteredAnswer(const AnswerChange &change);

} // namespace Tolvane5
