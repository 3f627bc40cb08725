/*
 * Turns review findings into text: names for severities and worksheets, a place as a
 * colon-separated key, a paper's short name, and one tab-separated line per finding. It also
 * counts the findings of one severity. A place is built by one of two factories, `answer` or
 * `cell`, which set only the fields their kind uses.
 */
#include "finding.h"

#include "documents/printplan.h"

#include <algorithm>

namespace Tolvane5 {

// Note, and any value outside the enum, falls through to "note".
QString SeverityName(Severity severity)
{
    switch (severity) {
    case Severity::Must:
        return QStringLiteral("must");
    case Severity::Check:
        return QStringLiteral("check");
    case Severity::Note:
        break;
    }
    return QStringLiteral("note");
}

FindingPlace FindingPlace::answer(int page, int copy, int index)
{
    // `kind` keeps its default, Answer, and the worksheet fields keep their defaults, so two
    // answer places compare equal when page, copy and index agree.
    FindingPlace place;
    place.page = page;
    place.copy = copy;
    place.index = index;
    return place;
}

FindingPlace FindingPlace::cell(WorksheetKind worksheet, int row, int column)
{
    FindingPlace place;
    place.kind = Cell;
    place.worksheet = worksheet;
    place.row = row;
    place.column = column;
    return place;
}

QString WorksheetPlaceName(WorksheetKind worksheet)
{
    switch (worksheet) {
    case WorksheetKind::Kin:
        return QStringLiteral("Kin");
    case WorksheetKind::Accounting:
        return QStringLiteral("Accounting");
    case WorksheetKind::Time:
        break;
    }
    return QStringLiteral("Time");
}

QString FindingPlace::text() const
{
    // For example, cell(Accounting, 4, 2) gives "worksheet:Accounting:4:2", and answer(9, 0, 12)
    // gives "9:0:12".
    if (kind == Cell)
        return QStringLiteral("worksheet:%1:%2:%3")
            .arg(WorksheetPlaceName(worksheet))
            .arg(row)
            .arg(column);
    return QStringLiteral("%1:%2:%3").arg(page).arg(copy).arg(index);
}

QString PaperName(const PrintBox &paper)
{
    // Drops the first three UTF-16 units of the box name, so "cbx14_0" becomes "14_0".
    return QString::fromUtf16(paper.name).mid(3);
}

QString FindingLine(const Finding &finding)
{
    // `finding.paper` is dereferenced, so it must not be null.
    return SeverityName(finding.severity) + u'\t' + PaperName(*finding.paper) + u'\t'
        + finding.place.text() + u'\t' + finding.sentence;
}

qsizetype CountFindings(const QList<Finding> &findings, Severity severity)
{
    return std::count_if(findings.cbegin(), findings.cend(),
        [severity](const Finding &finding) { return finding.severity == severity; });
}

} // namespace Tolvane5
