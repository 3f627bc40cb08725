// Tolvane5, the desktop program: the main window over the case.

#include "settings/folders.h"
#include "shell/applicationlook.h"
#include "shell/mainwindow.h"
#include "shell/qtuserdialogs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane5"));
    InstallApplicationLook(application);
    QtUserDialogs dialogs;
    TfrmMain window(Folders::ForRunningProgram(), dialogs);
    window.show();
    return QApplication::exec();
}
