#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Tolvane5 {

// Small file helpers of the tests. They fail loudly (an empty result, a false) rather than
// silently, so a test that depends on them shows where it went wrong.

QByteArray ReadBytes(const QString &path);
bool WriteBytes(const QString &path, const QByteArray &bytes);

// The lines of a file written with CR LF after every line; the text after the last CR LF, if
// any, is the last element (empty when the file ends with CR LF).
QList<QByteArray> SplitCrLf(const QByteArray &bytes);

// Points HOME at a fresh temporary folder for as long as it lives, so nothing a test does can
// reach the real home folder; the old value comes back afterwards.
class ScopedHome
{
public:
    ScopedHome();
    ~ScopedHome();
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace Tolvane5
