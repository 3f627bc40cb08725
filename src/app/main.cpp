// Tolvane5, the desktop program: the main window over the case. Its one argument, when given,
// is a client file to open, as the file manager hands it over. A window the program starts for
// the unsaved changes of a case that were recovered gets "--recover COPY" instead.

#include "common/qtuserdialogs.h"
#include "settings/folders.h"
#include "shell/applicationlook.h"
#include "shell/mainwindow.h"
#include "shell/programicon.h"
#include "shell/recoverycommands.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"Tolvane5"_s);
    QGuiApplication::setDesktopFileName(u"tolvane5"_s);
    QApplication::setWindowIcon(ProgramIcon());
    // The application object has taken its own options out of argv.
    QString clientFile;
    QString recoveryCopy;
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == RecoverOption()) {
        recoveryCopy = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    } else if (argc == 2) {
        clientFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    } else if (argc > 2) {
        std::fputs("tolvane5: the only argument is a client file (.tl5) to open\n", stderr);
        return 2;
    }

    InstallApplicationLook(application);
    QtUserDialogs dialogs;
    TfrmMain window(Folders::ForRunningProgram(), dialogs);
    window.show();
    // Once the window is on the screen, so that the questions of the start have their parent.
    QTimer::singleShot(0, &window, [&window, clientFile, recoveryCopy] {
        if (recoveryCopy.isEmpty())
            window.StartWork(clientFile);
        else
            window.RecoverAtStart(recoveryCopy);
    });
    return QApplication::exec();
}
