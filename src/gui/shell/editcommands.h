#pragma once

#include <QObject>

class QMenu;

namespace Tolvane5 {

class CommandActions;
class UndoHistory;

// The commands of the Edit menu. Undo and Redo take back the typing of the focused field while
// it has some of its own (the field's undo, before the field is left), and the steps of the
// case otherwise; their entries say which ("Undo Typing", "Undo Amount of the gross
// settlement"). Cut, Copy, Paste and Select All work in the focused field.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    EditCommands(CommandActions &commands, UndoHistory &history, QMenu *editMenu);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

private:
    // The entries as the case's undo stack has them.
    void followTheStack();
    // The entries as the focused field allows them too, while the menu is open.
    void followTheField();

    CommandActions &m_commands;
    UndoHistory &m_history;
};

} // namespace Tolvane5
