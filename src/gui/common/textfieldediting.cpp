/*
 * Carries out the Edit menu's commands on a QLineEdit or a QPlainTextEdit, the only two kinds of
 * field recognised. For any other widget, or for null, each query returns false and each command
 * does nothing. The Can and HasOwn queries let the menu enable its entries. Cut, Copy and Paste
 * check the same conditions again themselves. A field is writable when it is neither read-only nor
 * disabled.
 */
#include "textfieldediting.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Tolvane5 {

namespace {

bool isWritable(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return !edit->isReadOnly() && edit->isEnabled();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return !memo->isReadOnly() && memo->isEnabled();
    return false;
}

bool hasSelection(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->hasSelectedText();
    // A memo keeps its selection on its text cursor, which is returned by value, so asking changes
    // nothing.
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->textCursor().hasSelection();
    return false;
}

} // namespace

// This is the focus widget of the whole application, not only of the main window.
QWidget *FocusedTextField()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return focus;
    return nullptr;
}

bool HasOwnUndo(const QWidget *field)
{
    if (!isWritable(field))
        return false;
    // Available undo is not enough on its own; the field must also be modified. Steps from before
    // it was last marked unmodified are therefore left to the case's undo.
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->isModified() && edit->isUndoAvailable();
    // isWritable has already returned true, so a field that is not a line edit can only be a memo,
    // which is what this static_cast relies on.
    const auto *memo = static_cast<const QPlainTextEdit *>(field);
    return memo->document()->isModified() && memo->document()->isUndoAvailable();
}

bool HasOwnRedo(const QWidget *field)
{
    if (!isWritable(field))
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->isModified() && edit->isRedoAvailable();
    const auto *memo = static_cast<const QPlainTextEdit *>(field);
    return memo->document()->isModified() && memo->document()->isRedoAvailable();
}

void UndoInField(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->undo();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->undo();
}

void RedoInField(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->redo();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->redo();
}

bool CanCut(const QWidget *field)
{
    return isWritable(field) && hasSelection(field);
}

bool CanCopy(const QWidget *field)
{
    return hasSelection(field);
}

bool CanPaste(const QWidget *field)
{
    // Only plain text counts, so a clipboard holding only an image leaves text() empty and Paste
    // disabled.
    return isWritable(field) && !QGuiApplication::clipboard()->text().isEmpty();
}

void CutInField(QWidget *field)
{
    // This check is repeated here, so a shortcut that reaches a read-only field, or one with
    // nothing selected, removes nothing.
    if (!CanCut(field))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->cut();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->cut();
}

void CopyInField(QWidget *field)
{
    // With nothing selected, Copy leaves the clipboard as it was.
    if (!CanCopy(field))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->copy();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->copy();
}

void PasteInField(QWidget *field)
{
    // Only writability is checked here; an empty clipboard simply pastes nothing.
    if (!isWritable(field))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->paste();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->paste();
}

void SelectAllInField(QWidget *field)
{
    // Selecting changes no text, so read-only and disabled fields are selected too.
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->selectAll();
}

} // namespace Tolvane5
