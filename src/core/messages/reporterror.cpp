#include "reporterror.h"

#include "mergeposition.h"

#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

ErrorPresenter &installedPresenter()
{
    static ErrorPresenter presenter;
    return presenter;
}

std::vector<bool *> &registeredFlags()
{
    static std::vector<bool *> flags;
    return flags;
}

} // namespace

QString ErrorReportLine(const ErrorReport &report)
{
    QString line = QString::number(report.code) + QLatin1Char('\t') + report.message;
    if (!report.instruction.isEmpty())
        line += QLatin1Char('\t') + report.instruction;
    return line + QLatin1Char('\n');
}

void PresentOnStandardError(const ErrorReport &report)
{
    QTextStream(stderr) << ErrorReportLine(report);
}

MergePosition &CurrentMergePosition()
{
    static MergePosition position;
    return position;
}

ErrorReport ComposeErrorReport(quint16 code, const QString &callerText)
{
    const ErrorCode split {code};
    return {code, callerText, MessageText(split.messageNumber()),
        AddedInstruction(split.instructionDigit()), QString()};
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
{
    std::swap(installedPresenter(), presenter);
    return presenter;
}

namespace {

void presentReport(const ErrorReport &report)
{
    // The flag goes up whatever happens while presenting, so a longer job learns of the failure.
    struct RaiseFlagOnExit
    {
        ~RaiseFlagOnExit()
        {
            if (!registeredFlags().empty())
                *registeredFlags().back() = true;
        }
    } raise;

    if (const ErrorPresenter &presenter = installedPresenter())
        presenter(report);
    else
        PresentOnStandardError(report);
}

} // namespace

void ReportError(quint16 code, const QString &callerText)
{
    presentReport(ComposeErrorReport(code, callerText));
}

void ReportErrorWithDetail(quint16 code, const QString &detail)
{
    ErrorReport report = ComposeErrorReport(code);
    report.detail = detail;
    presentReport(report);
}

void RegisterErrorFlag(bool *flag)
{
    registeredFlags().push_back(flag);
}

void UnregisterErrorFlag(bool *flag)
{
    auto &flags = registeredFlags();
    flags.erase(std::remove(flags.begin(), flags.end(), flag), flags.end());
}

ScopedErrorPresenter::ScopedErrorPresenter(ErrorPresenter presenter)
    : m_previous(SetErrorPresenter(std::move(presenter)))
{ }

ScopedErrorPresenter::~ScopedErrorPresenter()
{
    SetErrorPresenter(std::move(m_previous));
}
