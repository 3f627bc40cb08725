/*
 * Gives the optional entries of UserDialogs their default answers. The folder picker returns as if
 * cancelled, and warnings and notices are passed on as failures. The last, safe button is chosen,
 * nothing is started, and the word processor reports code 11550.
 */
#include "userdialogs.h"

#include <QUrl>

namespace Tolvane5 {

namespace {

constexpr quint16 kWordProcessorNotStarted = 11550;

} // namespace

QString UserDialogs::chooseFolder(QWidget *, const QString &, const QString &)
{
    return {};
}

void UserDialogs::showWarning(QWidget *parent, const QString &text)
{
    showFailure(parent, text);
}

void UserDialogs::showInformation(QWidget *parent, const QString &text)
{
    showFailure(parent, text);
}

int UserDialogs::askChoice(QWidget *, const QString &, const QStringList &buttons)
{
    // With no buttons at all, the answer is -1.
    return int(buttons.size()) - 1;
}

bool UserDialogs::openWithDesktop(const QUrl &)
{
    return false;
}

bool UserDialogs::startWordProcessor(const QString &, const QString &, WordProcessor)
{
    ReportError(kWordProcessorNotStarted);
    return false;
}

bool UserDialogs::startProgramWindow(const QStringList &)
{
    return false;
}

} // namespace Tolvane5
