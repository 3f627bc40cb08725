#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tolvane5 {

// A named pipe in a folder of its own, for the tests that prove no reader waits on one. A reader
// that opened it would wait for a writer for ever: while the pipe lives, a watchdog opens its
// other end every second, so such a reader gets an empty pipe and its test fails instead of
// hanging.
class ScopedNamedPipe
{
public:
    explicit ScopedNamedPipe(const QString &name)
        : m_path(m_folder.filePath(name))
    {
        m_valid = m_folder.isValid() && ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        m_watchdog = std::thread([this] { watch(); });
    }
    ~ScopedNamedPipe()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_watchdog.join();
    }
    ScopedNamedPipe(const ScopedNamedPipe &) = delete;
    ScopedNamedPipe &operator=(const ScopedNamedPipe &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stop; })) {
            // Without a reader waiting this fails at once; with one, it lets the reader go.
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QTemporaryDir m_folder;
    QString m_path;
    bool m_valid = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_watchdog;
};

} // namespace Tolvane5
