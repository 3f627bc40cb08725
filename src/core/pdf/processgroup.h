#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <atomic>

namespace Tolvane5 {

// A program started in a process group of its own, so that it and every process it starts are
// ended together: LibreOffice's launcher starts soffice.bin, and killing only the launcher
// would leave soffice.bin running. The group is killed when this object goes.
class ProcessGroup
{
public:
    enum class Child {
        // The program watches its stdin and ends its group itself when stdin ends, which it does
        // when this program ends in any way, also killed.
        WatchesStdin,
        // The program knows nothing of this one: a small watchdog process (a fork of this one
        // that never runs anything else) waits for this program's end and then kills the group.
        // For short-lived programs only: the fork shares this program's memory until then.
        Watched,
    };

    enum class Wait { Done, TimedOut, Cancelled, Ended };

    ProcessGroup() = default;
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup &) = delete;
    ProcessGroup &operator=(const ProcessGroup &) = delete;

    // Where the program's stdout goes: to this object, or with its stderr to the log file.
    enum class Stdout { Piped, ToLog };

    // Starts `program` (a full path) with `arguments`. Its stdin is a pipe from this object;
    // its stderr goes to `logFile` (or nowhere when empty). Empty on success, else what went
    // wrong.
    QString start(const QString &program, const QStringList &arguments, Child kind,
        const QString &logFile, Stdout output);

    // Started and not killed since (it may have ended by itself).
    bool started() const { return m_group > 0; }
    // The process group, whose id is the started program's own.
    int group() const { return m_group; }

    // Writes to the program's stdin; false when it is gone.
    bool write(const QByteArray &bytes);
    // Reads one line of the program's stdout (without its line end), waiting until `deadline`
    // and looking at `cancelled` every 25 ms. Ended when stdout closed.
    Wait readLine(QByteArray &line, QDeadlineTimer deadline, const std::atomic_bool *cancelled);
    // Waits until the started program ends; `exitCode` is its exit code, or -1 when killed by a
    // signal.
    Wait waitForExit(int &exitCode, QDeadlineTimer deadline, const std::atomic_bool *cancelled);

    // Kills every process of the group and waits for the started program; it may be started
    // again then.
    void kill();

    // Sends every process of the group SIGKILL and nothing more: for the program's end, when
    // another thread may still wait for it.
    void signalGroup() const;

    // What the processes of the group use together now (Linux' /proc).
    struct Usage
    {
        qint64 residentBytes = 0;
        double cpuSeconds = 0; // user and system time so far
    };
    Usage usage() const;

private:
    Wait waitReadable(int fd, QDeadlineTimer deadline, const std::atomic_bool *cancelled) const;
    void closePipes();
    void reap();

    int m_group = 0; // the started program, or the watchdog's program
    int m_watchdog = 0; // the watchdog, for Watched programs
    int m_stdin = -1;
    int m_stdout = -1;
    int m_status = -1; // Watched: the watchdog tells the program's group and its exit status
    int m_lifeline = -1; // Watched: the watchdog's stdin, which ends with this program
    QByteArray m_buffer;
    int m_exitStatus = -1;
    bool m_reaped = false;
};

} // namespace Tolvane5
