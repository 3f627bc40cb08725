#pragma once

#include <functional>

class QWidget;

namespace Tolvane5 {

class UserDialogs;

// The one place where a command of the main window ends, however it ends. An abandoned command
// (already reported) ends silently; a missing installed file and any other failure are shown in
// a message box. No exception reaches Qt's event loop.
void RunCommand(UserDialogs &dialogs, QWidget *parent, const std::function<void()> &command);

} // namespace Tolvane5
