#pragma once

#include <QString>

class QIODevice;
class QUrl;
class QWidget;

namespace Tolvane5 {

class UserDialogs;
struct UpdateSite;

// The check for a newer version at start-up. It asks the maker's web site which version is on
// offer and, when it is newer and the user agrees, downloads the installer into the client file
// folder. The installer is never started: nobody vouches for what came over the wire, so the
// user is told where it lies and its folder is opened. Each request gives up after a short
// silence, so the program always goes on starting. The download streams to disk through the
// one save helper (the file appears only once complete), holds little memory, and is stopped
// when it grows beyond any installer or slows to a trickle.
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

    static constexpr qint64 ExpectedInstallerSize = 33'991'404; // scales the bar when unknown
    // The least a download must bring in each downloadStallTimeoutMs (about 1 KB a second).
    static constexpr qint64 LeastProgress = 32 * 1024;

    // How long the version request may stay silent before it is given up.
    int versionTimeoutMs = 5000;
    // The download is given up when less than LeastProgress arrives in this time.
    int downloadStallTimeoutMs = 30000;
    // The largest installer taken, four times the expected one; a larger one is stopped.
    qint64 downloadLimitBytes = 4 * ExpectedInstallerSize;

private:
    // The version on offer times 100, or -1 when it could not be had.
    int offeredVersion(const QUrl &url);
    bool download(const QUrl &url, const QString &target);
    // Receives the installer into `file`; empty on success, else why not.
    QString receive(const QUrl &url, QIODevice &file);
    void downloadFailed(const QString &reason);

    UserDialogs &m_dialogs;
    QWidget *m_parent;
};

// The file the installer is saved as.
QString InstallerPath(const QString &downloadFolder);

} // namespace Tolvane5
