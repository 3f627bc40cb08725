/*
 * Keeps the Edit actions in step with the case's undo stack and, while the Edit menu is open, with
 * the focused text field, and runs each command on one or the other. The stack's signals and the
 * menu's closing call followTheStack; the menu's opening calls followTheField, which starts from
 * the stack's state and overrides it where the field allows more. undo and redo make the same
 * choice when run, so a shortcut pressed with the menu closed still reaches the field's typing
 * first.
 */
#include "editcommands.h"

#include "commandactions.h"
#include "common/textfieldediting.h"
#include "undohistory.h"

#include <QAction>
#include <QMenu>

namespace Tolvane5 {

namespace {

// The step's name in a menu entry: an "&" of a field's label is no mnemonic.
QString entryText(const QString &command, const QString &step)
{
    // No step name leaves the bare command, as "&Undo"; a step "Rate & fee" gives "&Undo Rate &&
    // fee".
    if (step.isEmpty())
        return command;
    QString escaped = step;
    return command + u' ' + escaped.replace(u'&', QStringLiteral("&&"));
}

} // namespace

EditCommands::EditCommands(CommandActions &commands, UndoHistory &history, QMenu *editMenu)
    : m_commands(commands)
    , m_history(history)
{
    QUndoStack &stack = m_history.stack();
    // Four stack signals in all, texts and availability of both directions, lead to the same
    // refresh.
    for (const auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(&stack, changed, this, &EditCommands::followTheStack);
    for (const auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(&stack, changed, this, &EditCommands::followTheStack);
    connect(editMenu, &QMenu::aboutToShow, this, &EditCommands::followTheField);
    connect(editMenu, &QMenu::aboutToHide, this, &EditCommands::followTheStack);
    // The entries take the stack's state at once, before any signal has come.
    followTheStack();
}

void EditCommands::followTheStack()
{
    const QUndoStack &stack = m_history.stack();
    QAction *undo = m_commands.action(Command::Undo);
    undo->setText(entryText(QStringLiteral("&Undo"), stack.undoText()));
    undo->setEnabled(stack.canUndo());
    QAction *redo = m_commands.action(Command::Redo);
    redo->setText(entryText(QStringLiteral("&Redo"), stack.redoText()));
    redo->setEnabled(stack.canRedo());
    // Enabled, the field commands take their keys from the fields; each does nothing where
    // the focus is in no text field.
    for (const Command command : {Command::Cut, Command::Copy, Command::Paste, Command::SelectAll})
        m_commands.action(command)->setEnabled(true);
}

void EditCommands::followTheField()
{
    // The stack's state first, so nothing set by a previously focused field remains.
    followTheStack();
    QWidget *field = FocusedTextField();
    if (HasOwnUndo(field)) {
        m_commands.action(Command::Undo)->setText(QStringLiteral("&Undo Typing"));
        m_commands.action(Command::Undo)->setEnabled(true);
    }
    if (HasOwnRedo(field)) {
        m_commands.action(Command::Redo)->setText(QStringLiteral("&Redo Typing"));
        m_commands.action(Command::Redo)->setEnabled(true);
    }
    m_commands.action(Command::Cut)->setEnabled(CanCut(field));
    m_commands.action(Command::Copy)->setEnabled(CanCopy(field));
    m_commands.action(Command::Paste)->setEnabled(CanPaste(field));
    // Select All needs only a focused text field; the other three ask the field.
    m_commands.action(Command::SelectAll)->setEnabled(field != nullptr);
}

void EditCommands::undo()
{
    // The field's own undo comes before the case's history, the same choice followTheField shows
    // in the menu.
    if (QWidget *field = FocusedTextField(); HasOwnUndo(field))
        UndoInField(field);
    else
        m_history.undo();
}

void EditCommands::redo()
{
    if (QWidget *field = FocusedTextField(); HasOwnRedo(field))
        RedoInField(field);
    else
        m_history.redo();
}

void EditCommands::cut()
{
    CutInField(FocusedTextField());
}

void EditCommands::copy()
{
    CopyInField(FocusedTextField());
}

void EditCommands::paste()
{
    PasteInField(FocusedTextField());
}

void EditCommands::selectAll()
{
    SelectAllInField(FocusedTextField());
}

} // namespace Tolvane5
