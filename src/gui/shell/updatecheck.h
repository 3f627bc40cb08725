#pragma once

#include <QString>

class QUrl;
class QWidget;
class UserDialogs;
struct UpdateSite;

// The check for a newer version at start-up. It asks the maker's web site which version is on
// offer and, when it is newer and the user agrees, downloads the installer into the client file
// folder. The installer is never started: nobody vouches for what came over the wire, so the
// user is told where it lies and its folder is opened. Each request gives up after a short
// silence, so the program always goes on starting.
class UpdateCheck
{
public:
    enum class Outcome {
        NoSite, // nothing configured: no check
        UpToDate,
        Unreachable, // warned: no connection, no number, or a site not reached over https
        Declined,
        Downloaded,
        DownloadFailed,
    };

    UpdateCheck(UserDialogs &dialogs, QWidget *parent);

    Outcome run(const UpdateSite &site, const QString &downloadFolder);

    // How long a request may stay silent before it is given up.
    int versionTimeoutMs = 5000;
    int downloadIdleTimeoutMs = 30000;

    static constexpr qint64 ExpectedInstallerSize = 33'991'404; // scales the bar when unknown

private:
    // The version on offer times 100, or -1 when it could not be had.
    int offeredVersion(const QUrl &url);
    bool download(const QUrl &url, const QString &target);
    void downloadFailed(const QString &reason);

    UserDialogs &m_dialogs;
    QWidget *m_parent;
};

// The file the installer is saved as.
QString InstallerPath(const QString &downloadFolder);
