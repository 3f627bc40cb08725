#pragma once

#include <QString>

#include <exception>

namespace Tolvane5 {

// Thrown after a refusal that has already been reported (a page that would need a hundredth
// copy): the running command ends silently at the command boundary of the program.
class CommandAborted : public std::exception
{
public:
    const char *what() const noexcept override { return "command aborted"; }
};

// Thrown when an installed file (page screen, template, page data file) is missing or cannot be
// read; the command boundary shows the path and ends the command.
class InstalledFileError : public std::exception
{
public:
    explicit InstalledFileError(QString path, QString reason = {})
        : m_path(std::move(path))
        , m_reason(std::move(reason))
    { }
    const QString &path() const { return m_path; }
    QString message() const
    {
        QString text = QStringLiteral("The installed file %1 could not be read").arg(m_path);
        if (!m_reason.isEmpty())
            text += QStringLiteral(": ") + m_reason;
        return text + QLatin1Char('.');
    }
    const char *what() const noexcept override { return "installed file error"; }

private:
    QString m_path;
    QString m_reason;
};

} // namespace Tolvane5
