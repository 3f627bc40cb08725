#pragma once

#include "reporterror.h"

#include <QList>

namespace Tolvane5 {

// Reports kept as data while a job runs, so the job never stops in its middle for a dialog: the
// one who runs the job (a command) shows them when it ends, in the order they came. While a log
// lives, every report of its thread goes into it; when it ends, it hands what it holds to the
// log it was opened inside, or, when there is none, to the presenter (the desktop program's
// dialog, the command line's standard error). That happens also when the job ends by an abort.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    const QList<ErrorReport> &reports() const { return m_reports; }
    qsizetype size() const { return m_reports.size(); }

    // Where ReportError puts a report: the innermost log of this thread; false when no log is
    // open (the report is then shown at once).
    static bool keep(const ErrorReport &report);

private:
    QList<ErrorReport> m_reports;
    MessageLog *m_enclosing;
};

} // namespace Tolvane5
