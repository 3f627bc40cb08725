#include "clicommands.h"
#include "messages/reporterror.h"

#include <QCoreApplication>

using namespace Tolvane5;

// tolvane5-cli: the system without a screen. Every reported message is one line on stderr:
// the code, a tab, the message and, where there is one, a tab and the added instruction.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane5-cli"));
    SetErrorPresenter(PresentOnStandardError);
    return RunCliCommand(app.arguments().mid(1));
}
