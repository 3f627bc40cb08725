#pragma once

#include <QString>
#include <QUrl>

namespace Tolvane5 {

// The maker's web site: the address in update-site.txt of the program folder (its first line).
// It serves the online help, the version on offer and the installer.
struct UpdateSite
{
    QUrl base; // empty when no site is configured

    bool configured() const { return !base.isEmpty(); }
    // Something can be fetched from the site without an attacker on the way changing it: https,
    // or a web server on this very machine.
    bool trusted() const;
    // The address of `path` ("/_upgrades/setuptolvane5.txt") under the site.
    QUrl address(const QString &path) const;
};

// No file, or an empty first line: no site, and so no online help and no update check. A line
// that is no web address gives an untrusted site.
UpdateSite ReadUpdateSite(const QString &programFolder);
UpdateSite ParseUpdateSite(const QString &line);

// Whether a host name stands for this machine.
bool IsLoopbackHost(const QString &host);

} // namespace Tolvane5
