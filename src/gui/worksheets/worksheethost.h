#pragma once
#include "worksheets/worksheets.h"

#include <QList>
#include <QString>
class QAction;
class QWidget;

namespace Tolvane5 {

class UserDialogs;

// What a worksheet window needs from the main window.
class WorksheetHost
{
public:
    virtual ~WorksheetHost() = default;
    virtual Worksheets &worksheets() = 0; // the main-window grids
    virtual void setModified(bool modified) = 0; // SaveEntry marks the case modified
    virtual double defaultHourlyRate() const = 0; // the empty time entry's rate
    virtual UserDialogs &dialogs() = 0; // the Yes/No questions go through the seam
    // Closing a worksheet: recalculate and refresh the page on screen (CompleteCalc with tag 0).
    virtual void recalculateAfterWorksheet() = 0;
    // The window changed its rows (an entry saved, a row added, inserted or deleted, the
    // worksheet cleared): a step that Undo can take back when `edited`; not edited, an entry
    // nobody changed was saved again in the form the panel shows it.
    virtual void noteWorksheetChanged(bool /*edited*/) { }
    // The commands the window offers by their keys as the main window does (Undo and Redo).
    virtual QList<QAction *> editActions() { return {}; }
};

// Shows the worksheet window of `kind` modally over `parent` and returns when it has closed
// (its rows copied back into the host's grid and the case recalculated). The window is a child
// of `parent`, where the parent finds it to put its rows into the case before a calculation.
// With `focusControl`, the window opens with the focus in that entry control instead of its first;
// with `row`, on that row (counted from 0) instead of the first.
void DisplayWorksheet(WorksheetKind kind, WorksheetHost &host, QWidget *parent,
    const QString &focusControl = QString(), int row = -1);

// The entry control that edits a column of the worksheet (of a group of radio buttons, the
// first); empty for a column that no entry control edits.
QString WorksheetColumnControl(WorksheetKind kind, int column);

} // namespace Tolvane5
