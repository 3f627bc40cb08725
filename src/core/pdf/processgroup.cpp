#include "processgroup.h"

#include <QDir>
#include <QFile>

#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tolvane5 {

namespace {

// How often a wait looks at the cancel flag, and how often the watchdog looks at its program.
constexpr int kPollMs = 25;

bool makePipe(int ends[2])
{
    return pipe2(ends, O_CLOEXEC) == 0;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The started program gets signals as a freshly started one: nothing blocked, SIGPIPE ends it.
// Only async-signal-safe calls from here on: the program forked may have other threads.
[[noreturn]] void execInOwnGroup(char *const argv[])
{
    // Nothing of this program's stays open in the child, not a case's lock file among them.
    close_range(3, ~0U, 0);
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    execv(argv[0], argv);
    _exit(127);
}

// Tells the program that started the watchdog a number; it reads what it gets.
void tell(int value)
{
    [[maybe_unused]] const ssize_t written = ::write(4, &value, sizeof value);
}

// The watchdog: fd 3 ends when the program that started it ends, in whatever way; fd 4 tells
// that program the group, and at the end the started program's wait status.
[[noreturn]] void runWatchdog(char *const argv[])
{
    for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGPIPE})
        signal(sig, SIG_IGN); // a Ctrl-C at the terminal ends the program, then this ends the group
    const pid_t child = _Fork();
    if (child == 0)
        execInOwnGroup(argv);
    int status = 127 << 8;
    if (child < 0) {
        tell(child);
        tell(status);
        _exit(0);
    }
    setpgid(child, child);
    // The program's ends of the pipes must be the only ones left open, so that it sees them end.
    ::close(0);
    ::close(1);
    ::close(2);
    tell(child);
    for (;;) {
        pollfd lifeline {3, POLLIN, 0};
        if (::poll(&lifeline, 1, kPollMs) > 0) {
            char byte;
            if (::read(3, &byte, 1) <= 0) {
                ::kill(-child, SIGKILL);
                waitpid(child, &status, 0);
                _exit(0);
            }
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            ::kill(-child, SIGKILL); // what it started and left behind
            tell(status);
            _exit(0);
        }
    }
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProcessGroup::~ProcessGroup()
{
    kill();
}

QString ProcessGroup::start(const QString &program, const QStringList &arguments, Child kind,
    const QString &logFile, Stdout stdoutGoes)
{
    // As QProcess does: a program that ended before reading its stdin makes a write fail with
    // EPIPE instead of ending this program.
    static const bool sigpipeIgnored = [] {
        struct sigaction current = {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    Q_UNUSED(sigpipeIgnored);
    // Everything the child needs is made before the fork: it may not allocate.
    std::vector<QByteArray> encoded {QFile::encodeName(program)};
    for (const QString &argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const QByteArray logName
        = logFile.isEmpty() ? QByteArrayLiteral("/dev/null") : QFile::encodeName(logFile);
    int output = ::open(logName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (output < 0)
        return QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(logFile));
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int lifeline[2] = {-1, -1};
    int status[2] = {-1, -1};
    const bool watched = kind == Child::Watched;
    auto closeAll = [&] {
        for (int *fd : {&output, &in[0], &in[1], &out[0], &out[1], &lifeline[0], &lifeline[1],
                 &status[0], &status[1]})
            closeFd(*fd);
    };
    if (!makePipe(in) || !makePipe(out)
        || (watched && (!makePipe(lifeline) || !makePipe(status)))) {
        closeAll();
        return QStringLiteral("Cannot start %1: no pipes are left.").arg(program);
    }
    const bool stdoutToFile = stdoutGoes == Stdout::ToLog;

    const pid_t pid = _Fork();
    if (pid < 0) {
        closeAll();
        return QStringLiteral("Cannot start %1: no process can be made.").arg(program);
    }
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(stdoutToFile ? output : out[1], 1);
        dup2(output, 2);
        if (!watched)
            execInOwnGroup(argv.data());
        const int lifelineEnd = fcntl(lifeline[0], F_DUPFD, 10);
        const int statusEnd = fcntl(status[1], F_DUPFD, 10);
        dup2(lifelineEnd, 3);
        dup2(statusEnd, 4);
        close_range(5, ~0U, 0);
        runWatchdog(argv.data());
    }

    closeFd(in[0]);
    closeFd(out[1]);
    closeFd(lifeline[0]);
    closeFd(status[1]);
    closeFd(output);
    m_stdin = in[1];
    m_stdout = stdoutToFile ? -1 : out[0];
    if (stdoutToFile)
        closeFd(out[0]);
    m_reaped = false;
    m_exitStatus = -1;
    m_buffer.clear();
    if (!watched) {
        setpgid(pid, pid); // also here: the child may not have run yet when it is killed
        m_group = pid;
        return {};
    }
    m_watchdog = pid;
    m_lifeline = lifeline[1];
    m_status = status[0];
    pid_t group = -1;
    if (::read(m_status, &group, sizeof group) != sizeof group || group <= 0) {
        kill();
        return QStringLiteral("Cannot start %1: no process can be made.").arg(program);
    }
    m_group = group;
    return {};
}

bool ProcessGroup::write(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (m_stdin >= 0 && written < bytes.size()) {
        const ssize_t n
            = ::write(m_stdin, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return m_stdin >= 0;
}

ProcessGroup::Wait ProcessGroup::waitReadable(
    int fd, QDeadlineTimer deadline, const std::atomic_bool *cancelled) const
{
    for (;;) {
        if (cancelled && cancelled->load())
            return Wait::Cancelled;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return Wait::TimedOut;
        pollfd readable {fd, POLLIN, 0};
        const int slice = left < 0 ? kPollMs : int(std::min<qint64>(left, kPollMs));
        if (::poll(&readable, 1, slice) > 0)
            return Wait::Done;
    }
}

ProcessGroup::Wait ProcessGroup::readLine(
    QByteArray &line, QDeadlineTimer deadline, const std::atomic_bool *cancelled)
{
    for (;;) {
        if (const qsizetype end = m_buffer.indexOf('\n'); end >= 0) {
            line = m_buffer.left(end);
            m_buffer.remove(0, end + 1);
            return Wait::Done;
        }
        if (m_stdout < 0)
            return Wait::Ended;
        if (const Wait waited = waitReadable(m_stdout, deadline, cancelled); waited != Wait::Done)
            return waited;
        char chunk[4096];
        const ssize_t n = ::read(m_stdout, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            closeFd(m_stdout);
            return Wait::Ended;
        }
        m_buffer.append(chunk, n);
    }
}

ProcessGroup::Wait ProcessGroup::waitForExit(
    int &exitCode, QDeadlineTimer deadline, const std::atomic_bool *cancelled)
{
    if (!m_reaped && m_watchdog > 0) {
        if (const Wait waited = waitReadable(m_status, deadline, cancelled); waited != Wait::Done)
            return waited;
        int status = -1;
        if (::read(m_status, &status, sizeof status) != sizeof status)
            status = -1;
        m_exitStatus = status;
        reap();
    }
    while (!m_reaped) {
        int status = 0;
        if (waitpid(m_group, &status, WNOHANG) == m_group) {
            m_exitStatus = status;
            m_reaped = true;
            break;
        }
        if (cancelled && cancelled->load())
            return Wait::Cancelled;
        if (deadline.hasExpired())
            return Wait::TimedOut;
        usleep(kPollMs * 1000);
    }
    exitCode = m_exitStatus < 0 ? -1 : exitCodeOf(m_exitStatus);
    return Wait::Done;
}

void ProcessGroup::kill()
{
    if (m_group > 0 && !m_reaped) {
        ::kill(-m_group, SIGKILL);
        ::kill(m_group, SIGKILL);
    }
    reap();
    closePipes();
    m_group = 0;
}

void ProcessGroup::signalGroup() const
{
    if (const int group = m_group; group > 0)
        ::kill(-group, SIGKILL);
}

void ProcessGroup::reap()
{
    if (m_reaped || (m_group <= 0 && m_watchdog <= 0)) {
        m_reaped = true;
        return;
    }
    if (m_watchdog > 0) {
        closeFd(m_lifeline); // the watchdog ends the group if it still runs, then itself
        waitpid(m_watchdog, nullptr, 0);
        m_watchdog = 0;
    } else {
        int status = 0;
        if (waitpid(m_group, &status, 0) == m_group && m_exitStatus < 0)
            m_exitStatus = status;
    }
    m_reaped = true;
}

void ProcessGroup::closePipes()
{
    for (int *fd : {&m_stdin, &m_stdout, &m_lifeline, &m_status})
        closeFd(*fd);
}

ProcessGroup::Usage ProcessGroup::usage() const
{
    Usage usage;
    if (m_group <= 0 || m_reaped)
        return usage;
    qint64 pages = 0;
    qint64 ticks = 0;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &process : processes) {
        if (!process.front().isDigit())
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // After the command name in parentheses: state ppid pgrp ..., utime and stime the 12th
        // and 13th, rss the 22nd.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 21 && fields.at(2).toInt() == m_group) {
            ticks += fields.at(11).toLongLong() + fields.at(12).toLongLong();
            pages += fields.at(21).toLongLong();
        }
    }
    usage.residentBytes = pages * sysconf(_SC_PAGESIZE);
    usage.cpuSeconds = double(ticks) / double(sysconf(_SC_CLK_TCK));
    return usage;
}

} // namespace Tolvane5
