/*
 * Turns what a client file read lacks or had to cut into sentences for the user. The reader calls
 * endInHead, endInCopy or endInWorksheet where the text runs out, and only the first of these is
 * kept, since each one names everything from its point to the end of the file. cutText keeps a
 * count and the first place only, while cutRows joins every cut worksheet with semicolons.
 * missing() and shortened() give the finished words once the read is done.
 */
#include "clientfilegaps.h"

#include "clientfilelayout.h"
#include "convert/numberformat.h"

namespace Tolvane5 {

namespace {

QString grouped(qint64 number)
{
    return GroupThousands(QString::number(number));
}

// The worksheets from section `first` on, in file order: "the three worksheets", "the kin and
// time worksheets", "the time worksheet".
QString worksheetsFrom(int first)
{
    // Any section past 1 falls to the time worksheet, so only 0, 1 and 2 name distinct tails,
    // matching the accounting, kin, time order of kWorksheetSections.
    switch (first) {
    case 0:
        return QStringLiteral("the three worksheets");
    case 1:
        return QStringLiteral("the kin and time worksheets");
    default:
        return QStringLiteral("the time worksheet");
    }
}

} // namespace

QString WorksheetName(WorksheetKind kind)
{
    switch (kind) {
    case WorksheetKind::Kin:
        return QStringLiteral("the kin worksheet");
    case WorksheetKind::Accounting:
        return QStringLiteral("the accounting worksheet");
    case WorksheetKind::Time:
        // Time breaks out of the switch to the shared return, so a value outside the three cases
        // also reads as the time worksheet.
        break;
    }
    return QStringLiteral("the time worksheet");
}

void ClientFileGaps::end(const QString &what)
{
    // Only the first end counts: everything after it is missing as well.
    if (m_missing.isEmpty())
        m_missing = what;
}

void ClientFileGaps::endInHead()
{
    end(QStringLiteral("the page counts, the answers of every page and the three worksheets"));
}

void ClientFileGaps::endInCopy(int page, int copy, int answer, int answers, int laterCopies)
{
    // endInCopy(4, 1, 5, 126, 3) gives "page 4, copy 1 from answer 5 of 126 on, 3 more copies and
    // the three worksheets". An answer of 0 leaves out the answer part because the copy's header
    // line was already missing.
    QString what = QStringLiteral("page %1, copy %2").arg(page).arg(copy);
    if (answer > 0)
        what += QStringLiteral(" from answer %1 of %2 on").arg(answer).arg(answers);
    if (laterCopies == 1)
        what += QStringLiteral(", 1 more copy");
    else if (laterCopies > 1)
        what += QStringLiteral(", %1 more copies").arg(grouped(laterCopies));
    // A cut copy also loses all three worksheets, since they follow every copy block.
    end(what + QStringLiteral(" and ") + worksheetsFrom(0));
}

void ClientFileGaps::endInWorksheet(int section, qint64 cellsRead, qint64 cells)
{
    // Zero cells means the section ended before its row count was read, so the whole section and
    // every one after it are missing.
    if (cells == 0) {
        end(worksheetsFrom(section));
        return;
    }
    // Section 1 with 300 of 700 cells read gives "400 of the 700 cells of the kin worksheet and
    // the time worksheet".
    QString what = QStringLiteral("%1 of the %2 cells of %3")
                       .arg(grouped(cells - cellsRead), grouped(cells),
                           WorksheetName(kWorksheetSections[std::size_t(section)].kind));
    // The last section has nothing after it to add.
    if (section + 1 < int(kWorksheetSections.size()))
        what += QStringLiteral(" and ") + worksheetsFrom(section + 1);
    end(what);
}

void ClientFileGaps::cutText(const QString &place, qsizetype length, qsizetype kept)
{
    // The post-increment counts every cut, but only the first one, seen while the count was still
    // 0, is described.
    if (m_textsCut++ == 0) {
        m_firstTextCut = QStringLiteral("%1, %2 characters cut to %3")
                             .arg(place, grouped(length), grouped(kept));
    }
}

void ClientFileGaps::cutRows(WorksheetKind kind, qint64 rows, int most)
{
    const QString what = QStringLiteral("%1 kept to its first %2 of %3 rows")
                             .arg(WorksheetName(kind), grouped(most), grouped(rows));
    // A separator goes in only from the second cut on.
    m_rowsCut += (m_rowsCut.isEmpty() ? QString() : QStringLiteral("; ")) + what;
}

QString ClientFileGaps::shortened() const
{
    QString what;
    // With 3 cuts the words are "3 texts longer than a court paper prints (the first: ...)".
    if (m_textsCut == 1)
        what = QStringLiteral("1 text longer than a court paper prints (%1)").arg(m_firstTextCut);
    else if (m_textsCut > 1)
        what = QStringLiteral("%1 texts longer than a court paper prints (the first: %2)")
                   .arg(grouped(m_textsCut), m_firstTextCut);
    // Row cuts follow the text cuts, joined by "; " when there are both.
    if (!m_rowsCut.isEmpty())
        what += (what.isEmpty() ? QString() : QStringLiteral("; ")) + m_rowsCut;
    return what;
}

} // namespace Tolvane5
