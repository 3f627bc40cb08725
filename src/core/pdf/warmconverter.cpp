/*
 * Keeps a long-running LibreOffice behind a Python helper and converts RTF files to PDF through
 * it, one JSON line per request and one per answer. start finds the programs, claims a folder with
 * a lock file, launches the helper in its own process group and waits for a ready line. request
 * sends one conversion and turns the wait's outcome into a result. convert starts the helper when
 * none runs and tries once more after a restart. It kills the process after a conversion when
 * memory or the conversion count passes its bound, so the next call starts afresh.
 */
#include "warmconverter.h"

#include "documents/wordprocessor.h"
#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>

namespace Tolvane5 {

namespace {

// The longest LibreOffice may take to start and listen: a first start makes its profile.
constexpr qint64 kStartTimeoutMs = 60'000;

// Debian's python3-uno belongs to Debian's own Python, whatever other python3 the PATH finds.
QString PythonProgram()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable()
        ? debian
        : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString HelperScript()
{
    return Folders::ForRunningProgram().program + QStringLiteral("Converter/convert.py");
}

QJsonObject ParseAnswer(const QByteArray &line)
{
    // Invalid JSON gives an empty object, so "ready" and "ok" read false and "error" reads empty.
    return QJsonDocument::fromJson(line).object();
}

// What the helper wrote on stderr before it ended, for the message.
QString HelperLog(const QString &folder)
{
    QFile log(folder + QStringLiteral("/helper.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only the last line after trimming, so the message stays one line.
    return QString::fromLocal8Bit(log.readAll()).trimmed().section(u'\n', -1);
}

} // namespace

QString ConversionTimedOutMessage()
{
    return QStringLiteral("LibreOffice did not finish the conversion in time and was stopped.");
}

QString ConversionCancelledMessage()
{
    return QStringLiteral("The conversion was cancelled.");
}

WarmConverter::WarmConverter(const QString &settingsFolder, int number)
    : m_folder(settingsFolder + QStringLiteral("/Converter/%1").arg(number))
{ }

bool WarmConverter::claimFolder()
{
    // A claim already held is kept, so restarts reuse the same folder and profile.
    if (m_claim)
        return true;
    QDir().mkpath(QFileInfo(m_folder).path());
    // Tries the folder, then "-2" up to "-9": if Converter/1 is held by another program,
    // Converter/1-2 is tried.
    for (int other = 1; other <= 9; ++other) {
        const QString folder = other == 1 ? m_folder : m_folder + QStringLiteral("-%1").arg(other);
        auto claim = std::make_unique<QLockFile>(folder + QStringLiteral(".lock"));
        // Held for the program's life; one left by a program that crashed is taken over.
        claim->setStaleLockTime(0);
        // A zero timeout: a lock held by another program is skipped at once.
        if (claim->tryLock(0)) {
            m_folder = folder;
            m_claim = std::move(claim);
            return true;
        }
    }
    // All nine held: start reports Unavailable.
    return false;
}

ConversionResult WarmConverter::start(QDeadlineTimer deadline, const std::atomic_bool *cancelled)
{
    const QString writer = FindWriter();
    const QString python = PythonProgram();
    const QString helper = HelperScript();
    if (writer.isEmpty() || python.isEmpty() || !QFileInfo::exists(helper))
        return ConversionResult::failed(ConversionResult::Unavailable,
            QStringLiteral("LibreOffice, Python 3 or the converter's helper is not installed."));
    if (!claimFolder() || !QDir().mkpath(m_folder + QStringLiteral("/profile")))
        return ConversionResult::failed(ConversionResult::Unavailable,
            QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(m_folder)));
    // A pipe name of this program and converter alone: another Tolvane5 has its own LibreOffice.
    const QString pipe = QStringLiteral("tolvane5-%1-%2-%3")
                             .arg(getpid())
                             .arg(QFileInfo(m_folder).fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // The helper is expected to end its own group when its stdin closes. Answers come on its
    // stdout, and its stderr goes to helper.log.
    if (const QString failure
        = m_process.start(python, {helper, writer, m_folder + QStringLiteral("/profile"), pipe},
            ProcessGroup::Child::WatchesStdin, m_folder + QStringLiteral("/helper.log"),
            ProcessGroup::Stdout::Piped);
        !failure.isEmpty())
        return ConversionResult::failed(ConversionResult::Unavailable, failure);

    QByteArray line;
    // The earlier of the caller's deadline and the start limit.
    const QDeadlineTimer startDeadline = std::min(deadline, QDeadlineTimer(kStartTimeoutMs));
    const ProcessGroup::Wait waited = m_process.readLine(line, startDeadline, cancelled);
    if (waited == ProcessGroup::Wait::Done && ParseAnswer(line).value(u"ready").toBool()) {
        // Counted per LibreOffice run, so the conversion bound applies from each fresh start.
        m_conversions = 0;
        return {};
    }
    // Killed on every failed start, so started() is false and the next convert starts anew.
    m_process.kill();
    switch (waited) {
    case ProcessGroup::Wait::Cancelled:
        return ConversionResult::failed(ConversionResult::Cancelled, ConversionCancelledMessage());
    case ProcessGroup::Wait::TimedOut:
        return ConversionResult::failed(ConversionResult::Unavailable,
            QStringLiteral("LibreOffice did not start in time and was stopped."));
    default: {
        // The helper's own error first, else the last line of its log; a timed-out or ended wait
        // leaves line empty.
        QString reason = ParseAnswer(line).value(u"error").toString();
        if (reason.isEmpty())
            reason = HelperLog(m_folder);
        return ConversionResult::failed(ConversionResult::Unavailable,
            QStringLiteral("LibreOffice could not be started: %1").arg(reason));
    }
    }
}

ConversionResult WarmConverter::request(const QString &rtfPath, const QString &pdfPath, bool pdfA,
    QDeadlineTimer deadline, const std::atomic_bool *cancelled, bool &restart)
{
    // Reset first, so only an ended helper or its own request asks the caller to retry.
    restart = false;
    const QJsonObject request {{QStringLiteral("in"), QFileInfo(rtfPath).absoluteFilePath()},
        {QStringLiteral("out"), QFileInfo(pdfPath).absoluteFilePath()},
        {QStringLiteral("pdfA"), pdfA}};
    QByteArray line;
    // A failed write is handled as if stdout had ended: kill and restart.
    const bool sent = m_process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    const ProcessGroup::Wait waited
        = sent ? m_process.readLine(line, deadline, cancelled) : ProcessGroup::Wait::Ended;
    switch (waited) {
    case ProcessGroup::Wait::Done:
        break;
    case ProcessGroup::Wait::Cancelled:
        m_process.kill(); // LibreOffice cannot be stopped half-way otherwise
        return ConversionResult::failed(ConversionResult::Cancelled, ConversionCancelledMessage());
    case ProcessGroup::Wait::TimedOut:
        m_process.kill();
        return ConversionResult::failed(ConversionResult::Failed, ConversionTimedOutMessage());
    case ProcessGroup::Wait::Ended:
        m_process.kill();
        // The helper's stdout closed: the caller may try once more with a fresh start.
        restart = true;
        return ConversionResult::failed(
            ConversionResult::Failed, QStringLiteral("LibreOffice ended during the conversion."));
    }
    const QJsonObject answer = ParseAnswer(line);
    // Counted whether or not the helper reports success.
    ++m_conversions;
    if (answer.value(u"ok").toBool())
        return {};
    // The helper can ask for a restart; killing it here makes the next start a fresh one.
    restart = answer.value(u"restart").toBool();
    if (restart)
        m_process.kill();
    return ConversionResult::failed(ConversionResult::Failed,
        QStringLiteral("LibreOffice could not convert the document: %1")
            .arg(answer.value(u"error").toString()));
}

ConversionResult WarmConverter::convert(const QString &rtfPath, const QString &pdfPath, bool pdfA,
    QDeadlineTimer deadline, const std::atomic_bool *cancelled)
{
    // A LibreOffice that died since its last conversion is found out by its first answer; it
    // gets one fresh start for the same document.
    for (int attempt = 0;; ++attempt) {
        if (!m_process.started()) {
            if (ConversionResult started = start(deadline, cancelled);
                started.outcome != ConversionResult::Converted)
                return started;
        }
        bool restart = false;
        ConversionResult result = request(rtfPath, pdfPath, pdfA, deadline, cancelled, restart);
        // Usage is measured only after a success; killing here means the next call runs start
        // first.
        if (result.outcome == ConversionResult::Converted
            && (m_process.usage().residentBytes > m_memoryBound
                || m_conversions >= m_conversionBound))
            m_process.kill(); // recycled: started afresh at the next conversion
        // At most one retry, and only while deadline remains. For example, attempt 0 ends with
        // Ended, then attempt 1 starts a new helper for the same file, and its result is returned
        // whatever it is.
        if (!restart || attempt > 0 || deadline.hasExpired())
            return result;
    }
}

} // namespace Tolvane5
