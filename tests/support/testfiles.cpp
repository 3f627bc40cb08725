/*
 * Reads, writes and splits files as raw bytes, and points HOME at a temporary folder for a test's
 * lifetime.
 */
#include "testfiles.h"

#include <QFile>

namespace Tolvane5 {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure, since the written size must match the array's size.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QList<QByteArray> SplitCrLf(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (;;) {
        // "a" CR LF "b" CR LF gives "a", "b" and an empty last element; input without any CR LF
        // gives one element holding all of it.
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0)
            break;
        lines.append(bytes.mid(start, end - start));
        start = end + 2;
    }
    lines.append(bytes.mid(start));
    return lines;
}

// Whether HOME was set is kept apart from its value, so an unset HOME is unset again rather than
// set to empty.
ScopedHome::ScopedHome()
    : m_previous(qgetenv("HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("HOME"))
{
    if (m_folder.isValid())
        qputenv("HOME", QFile::encodeName(m_folder.path()));
}

ScopedHome::~ScopedHome()
{
    if (m_hadPrevious)
        qputenv("HOME", m_previous);
    else
        qunsetenv("HOME");
}

} // namespace Tolvane5
