// The update check at start-up, against a small web server on 127.0.0.1 inside the test.

#include "guitestsupport.h"

#include "shell/updatecheck.h"
#include "shell/updatesite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace Tolvane5;

using namespace Qt::StringLiterals;

// Declaring the metatype lets Outcome serve as a column type in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(UpdateCheck::Outcome)

namespace {

// The one warning expected whenever no usable version could be got from the site.
const QString kUnreachable = u"Unable to connect to Internet and check upgrade status"_s;
// The question asked when the site offers a newer version; a yes answer starts the download.
const QString kNewerVersion
    = u"A newer version of Tolvane5 is available for download. (1) Click \"Yes\" to download "
      "and install the update; or (2) Click \"No\" to skip the update and start Tolvane5."_s;

// Answers GET requests for the paths it knows; every other path is not found.
class WebSite : public QObject
{
public:
    struct Reply
    {
        // Written after "HTTP/1.1 " as the response's status line.
        QByteArray status = "200 OK";
        QByteArray body;
        qint64 sentBytes = -1; // fewer than the body: the connection breaks off after them
        bool silent = false; // never answers at all
        bool lengthAnnounced = true; // else the end of the connection ends the body
        int trickleMs = 0; // sends the body a byte at a time, one each so many milliseconds
    };

    WebSite()
    {
        // Listening on the loopback address with no port given takes any free port; address()
        // reports the port actually chosen.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since a single newConnection signal can stand for
            // several.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QString address() const { return u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()); }

    QHash<QString, Reply> replies; // by path, without the query
    QStringList requestLines; // "GET /path?query HTTP/1.1"
    // The User-Agent values, one for each request that sent the header, in order of arrival.
    QStringList agents;

private:
    void serve(QTcpSocket *socket)
    {
        // Parenting the socket to the site deletes it along with the site.
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // The request head can arrive over several readyRead signals, so it is collected for
            // each socket until complete.
            QByteArray &head = m_heads[socket];
            head += socket->readAll();
            // The blank line ends the head. Any request body is not read.
            if (!head.contains("\r\n\r\n"))
                return;
            // Splits the head on LF only; trimmed() then removes each line's CR.
            const QList<QByteArray> lines = head.split('\n');
            const QString requestLine = QString::fromLatin1(lines.value(0).trimmed());
            requestLines.append(requestLine);
            for (const QByteArray &line : lines) {
                // Header names are matched in lower case. mid(11) skips the 11 characters of
                // "user-agent:".
                if (line.toLower().startsWith("user-agent:"))
                    agents.append(QString::fromLatin1(line.mid(11).trimmed()));
            }
            // Keeps the second word of the request line and cuts off any query. For example, "GET
            // /_upgrades/setuptolvane5.exe?123456789 HTTP/1.1" yields
            // "/_upgrades/setuptolvane5.exe".
            const QString path = requestLine.section(u' ', 1, 1).section(u'?', 0, 0);
            const Reply reply
                = replies.value(path, Reply {"404 Not Found", "<html>Not found</html>"});
            // A silent reply reads the request and never writes, leaving the connection open.
            if (reply.silent)
                return;
            // When no Content-Length is sent, only the closing of the connection ends the body for
            // the client.
            const QByteArray length = reply.lengthAnnounced
                ? "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"
                : QByteArray();
            socket->write("HTTP/1.1 " + reply.status + "\r\nContent-Type: text/plain\r\n" + length
                + "Connection: close\r\n\r\n");
            const QByteArray body
                = reply.sentBytes < 0 ? reply.body : reply.body.left(reply.sentBytes);
            if (reply.trickleMs > 0) {
                trickle(socket, body, reply.trickleMs);
                return;
            }
            socket->write(body);
            // disconnectFromHost first writes out any pending data and only then closes.
            socket->disconnectFromHost();
        });
    }

    void trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs)
    {
        // The timer is a child of the socket, so it goes away together with the socket.
        auto *timer = new QTimer(socket);
        QObject::connect(
            timer, &QTimer::timeout, socket, [socket, timer, body, sent = 0]() mutable {
                // Sends one byte per tick. The tick that finds everything sent, or the client
                // gone, stops the timer and closes the connection. For example, 60 bytes every 50
                // ms take about 3 s.
                if (sent < body.size() && socket->state() == QAbstractSocket::ConnectedState) {
                    socket->write(body.mid(sent++, 1));
                    return;
                }
                timer->stop();
                socket->disconnectFromHost();
            });
        timer->start(intervalMs);
    }

    QTcpServer m_server;
    // The partial request head collected so far, for each socket.
    QHash<QTcpSocket *, QByteArray> m_heads;
};

const QString kVersionPath = u"/_upgrades/setuptolvane5.txt"_s;
const QString kInstallerPath = u"/_upgrades/setuptolvane5.exe"_s;

QByteArray installerBytes()
{
    QByteArray bytes;
    // 50,000 letters repeating A to Z, followed by a 6-character tail, make 50,006 bytes.
    for (int i = 0; i < 50'000; ++i)
        bytes += char('A' + i % 26);
    return bytes + "MZ-end";
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new temporary folder, web site and set of fake dialogs, replacing those of
    // the test before.
    void init();

    void siteAddress_data();
    void siteAddress();
    void noSiteNoCheck();
    void versionReply_data();
    void versionReply();
    void closedPort();
    void silentServerIsGivenUp();
    void siteWithoutHttpsIsRefused();
    void downloadIsSavedButNeverStarted();
    void brokenDownloadLeavesNothing_data();
    void brokenDownloadLeavesNothing();
    void downloadBeyondTheLimitIsStopped_data();
    void downloadBeyondTheLimitIsStopped();
    void tricklingDownloadIsGivenUp();
    void startUpGoesOnAfterTheCheck_data();
    void startUpGoesOnAfterTheCheck();

private:
    // By default, downloads that stall for 2 s are given up, and the size limit is four times the
    // expected installer size.
    UpdateCheck::Outcome check(const QString &site, int stallTimeoutMs = 2000,
        qint64 limitBytes = 4 * UpdateCheck::ExpectedInstallerSize);
    void verifyNothingDownloaded(const QString &reason);
    // Downloads go into "Files" inside the temporary folder. verifyNothingDownloaded requires that
    // folder to end up with no files.
    QString downloads() const { return m_folder->filePath(u"Files"_s); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<WebSite> m_site;
    FakeDialogs m_dialogs;
};

void TestUpdateCheck::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_site = std::make_unique<WebSite>();
    m_dialogs = FakeDialogs();
}

UpdateCheck::Outcome TestUpdateCheck::check(
    const QString &site, int stallTimeoutMs, qint64 limitBytes)
{
    UpdateCheck check(m_dialogs, nullptr);
    check.versionTimeoutMs = 2000;
    check.downloadStallTimeoutMs = stallTimeoutMs;
    check.downloadLimitBytes = limitBytes;
    // The site line is parsed exactly as the start-up check would parse it.
    return check.run(ParseUpdateSite(site), downloads());
}

// The download failed, the user was told why, and nothing was saved or opened.
void TestUpdateCheck::verifyNothingDownloaded(const QString &reason)
{
    QCOMPARE(m_dialogs.warnings.size(), 1);
    const QString &warning = m_dialogs.warnings.constFirst();
    QVERIFY2(warning.startsWith(u"The new version could not be downloaded"_s), qPrintable(warning));
    // An empty `reason` is contained in any string, so with an empty reason only the warning's
    // opening words are checked.
    QVERIFY2(warning.contains(reason), qPrintable(warning));
    // Hidden files are listed too, so a hidden leftover from a broken download also fails the
    // check.
    QVERIFY(QDir(downloads()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(m_dialogs.openedWithDesktop.isEmpty());
    QVERIFY(m_dialogs.informations.isEmpty());
}

// `configured` and `trusted` are the parsed site's flags. An empty versionAddress skips the
// address check.
void TestUpdateCheck::siteAddress_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("versionAddress");
    QTest::newRow("empty") << u"  "_s << false << false << QString();
    QTest::newRow("https") << u"https://www.example.org"_s << true << true
                           << u"https://www.example.org/_upgrades/setuptolvane5.txt"_s;
    // The query is dropped while the folder path is kept, and the version file is placed under
    // that folder.
    QTest::newRow("https in a folder") << u"https://example.org/sw/?x=1"_s << true << true
                                       << u"https://example.org/sw/_upgrades/setuptolvane5.txt"_s;
    QTest::newRow("plain http") << u"http://www.example.org"_s << true << false
                                << u"http://www.example.org/_upgrades/setuptolvane5.txt"_s;
    QTest::newRow("loopback") << u"http://127.0.0.1:8080"_s << true << true
                              << u"http://127.0.0.1:8080/_upgrades/setuptolvane5.txt"_s;
    QTest::newRow("localhost") << u"http://localhost"_s << true << true
                               << u"http://localhost/_upgrades/setuptolvane5.txt"_s;
    QTest::newRow("IPv6 loopback")
        << u"http://[::1]:81"_s << true << true << u"http://[::1]:81/_upgrades/setuptolvane5.txt"_s;
    QTest::newRow("another scheme") << u"ftp://example.org"_s << true << false
                                    << u"ftp://example.org/_upgrades/setuptolvane5.txt"_s;
    // A line without a scheme still counts as configured, but it is not trusted and yields no
    // address to check.
    QTest::newRow("no address") << u"www.example.org"_s << true << false << QString();
}

void TestUpdateCheck::siteAddress()
{
    QFETCH(QString, line);
    QFETCH(bool, configured);
    QFETCH(bool, trusted);
    QFETCH(QString, versionAddress);
    const UpdateSite site = ParseUpdateSite(line);
    QCOMPARE(site.configured(), configured);
    QCOMPARE(site.trusted(), trusted);
    if (!versionAddress.isEmpty())
        QCOMPARE(site.address(u"/_upgrades/setuptolvane5.txt"_s).toString(), versionAddress);
}

void TestUpdateCheck::noSiteNoCheck()
{
    QTemporaryDir program;
    // ReadUpdateSite takes the program folder with a trailing slash. A missing file and an empty
    // file both leave the site unconfigured.
    QCOMPARE(ReadUpdateSite(program.path() + u'/').configured(), false);
    QFile empty(program.filePath(u"update-site.txt"_s));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(ReadUpdateSite(program.path() + u'/').configured(), false);
    // With no site the check asks nothing and warns of nothing.
    QCOMPARE(UpdateCheck(m_dialogs, nullptr).run(UpdateSite {}, downloads()),
        UpdateCheck::Outcome::NoSite);
    QVERIFY(m_dialogs.warnings.isEmpty());
    QVERIFY(m_dialogs.questions.isEmpty());
}

void TestUpdateCheck::versionReply_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<UpdateCheck::Outcome>("outcome");
    QTest::addColumn<bool>("asked");
    using O = UpdateCheck::Outcome;
    QTest::newRow("this version") << QByteArray("200 OK") << QByteArray("5.11") << O::UpToDate
                                  << false;
    // Trailing CR LF, and in the next row a leading space, are tolerated around the number.
    QTest::newRow("an older one") << QByteArray("200 OK") << QByteArray("5.1\r\n") << O::UpToDate
                                  << false;
    QTest::newRow("a newer one, declined")
        << QByteArray("200 OK") << QByteArray(" 5.12\r\n") << O::Declined << true;
    QTest::newRow("rounded to hundredths")
        << QByteArray("200 OK") << QByteArray("5.114") << O::UpToDate << false;
    QTest::newRow("not a number") << QByteArray("200 OK") << QByteArray("abc") << O::Unreachable
                                  << false;
    QTest::newRow("empty reply") << QByteArray("200 OK") << QByteArray() << O::Unreachable << false;
    // 5,000 digits of 5, which the row's name says is cut at 22 characters, are expected to yield
    // no usable version.
    QTest::newRow("a long page, cut at 22 characters")
        << QByteArray("200 OK") << QByteArray(5000, '5') << O::Unreachable << false;
    QTest::newRow("not found") << QByteArray("404 Not Found") << QByteArray("5.12")
                               << O::Unreachable << false;
}

void TestUpdateCheck::versionReply()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(UpdateCheck::Outcome, outcome);
    QFETCH(bool, asked);
    m_site->replies.insert(kVersionPath, {status, body});
    // Declines the download wherever the question is asked; in rows with no question the answer
    // stays unused.
    m_dialogs.yesNoAnswers.enqueue(false);
    QCOMPARE(check(m_site->address()), outcome);
    QCOMPARE(m_dialogs.questions, asked ? QStringList {kNewerVersion} : QStringList {});
    const bool warned = outcome == UpdateCheck::Outcome::Unreachable;
    QCOMPARE(m_dialogs.warnings, warned ? QStringList {kUnreachable} : QStringList {});
    // Exactly one request is expected, so the installer is never requested after a declined or
    // unusable version.
    QCOMPARE(m_site->requestLines, QStringList {u"GET %1 HTTP/1.1"_s.arg(kVersionPath)});
    QCOMPARE(m_site->agents, QStringList {u"Tolvane5"_s});
    QVERIFY(!QFileInfo::exists(InstallerPath(downloads())));
}

void TestUpdateCheck::closedPort()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // The port was listened on and then closed again, so a connection to it is refused.
    QCOMPARE(check(u"http://127.0.0.1:%1"_s.arg(port)), UpdateCheck::Outcome::Unreachable);
    QCOMPARE(m_dialogs.warnings, QStringList {kUnreachable});
}

void TestUpdateCheck::silentServerIsGivenUp()
{
    m_site->replies.insert(kVersionPath, {"200 OK", "5.12", -1, true});
    UpdateCheck check(m_dialogs, nullptr);
    // The silent site never answers, so the shorter timeout of 300 ms ends the check quickly.
    check.versionTimeoutMs = 300;
    QCOMPARE(check.run(ParseUpdateSite(m_site->address()), downloads()),
        UpdateCheck::Outcome::Unreachable);
    QCOMPARE(m_dialogs.warnings, QStringList {kUnreachable});
    QVERIFY(m_dialogs.questions.isEmpty());
}

void TestUpdateCheck::siteWithoutHttpsIsRefused()
{
    // An installer over plain http could be swapped on the way: the site is not even asked.
    QCOMPARE(check(u"http://updates.example.org"_s), UpdateCheck::Outcome::Unreachable);
    // A line with no address fails in the same way, and it brings a warning of its own.
    QCOMPARE(check(u"no address at all"_s), UpdateCheck::Outcome::Unreachable);
    QCOMPARE(m_dialogs.warnings, (QStringList {kUnreachable, kUnreachable}));
    QVERIFY(m_dialogs.questions.isEmpty());
}

void TestUpdateCheck::downloadIsSavedButNeverStarted()
{
    const QByteArray installer = installerBytes();
    m_site->replies.insert(kVersionPath, {"200 OK", "5.12"});
    m_site->replies.insert(kInstallerPath, {"200 OK", installer});
    m_dialogs.yesNoAnswers.enqueue(true);
    QCOMPARE(check(m_site->address()), UpdateCheck::Outcome::Downloaded);

    // Two requests are expected: the version file first, then the installer.
    QCOMPARE(m_site->requestLines.size(), 2);
    // The installer request carries a number, so that no cache serves an old installer.
    QVERIFY(QRegularExpression(u"^GET /_upgrades/setuptolvane5\\.exe\\?\\d{9,} HTTP/1\\.1$"_s)
                .match(m_site->requestLines.at(1))
                .hasMatch());
    QCOMPARE(m_site->agents, (QStringList {u"Tolvane5"_s, u"Tolvane5"_s}));
    QFile saved(InstallerPath(downloads()));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), installer);
    // Only the installer itself remains in the folder; nothing partial is left beside it.
    QCOMPARE(QDir(downloads()).entryList(QDir::Files), QStringList {u"setuptolvane5.exe"_s});
    // The user is told where it lies and its folder is opened; nothing is run.
    QCOMPARE(m_dialogs.informations.size(), 1);
    QVERIFY(m_dialogs.informations.constFirst().contains(
        QDir::toNativeSeparators(InstallerPath(downloads()))));
    // The folder is opened through the desktop, by its local-file URL.
    QCOMPARE(m_dialogs.openedWithDesktop,
        QList<QUrl> {QUrl::fromLocalFile(QFileInfo(downloads()).absoluteFilePath())});
    QVERIFY(m_dialogs.warnings.isEmpty());
}

void TestUpdateCheck::brokenDownloadLeavesNothing_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<qint64>("sentBytes");
    // 20,000 of the 50,006 bytes are sent before the connection breaks off, against a full
    // announced length.
    QTest::newRow("connection breaks off") << QByteArray("200 OK") << qint64(20'000);
    QTest::newRow("not found") << QByteArray("404 Not Found") << qint64(-1);
    QTest::newRow("empty") << QByteArray("200 OK") << qint64(0);
}

void TestUpdateCheck::brokenDownloadLeavesNothing()
{
    QFETCH(QByteArray, status);
    QFETCH(qint64, sentBytes);
    m_site->replies.insert(kVersionPath, {"200 OK", "6.0"});
    // The empty row sends an empty body in full, with sentBytes at -1, so that the length it
    // announces is 0.
    m_site->replies.insert(kInstallerPath,
        {status, sentBytes == 0 ? QByteArray() : installerBytes(),
            sentBytes == 0 ? -1 : sentBytes});
    m_dialogs.yesNoAnswers.enqueue(true);
    QCOMPARE(check(m_site->address()), UpdateCheck::Outcome::DownloadFailed);
    verifyNothingDownloaded(QString());
}

void TestUpdateCheck::downloadBeyondTheLimitIsStopped_data()
{
    QTest::addColumn<bool>("lengthAnnounced");
    QTest::newRow("size announced") << true;
    QTest::newRow("size not announced") << false;
}

void TestUpdateCheck::downloadBeyondTheLimitIsStopped()
{
    // A site that sends far more than any installer is stopped at the limit, whether it says
    // how much it will send or not.
    QFETCH(bool, lengthAnnounced);
    m_site->replies.insert(kVersionPath, {"200 OK", "6.0"});
    WebSite::Reply huge {"200 OK", QByteArray(300'000, 'x')};
    huge.lengthAnnounced = lengthAnnounced;
    m_site->replies.insert(kInstallerPath, huge);
    m_dialogs.yesNoAnswers.enqueue(true);
    // A 100,000-byte limit against a 300,000-byte body.
    QCOMPARE(check(m_site->address(), 2000, 100'000), UpdateCheck::Outcome::DownloadFailed);
    verifyNothingDownloaded(u"larger than"_s);
}

void TestUpdateCheck::tricklingDownloadIsGivenUp()
{
    // A site that sends a byte now and then is never silent, yet the installer would take
    // days: the download is given up when too little arrives in the stall time.
    m_site->replies.insert(kVersionPath, {"200 OK", "6.0"});
    // 60 bytes at one every 50 ms take about 3 s, while only about 10 bytes arrive in each 500 ms
    // of stall time.
    WebSite::Reply trickling {"200 OK", QByteArray(60, 'x')};
    trickling.trickleMs = 50;
    m_site->replies.insert(kInstallerPath, trickling);
    m_dialogs.yesNoAnswers.enqueue(true);
    QCOMPARE(check(m_site->address(), 500), UpdateCheck::Outcome::DownloadFailed);
    verifyNothingDownloaded(u"next to nothing"_s);
}

void TestUpdateCheck::startUpGoesOnAfterTheCheck_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("download");
    QTest::newRow("not a number") << QByteArray("abc") << false;
    QTest::newRow("a newer version, downloaded") << QByteArray("5.12") << true;
}

void TestUpdateCheck::startUpGoesOnAfterTheCheck()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, download);
    m_site->replies.insert(kVersionPath, {"200 OK", version});
    m_site->replies.insert(kInstallerPath, {"200 OK", installerBytes()});
    if (download)
        m_dialogs.yesNoAnswers.enqueue(true);
    TestInstallation installation;
    // The site line is written into the program folder, where the start-up check reads it.
    QFile site(installation.folders.program + u"update-site.txt"_s);
    QVERIFY(site.open(QIODevice::WriteOnly));
    site.write(m_site->address().toLatin1() + "\n");
    site.close();

    auto window = ShowMainWindow(installation.folders, m_dialogs);
    QCOMPARE(window->pages().currentPage(), 0);
    QCOMPARE(window->windowTitle(), u"Tolvane5 Demo: "_s);
    // An unusable version brings only the warning, and start-up still reaches page 0 of a new
    // case.
    QCOMPARE(m_dialogs.warnings, download ? QStringList {} : QStringList {kUnreachable});
    // At start-up the installer is saved into the installation's client files folder.
    QCOMPARE(QFileInfo::exists(InstallerPath(installation.folders.clientFiles)), download);
    QVERIFY(m_dialogs.unexpected.isEmpty());
}

QTEST_MAIN(TestUpdateCheck)
#include "test_updatecheck.moc"
