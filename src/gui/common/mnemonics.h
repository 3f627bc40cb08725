#pragma once

class QMenu;
class QMenuBar;
class QWidget;

namespace Tolvane5 {

// Gives every entry of the menu bar, of `menu` and of their submenus a mnemonic of its own
// within its menu (window/mnemonics.h); entries that have one keep it. Run again after entries
// are added: those already marked keep their letters.
void AssignMnemonics(QMenuBar *bar);
void AssignMnemonics(QMenu *menu);

// The same for a dialog: its buttons (push buttons, check boxes, radio buttons) and the labels
// that name a field, one letter each within the dialog.
void AssignDialogMnemonics(QWidget *dialog);

} // namespace Tolvane5
