/*
 * Turns a code into an ErrorReport and routes it: first into the innermost open message log of the
 * thread, else to the installed presenter, else to standard error. The installed presenter lives
 * in one function-local static. SetErrorPresenter swaps it, and ScopedErrorPresenter puts the
 * previous one back, so nested scopes restore in reverse order. The three Report functions only
 * differ in what they add to the composed report before PresentReport.
 */
#include "reporterror.h"

#include "messagelog.h"

#include <QTextStream>

namespace Tolvane5 {

namespace {

ErrorPresenter &installedPresenter()
{
    // Starts as an empty std::function, which PresentReport treats as "no presenter installed".
    static ErrorPresenter presenter;
    return presenter;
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

ErrorReport ComposeErrorReport(
    quint16 code, const QString &callerText, const MergePosition &position)
{
    // Example: code 21183 splits into message 2118 and instruction digit 3.
    const ErrorCode split {code};
    return {code, callerText, MessageText(split.messageNumber(), position),
        AddedInstruction(split.instructionDigit()), QString()};
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
{
    // After the swap the parameter holds the presenter that was installed, which is what the
    // caller gets back.
    std::swap(installedPresenter(), presenter);
    return presenter;
}

void PresentReport(const ErrorReport &report)
{
    // A kept report is presented later, when its log ends, so it must not also be shown now.
    if (MessageLog::keep(report))
        return;
    if (const ErrorPresenter &presenter = installedPresenter())
        presenter(report);
    else
        PresentOnStandardError(report);
}

void ReportError(quint16 code, const QString &callerText)
{
    PresentReport(ComposeErrorReport(code, callerText));
}

void ReportErrorWithDetail(quint16 code, const QString &detail)
{
    ErrorReport report = ComposeErrorReport(code);
    report.detail = detail;
    PresentReport(report);
}

void ReportMergeError(quint16 code, const MergePosition &position)
{
    PresentReport(ComposeErrorReport(code, QString(), position));
}

ScopedErrorPresenter::ScopedErrorPresenter(ErrorPresenter presenter)
    : m_previous(SetErrorPresenter(std::move(presenter)))
{ }

ScopedErrorPresenter::~ScopedErrorPresenter()
{
    // Restoring an empty presenter is allowed: reports then fall back to standard error.
    SetErrorPresenter(std::move(m_previous));
}

} // namespace Tolvane5
