#pragma once

#include "worksheets/worksheets.h"

#include <QString>

namespace Tolvane5 {

// What a read of a client file could not take as the file holds it: where the file ended before
// the end its own counts announce, and the texts and rows cut to the limits of textlimits.h.
// Each gap is described in words for the user.
class ClientFileGaps
{
public:
    // The file ended somewhere in its head, before the page data.
    void endInHead();
    // The file ended at `answer` (0 for the copy's header line) of copy `copy` of `page`;
    // `laterCopies` copies of this or later pages follow in the file's own order.
    void endInCopy(int page, int copy, int answer, int answers, int laterCopies);
    // The file ended in worksheet section `section` (0 to 2, in file order), before its rows
    // when `cells` is 0, else after `cellsRead` of its `cells` cells.
    void endInWorksheet(int section, qint64 cellsRead = 0, qint64 cells = 0);
    bool ended() const { return !m_missing.isEmpty(); }

    // A text of `length` characters cut to `kept`, at the place described.
    void cutText(const QString &place, qsizetype length, qsizetype kept);
    // A worksheet of `rows` rows kept to its first `most`.
    void cutRows(WorksheetKind kind, qint64 rows, int most);

    // What is missing, empty when nothing is: "page 4, copy 1 from answer 5 of 126 on, 3 more
    // copies and the three worksheets".
    QString missing() const { return m_missing; }
    // What was cut, empty when nothing was.
    QString shortened() const;

private:
    void end(const QString &what);

    QString m_missing;
    int m_textsCut = 0;
    QString m_firstTextCut;
    QString m_rowsCut;
};

// "the kin worksheet", as the user knows it.
QString WorksheetName(WorksheetKind kind);

} // namespace Tolvane5
