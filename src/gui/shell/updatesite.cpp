/*
 * Turns the first line of update-site.txt into an UpdateSite and decides whether fetches from it
 * are accepted: https to any host, plain http only to this machine. address() appends a path to
 * the base while keeping the base's own folder.
 */
#include "updatesite.h"

#include <QFile>
#include <QHostAddress>

namespace Tolvane5 {

namespace {

const QString kSiteFile = QStringLiteral("update-site.txt");
// A line longer than any web address is no address.
constexpr qint64 kLongestLine = 2048;

} // namespace

bool IsLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    // Names other than "localhost" that are not literal addresses give a null QHostAddress, so
    // they never count as loopback.
    return !address.isNull() && address.isLoopback();
}

bool UpdateSite::trusted() const
{
    if (!base.isValid() || base.host().isEmpty())
        return false;
    const QString scheme = base.scheme().toLower();
    return scheme == u"https" || (scheme == u"http" && IsLoopbackHost(base.host()));
}

QUrl UpdateSite::address(const QString &path) const
{
    QUrl url = base;
    QString folder = base.path();
    // Trailing slashes are dropped so that a base path "/site/" plus "/_upgrades/x.txt" gives
    // "/site/_upgrades/x.txt" with no double slash.
    while (folder.endsWith(u'/'))
        folder.chop(1);
    url.setPath(folder + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

UpdateSite ParseUpdateSite(const QString &line)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        url = QUrl(QStringLiteral("invalid:"));
    return {url};
}

UpdateSite ReadUpdateSite(const QString &programFolder)
{
    QFile file(programFolder + kSiteFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return ParseUpdateSite(QString::fromUtf8(file.readLine(kLongestLine)));
}

} // namespace Tolvane5
