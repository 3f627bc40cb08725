/*
 * Checks a configured update site for a newer version and downloads its installer. run fetches the
 * version file with offeredVersion and compares it with the program's version in hundredths. If
 * the site offers more and the user agrees, download writes the installer through SaveFile, whose
 * callback receive streams the reply into the file. While it runs, receive stops for a size limit,
 * a stall or Cancel. Both network waits run a local QEventLoop until the reply finishes or a stop
 * ends it. Each failure gives a warning and an Outcome, and success only opens the download
 * folder.
 */
#include "updatecheck.h"

#include "answers/answerstore.h"
#include "common/busycursor.h"
#include "common/userdialogs.h"
#include "convert/conversions.h"
#include "files/savefile.h"
#include "updatesite.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QTimer>

#include <cmath>

namespace Tolvane5 {

namespace {

const QString kUnreachable
    = QStringLiteral("Unable to connect to Internet and check upgrade status");
const QString kNewerVersion = QStringLiteral(
    "A newer version of Tolvane5 is available for download. (1) Click \"Yes\" to download and "
    "install the update; or (2) Click \"No\" to skip the update and start Tolvane5.");
const QString kVersionPath = QStringLiteral("/_upgrades/setuptolvane5.txt");
const QString kInstallerPath = QStringLiteral("/_upgrades/setuptolvane5.exe");
const QString kInstallerFile = QStringLiteral("setuptolvane5.exe");

// The download is read in pieces of this size at most, and no more waits in memory.
constexpr qint64 kDownloadBuffer = 1024 * 1024;

// The version reply is one short number; only its first 22 characters count.
constexpr qint64 kVersionPiece = 23;
// Reaching kVersionPiece bytes counts as an answer even before the reply finishes, and only the
// first 22 are parsed.
constexpr int kVersionCharacters = 22;

// For example, a version number of 5.2 becomes 520, the scale offeredVersion uses, so the two
// compare as integers.
int programVersion()
{
    return int(std::lround(kVersionNo * 100));
}

// setUseSystemConfiguration is a global Qt setting and applies to every network manager in the
// process, not just this one.
void prepare(QNetworkAccessManager &manager, const QUrl &url)
{
    // A server on this machine is reached directly, whatever proxy the system names.
    if (IsLoopbackHost(url.host()))
        manager.setProxy(QNetworkProxy::NoProxy);
    else
        QNetworkProxyFactory::setUseSystemConfiguration(true);
}

QNetworkRequest newRequest(const QUrl &url, int idleTimeoutMs)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Tolvane5"));
    // Qt aborts the request when no data moves for this many milliseconds.
    request.setTransferTimeout(idleTimeoutMs);
    // AlwaysNetwork keeps Qt's cache from answering with an older version file or installer.
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

bool httpSuccess(const QNetworkReply &reply)
{
    // A reply without a status gives 0 here, which counts as failure.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

// Why a finished download of `received` bytes is not a whole installer, or empty when it is.
QString whyIncomplete(const QNetworkReply &reply, qint64 received)
{
    // A missing Content-Length gives 0, which skips the length check below.
    const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString();
    if (!httpSuccess(reply))
        return QStringLiteral("the web site answered %1")
            .arg(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    if (received == 0)
        return QStringLiteral("the web site sent an empty file");
    // For example, an announced 1000 bytes with 900 received is reported incomplete.
    if (announced > 0 && received != announced)
        return QStringLiteral("the installer arrived incomplete");
    return {};
}

// Seconds since 30 December 1899: asked with every installer request, so no cache serves it.
QString cacheBuster()
{
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return QString::number(epoch.secsTo(QDateTime::currentDateTime()));
}

} // namespace

QString InstallerPath(const QString &downloadFolder)
{
    return AddPathDelimiter(downloadFolder) + kInstallerFile;
}

UpdateCheck::UpdateCheck(UserDialogs &dialogs, QWidget *parent)
    : m_dialogs(dialogs)
    , m_parent(parent)
{ }

UpdateCheck::Outcome UpdateCheck::run(const UpdateSite &site, const QString &downloadFolder)
{
    // Without a configured site the check ends quietly, with no dialog.
    if (!site.configured())
        return Outcome::NoSite;
    // An installer from a site nobody authenticated could be anything.
    const int offered = site.trusted() ? offeredVersion(site.address(kVersionPath)) : -1;
    // -1 stands both for a site that is not trusted and for a failed or unreadable answer, and
    // both get the same warning.
    if (offered < 0) {
        m_dialogs.showWarning(m_parent, kUnreachable);
        return Outcome::Unreachable;
    }
    // Equal versions count as up to date.
    if (offered <= programVersion())
        return Outcome::UpToDate;
    if (!m_dialogs.askYesNo(m_parent, kNewerVersion))
        return Outcome::Declined;

    QUrl installer = site.address(kInstallerPath);
    // setQuery replaces any query the site address had with the number of seconds.
    installer.setQuery(cacheBuster());
    const QString target = InstallerPath(downloadFolder);
    if (!download(installer, target))
        return Outcome::DownloadFailed;
    m_dialogs.showInformation(m_parent,
        QStringLiteral("The new version of Tolvane5 was downloaded and saved as\n%1\n\n"
                       "Tolvane5 does not start a downloaded program by itself. Make sure the "
                       "file comes from your supplier, then install it from the folder that "
                       "opens now. Tolvane5 starts as before.")
            .arg(QDir::toNativeSeparators(target)));
    // The folder holding the installer is opened. The installer itself is not run.
    m_dialogs.openWithDesktop(QUrl::fromLocalFile(QFileInfo(target).absolutePath()));
    return Outcome::Downloaded;
}

int UpdateCheck::offeredVersion(const QUrl &url)
{
    QNetworkAccessManager manager;
    prepare(manager, url);
    QNetworkReply *reply = manager.get(newRequest(url, versionTimeoutMs));
    QByteArray piece;
    QEventLoop waiting;
    const auto readPiece = [&] {
        // Never reads past kVersionPiece bytes in all. Anything more the site sends is left
        // unread.
        piece += reply->read(kVersionPiece - piece.size());
        if (piece.size() >= kVersionPiece)
            waiting.quit();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, readPiece);
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    // The transfer timeout covers a silent server; this covers one that trickles forever.
    QTimer::singleShot(versionTimeoutMs * 2, &waiting, &QEventLoop::quit);
    // A reply that has already finished emits no further finished signal, so the loop would never
    // quit.
    if (!reply->isFinished())
        waiting.exec();
    // Disconnected so that the abort below calls nothing that writes to `piece` or the loop.
    QObject::disconnect(reply, nullptr, &waiting, nullptr);
    // Bytes that arrived together with the finish may still be unread.
    if (reply->isFinished() && piece.size() < kVersionPiece)
        piece += reply->read(kVersionPiece - piece.size());

    // Either the reply finished without error, or enough bytes arrived while it was still running.
    const bool answered = (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        || piece.size() >= kVersionPiece;
    const bool success = answered && httpSuccess(*reply);
    // Stops whatever of the transfer is still running.
    reply->abort();
    if (!success)
        return -1;
    bool isNumber = false;
    // The C locale always reads "." as the decimal point, whatever the user's locale. trimmed
    // drops spaces and line breaks around the number.
    const double offered = QLocale::c().toDouble(
        QString::fromLatin1(piece.left(kVersionCharacters)).trimmed(), &isNumber);
    // The bound keeps offered * 100 well inside int.
    if (!isNumber || !std::isfinite(offered) || std::abs(offered) > 1e6)
        return -1;
    return int(std::lround(offered * 100));
}

bool UpdateCheck::download(const QUrl &url, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Saved beside the target and put in place only when complete, so a broken download never
    // leaves something that looks like an installer.
    const QString failure
        = SaveFile(target, [this, &url](QIODevice &file) { return receive(url, file); });
    // SaveFile gives an empty string when the file was written and put in place.
    if (!failure.isEmpty()) {
        downloadFailed(failure);
        return false;
    }
    return true;
}

QString UpdateCheck::receive(const QUrl &url, QIODevice &file)
{
    // The range is a percentage of the expected size.
    QProgressDialog progress(
        QStringLiteral("Downloading New Version"), QStringLiteral("Cancel"), 0, 100, m_parent);
    progress.setObjectName(QStringLiteral("frmProgress"));
    progress.setWindowTitle(QStringLiteral("Progress Bar"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // Without these, setValue(100) could close or reset the dialog while the loop still runs. It
    // is hidden explicitly once the wait ends.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    BusyCursor busy;

    QNetworkAccessManager manager;
    prepare(manager, url);
    QNetworkReply *reply = manager.get(newRequest(url, downloadStallTimeoutMs));
    // What the site sends waits in the connection, not in memory, until it is on the disk.
    reply->setReadBufferSize(kDownloadBuffer);
    const QString tooLarge
        = QStringLiteral("the file offered is larger than %1, far larger than the installer, "
                         "so the download was stopped")
              .arg(QLocale::c().formattedDataSize(
                  downloadLimitBytes, 0, QLocale::DataSizeTraditionalFormat));
    qint64 total = 0;
    QString stopped; // why the download was stopped, if it was
    QEventLoop waiting;
    // Only the first reason is kept. abort makes the reply emit finished, which quits the loop.
    const auto stop = [&](const QString &reason) {
        if (stopped.isEmpty())
            stopped = reason;
        reply->abort();
    };
    const auto announced
        = [reply] { return reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(); };
    // Refuses an announced size over the limit as soon as the headers arrive, before any body is
    // written.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &waiting, [&] {
        if (announced() > downloadLimitBytes)
            stop(tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, [&] {
        // The limit is checked before a piece is written. For example, with a limit of 100 MB and
        // 99.5 MB written, a 1 MB piece stops the download without being written.
        while (stopped.isEmpty() && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(kDownloadBuffer);
            if (total + piece.size() > downloadLimitBytes) {
                stop(tooLarge);
                return;
            }
            if (file.write(piece) != piece.size()) {
                stop(file.errorString()); // the save reports the file's own error first
                return;
            }
            total += piece.size();
        }
        // Without a Content-Length, ExpectedInstallerSize is used instead, and the value is capped
        // at 100 because the file may be larger. For example, 12,500,000 of 50,000,000 bytes shows
        // 25.
        const qint64 expected = announced() > 0 ? announced() : ExpectedInstallerSize;
        progress.setValue(int(std::min<qint64>(100, total * 100 / expected)));
    });
    // A site that sends a byte now and then is never silent long enough for the transfer
    // timeout; what counts is how much arrives.
    QTimer stallCheck;
    qint64 totalAtLastCheck = 0;
    // On each tick, fewer than LeastProgress bytes since the tick before stops the download,
    // however steadily single bytes trickle in.
    QObject::connect(&stallCheck, &QTimer::timeout, &waiting, [&] {
        if (total - totalAtLastCheck < LeastProgress)
            stop(QStringLiteral("the web site sent next to nothing for %1 seconds, so the "
                                "download was given up")
                     .arg(downloadStallTimeoutMs / 1000.0, 0, 'g', 3));
        totalAtLastCheck = total;
    });
    stallCheck.start(downloadStallTimeoutMs);
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting,
        [&] { stop(QStringLiteral("the download was cancelled")); });
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    // As in offeredVersion, exec is skipped when the reply has already finished and will not
    // signal again.
    if (!reply->isFinished())
        waiting.exec();
    stallCheck.stop();
    QObject::disconnect(reply, nullptr, &waiting, nullptr);
    QObject::disconnect(&progress, nullptr, &waiting, nullptr);
    progress.hide();

    // A reason from stop takes precedence, since the abort it caused would otherwise show as a
    // plain network error.
    const QString failure = stopped.isEmpty() ? whyIncomplete(*reply, total) : stopped;
    reply->abort();
    return failure;
}

void UpdateCheck::downloadFailed(const QString &reason)
{
    // Says nothing was saved, which holds because SaveFile puts a file in place only after a
    // complete download.
    m_dialogs.showWarning(m_parent,
        QStringLiteral("The new version could not be downloaded (%1). Nothing was saved; "
                       "Tolvane5 starts as before.")
            .arg(reason));
}

} // namespace Tolvane5
