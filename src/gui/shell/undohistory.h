#pragma once

#include "case/casesnapshot.h"

#include <QObject>
#include <QUndoStack>

#include <optional>

namespace Tolvane5 {

class CaseDocument;
class CommandWindow;
class TfrmWorksheet;
class WorksheetHost;

// The undo stack of the open case. A step is whatever changed since the step before: the
// history keeps a snapshot of the case and compares the case with it when the user has done
// something (a field left with a new value, an override or its cancel, a copy added or deleted,
// a worksheet row saved, added, inserted or deleted, a worksheet cleared), so every kind of
// step is found the same way, whatever else the command stored or calculated with it. Undo puts
// the step's before back, refreshes the page and an open worksheet window, recalculates and shows
// where the step was. New, Open and Reopen clear the stack; Save marks where the file stands.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    UndoHistory(CaseDocument &document, CommandWindow &window, WorksheetHost &worksheets,
        QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // The user changed the case: what changed since the last step is a step of its own, named
    // after the field bound to answer `index` of the page copy on screen when one is given.
    void recordStep(int index = -1);
    // The case changed in form only (an entry nobody edited saved again as its panel shows it):
    // the snapshot follows, with no step and no change to where the file stands.
    void followWithoutStep();
    void undo();
    void redo();

private:
    // Takes what changed without a step of the user's into the snapshot: the form in which a
    // page stores values it only showed, a calculation, values stored on the way (a radio
    // button kept when the page is stored). Something of the user's among them means the file's
    // state cannot be reached by undo any more.
    void absorb();
    void caseReplaced();
    void caseCalculated();
    void caseSaved();
    // Stores what the screen holds and the case does not yet: the page's fields, the open
    // worksheet's entry. False when an entry is refused, and undo then waits for its correction.
    bool storeWhatIsShown();
    void step(bool undo);
    // Shows the case as the step left it: the worksheet window's rows, the page recalculated.
    void refresh(const ChangePlace &place);
    void show(const ChangePlace &place);
    TfrmWorksheet *openWorksheet() const;

    CaseDocument &m_document;
    CommandWindow &m_window;
    WorksheetHost &m_worksheets;
    QUndoStack m_stack;
    // The case as the last step left it; none between New or Open and the first calculation of
    // the case they bring.
    std::optional<CaseSnapshot> m_snapshot;
};

} // namespace Tolvane5
