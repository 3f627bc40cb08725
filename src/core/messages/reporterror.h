#pragma once

#include "messagecatalogue.h"

#include <QString>

#include <functional>

namespace Tolvane5 {

// What the user is shown for one reported code.
struct ErrorReport
{
    quint16 code = 0;
    QString callerText; // a free note of the caller, kept but not shown
    QString message; // the catalogue text of the message number
    QString instruction; // the added instruction; empty for digit 0
    QString detail; // what the caller adds for the user (the field and what to type); may be empty
};

ErrorReport ComposeErrorReport(
    quint16 code, const QString &callerText = {}, const MergePosition &position = {});

// Shows one report to the user and returns when the user has seen it: the desktop program beeps
// and shows its modal dialog, the command-line program prints a line, tests record it.
using ErrorPresenter = std::function<void(const ErrorReport &)>;

// One line: the code, a tab, the message and, where there is one, a tab and the instruction,
// ended by a line feed.
QString ErrorReportLine(const ErrorReport &report);

// Prints ErrorReportLine on stderr: the presenter of the command-line program.
void PresentOnStandardError(const ErrorReport &report);

// Installs the presenter and returns the one it replaces. Without one, reports go to stderr.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

// Looks the code up and hands the report on (PresentReport).
void ReportError(quint16 code, const QString &callerText = {});
// The same, with a sentence of the caller's shown below the message: which field it concerns
// and what to type there.
void ReportErrorWithDetail(quint16 code, const QString &detail);
// The same, reported by a merge at `position` (message 2118 names it).
void ReportMergeError(quint16 code, const MergePosition &position);

// Keeps a report in the open message log (messagelog.h) to be shown when its job ends, or, with
// no log open, hands it to the presenter now.
void PresentReport(const ErrorReport &report);

// Installs a presenter for the lifetime of a scope (a command, a test) and puts the previous
// one back afterwards.
class ScopedErrorPresenter
{
public:
    explicit ScopedErrorPresenter(ErrorPresenter presenter);
    ~ScopedErrorPresenter();
    ScopedErrorPresenter(const ScopedErrorPresenter &) = delete;
    ScopedErrorPresenter &operator=(const ScopedErrorPresenter &) = delete;

private:
    ErrorPresenter m_previous;
};

} // namespace Tolvane5
