#include "messagelog.h"

#include <utility>

namespace Tolvane5 {

namespace {

thread_local MessageLog *innermost = nullptr;

} // namespace

MessageLog::MessageLog()
    : m_enclosing(innermost)
{
    innermost = this;
}

MessageLog::~MessageLog()
{
    innermost = m_enclosing;
    for (const ErrorReport &report : std::as_const(m_reports)) {
        // A presenter that fails for one report leaves the others to be shown; nothing may leave
        // a destructor, which also runs while an abort unwinds.
        try {
            PresentReport(report);
        } catch (...) { }
    }
}

bool MessageLog::keep(const ErrorReport &report)
{
    if (!innermost)
        return false;
    innermost->m_reports.append(report);
    return true;
}

} // namespace Tolvane5
