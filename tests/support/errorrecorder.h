#pragma once

#include "messages/reporterror.h"

#include <QList>

namespace Tolvane5 {

// Records every report instead of showing it, for as long as it lives; the presenter that was
// installed before comes back afterwards.
class ErrorRecorder
{
public:
    ErrorRecorder()
        : m_scope([this](const ErrorReport &report) { m_reports.append(report); })
    { }

    const QList<ErrorReport> &reports() const { return m_reports; }
    QList<int> codes() const
    {
        QList<int> codes;
        for (const ErrorReport &report : m_reports)
            codes.append(report.code);
        return codes;
    }
    void clear() { m_reports.clear(); }

private:
    QList<ErrorReport> m_reports; // declared first: it outlives the presenter that fills it
    ScopedErrorPresenter m_scope;
};

} // namespace Tolvane5
