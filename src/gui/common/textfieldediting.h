#pragma once

class QWidget;

namespace Tolvane5 {

// The Edit menu's work on the text field that has the focus: a line edit or a memo, of a page
// or of a worksheet's entry panel. Each does nothing where the focus is in no text field.

// The focused line edit or memo; nullptr when the focus is elsewhere.
QWidget *FocusedTextField();

// Whether the field holds typing of its own that its undo (redo) takes back: typed since the
// field was filled or last stored, and not yet undone. Once the field is stored that typing is a
// step of the case's, undone from the Edit menu like any other.
bool HasOwnUndo(const QWidget *field);
bool HasOwnRedo(const QWidget *field);
void UndoInField(QWidget *field);
void RedoInField(QWidget *field);

// Whether Cut (Copy, Paste) has anything to do in the field.
bool CanCut(const QWidget *field);
bool CanCopy(const QWidget *field);
bool CanPaste(const QWidget *field);
void CutInField(QWidget *field);
void CopyInField(QWidget *field);
void PasteInField(QWidget *field);
void SelectAllInField(QWidget *field);

} // namespace Tolvane5
