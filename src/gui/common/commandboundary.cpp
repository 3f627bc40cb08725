#include "commandboundary.h"

#include "messages/commandaborted.h"
#include "userdialogs.h"

#include <exception>

namespace Tolvane5 {

void RunCommand(UserDialogs &dialogs, QWidget *parent, const std::function<void()> &command)
{
    // The narrower handlers stand first, because catch clauses are tried in order and the
    // std::exception clause would take any type derived from it.
    try {
        command();
    } catch (const CommandAborted &) {
        // Already reported where it was refused.
    } catch (const InstalledFileError &error) {
        dialogs.showFailure(parent, error.message());
    } catch (const std::exception &error) {
        // A what() text "x" is shown as "The command could not be completed: x.".
        dialogs.showFailure(parent,
            QStringLiteral("The command could not be completed: %1.")
                .arg(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace Tolvane5
