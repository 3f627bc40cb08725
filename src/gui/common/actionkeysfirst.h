#pragma once

#include <QList>

class QAction;
class QKeySequence;
class QWidget;

namespace Tolvane5 {

// Lets the keys of `actions` reach them from every field of `window` for as long as the window
// lives: a line edit or memo would take Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y for its own undo and
// redo otherwise. The actions themselves decide whether a field's own typing is what they undo
// (textfieldediting.h); a disabled action leaves the keys to the field.
void GiveKeysToActions(QWidget *window, const QList<QAction *> &actions);

// Whether the keys are one of the shortcuts of an enabled action among `actions`.
bool IsShortcutOf(const QList<QAction *> &actions, const QKeySequence &keys);

} // namespace Tolvane5
