#pragma once

#include "worksheets/worksheets.h"

#include <QList>
#include <QString>

namespace Tolvane5 {

struct PrintBox;

// One problem the review of a case finds: how grave it is, the paper it concerns, where to mend
// it and one sentence a lawyer understands.

enum class Severity {
    Must, // the paper would be wrong or incomplete
    Check, // unusual, but possible
    Note, // worth knowing, e.g. an overridden figure
};

// "must", "check" or "note".
QString SeverityName(Severity severity);

// Where a finding points: an answer of a page copy (the window opens the page and copy and puts
// the focus in the field), or a cell of a worksheet (it opens the worksheet at the row).
struct FindingPlace
{
    enum Kind { Answer, Cell };
    Kind kind = Answer;
    int page = 0;
    int copy = 0;
    int index = 0;
    WorksheetKind worksheet = WorksheetKind::Kin;
    int row = 0; // rows and columns counted from 0
    int column = 0;

    static FindingPlace answer(int page, int copy, int index);
    static FindingPlace cell(WorksheetKind worksheet, int row, int column);

    // "page:copy:index", or "worksheet:NAME:row:column" with NAME Kin, Accounting or Time.
    QString text() const;

    bool operator==(const FindingPlace &other) const = default;
};

// The worksheet's name in a place: Kin, Accounting or Time.
QString WorksheetPlaceName(WorksheetKind worksheet);

struct Finding
{
    Severity severity;
    const PrintBox *paper; // the paper of the print selection the finding concerns
    FindingPlace place;
    QString sentence;
};

// The paper's name in the print selection without the "cbx" of its box, as --forms takes it.
QString PaperName(const PrintBox &paper);

// One line of the command line's review: severity, paper, place and sentence, tab-separated.
QString FindingLine(const Finding &finding);

qsizetype CountFindings(const QList<Finding> &findings, Severity severity);

} // namespace Tolvane5
