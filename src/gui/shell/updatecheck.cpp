#include "updatecheck.h"

#include "answers/answerstore.h"
#include "busycursor.h"
#include "convert/conversions.h"
#include "updatesite.h"
#include "userdialogs.h"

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
#include <QSaveFile>
#include <QTimer>

#include <cmath>

namespace {

const QString kUnreachable
    = QStringLiteral("Unable to connect to Internet and check upgrade status");
const QString kNewerVersion = QStringLiteral(
    "A newer version of Tolvane5 is available for download. (1) Click \"Yes\" to download and "
    "install the update; or (2) Click \"No\" to skip the update and start Tolvane5.");
const QString kVersionPath = QStringLiteral("/_upgrades/setuptolvane5.txt");
const QString kInstallerPath = QStringLiteral("/_upgrades/setuptolvane5.exe");
const QString kInstallerFile = QStringLiteral("setuptolvane5.exe");

// The version reply is one short number; only its first 22 characters count.
constexpr qint64 kVersionPiece = 23;
constexpr int kVersionCharacters = 22;

int programVersion()
{
    return int(std::lround(kVersionNo * 100));
}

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
    request.setTransferTimeout(idleTimeoutMs);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

bool httpSuccess(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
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
    if (!site.configured())
        return Outcome::NoSite;
    // An installer from a site nobody authenticated could be anything.
    const int offered = site.trusted() ? offeredVersion(site.address(kVersionPath)) : -1;
    if (offered < 0) {
        m_dialogs.showWarning(m_parent, kUnreachable);
        return Outcome::Unreachable;
    }
    if (offered <= programVersion())
        return Outcome::UpToDate;
    if (!m_dialogs.askYesNo(m_parent, kNewerVersion))
        return Outcome::Declined;

    QUrl installer = site.address(kInstallerPath);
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
        piece += reply->read(kVersionPiece - piece.size());
        if (piece.size() >= kVersionPiece)
            waiting.quit();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, readPiece);
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    // The transfer timeout covers a silent server; this covers one that trickles forever.
    QTimer::singleShot(versionTimeoutMs * 2, &waiting, &QEventLoop::quit);
    if (!reply->isFinished())
        waiting.exec();
    QObject::disconnect(reply, nullptr, &waiting, nullptr);
    if (reply->isFinished() && piece.size() < kVersionPiece)
        piece += reply->read(kVersionPiece - piece.size());

    const bool answered = (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        || piece.size() >= kVersionPiece;
    const bool success = answered && httpSuccess(*reply);
    reply->abort();
    if (!success)
        return -1;
    bool isNumber = false;
    const double offered = QLocale::c().toDouble(
        QString::fromLatin1(piece.left(kVersionCharacters)).trimmed(), &isNumber);
    if (!isNumber || !std::isfinite(offered) || std::abs(offered) > 1e6)
        return -1;
    return int(std::lround(offered * 100));
}

bool UpdateCheck::download(const QUrl &url, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Written beside the target and renamed into place only when complete, so a broken
    // download never leaves something that looks like an installer.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        downloadFailed(QStringLiteral("%1 could not be written: %2")
                           .arg(QDir::toNativeSeparators(target), file.errorString()));
        return false;
    }

    QProgressDialog progress(
        QStringLiteral("Downloading New Version"), QStringLiteral("Cancel"), 0, 100, m_parent);
    progress.setObjectName(QStringLiteral("frmProgress"));
    progress.setWindowTitle(QStringLiteral("Progress Bar"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    BusyCursor busy;

    QNetworkAccessManager manager;
    prepare(manager, url);
    QNetworkReply *reply = manager.get(newRequest(url, downloadIdleTimeoutMs));
    qint64 total = 0;
    QString writeFailure;
    bool cancelled = false;
    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, [&] {
        const QByteArray data = reply->readAll();
        if (file.write(data) != data.size()) {
            writeFailure = file.errorString();
            reply->abort();
            return;
        }
        total += data.size();
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const qint64 expected = announced > 0 ? announced : ExpectedInstallerSize;
        progress.setValue(int(std::min<qint64>(100, total * 100 / expected)));
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &waiting, [&] {
        cancelled = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    if (!reply->isFinished())
        waiting.exec();
    QObject::disconnect(reply, nullptr, &waiting, nullptr);
    QObject::disconnect(&progress, nullptr, &waiting, nullptr);
    progress.hide();

    QString failure;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (cancelled)
        failure = QStringLiteral("the download was cancelled");
    else if (!writeFailure.isEmpty())
        failure = QStringLiteral("%1 could not be written: %2")
                      .arg(QDir::toNativeSeparators(target), writeFailure);
    else if (reply->error() != QNetworkReply::NoError)
        failure = reply->errorString();
    else if (!httpSuccess(*reply))
        failure = QStringLiteral("the web site answered %1")
                      .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    else if (total == 0)
        failure = QStringLiteral("the web site sent an empty file");
    else if (announced > 0 && total != announced)
        failure = QStringLiteral("the installer arrived incomplete");
    reply->abort();
    if (failure.isEmpty() && !file.commit())
        failure = QStringLiteral("%1 could not be written: %2")
                      .arg(QDir::toNativeSeparators(target), file.errorString());
    if (!failure.isEmpty()) {
        file.cancelWriting();
        downloadFailed(failure);
        return false;
    }
    return true;
}

void UpdateCheck::downloadFailed(const QString &reason)
{
    m_dialogs.showWarning(m_parent,
        QStringLiteral("The new version could not be downloaded (%1). Nothing was saved; "
                       "Tolvane5 starts as before.")
            .arg(reason));
}
