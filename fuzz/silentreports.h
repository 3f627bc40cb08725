#pragma once

#include "messages/reporterror.h"

#include <QList>

namespace Tolvane5 {

// Keeps the codes of the reports made while it lives and shows none of them.
class SilentReports
{
public:
    SilentReports()
        : m_scope([this](const ErrorReport &report) { m_codes.append(report.code); })
    { }
    const QList<quint16> &codes() const { return m_codes; }
    qsizetype count() const { return m_codes.size(); }

private:
    QList<quint16> m_codes; // declared first: it outlives the presenter that fills it
    ScopedErrorPresenter m_scope;
};

} // namespace Tolvane5
