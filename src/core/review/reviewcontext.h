#pragma once

#include "convert/entryvalidation.h"
#include "finding.h"
#include "money.h"
#include "reviewpapers.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>

#include <span>

namespace Tolvane5 {

class TAnswer;

// A worksheet column that holds figures or dates, and how a message names it.
struct TypedColumn
{
    WorksheetKind worksheet;
    int column;
    EntryValueKind kind;
    const char16_t *name;
};
std::span<const TypedColumn> TypedColumns();

// A figure or date typed into a field or a cell, read as the entry fields read it
// (convert/entryvalidation.h), the plain forms the program stores quickly: an invalid date or
// false when it does not read. An empty or blank text is readable.
QDate ReadDate(const QString &text, const QDate &today);
bool IsReadable(EntryValueKind kind, const QString &text, const QDate &today);

// A cell of a typed column as the review reads it. An empty or blank cell is readable and 0.
struct CellValue
{
    bool readable = true;
    double number = 0; // the figure as the calculations read it; 0 when it does not read
    Cents cents = 0; // the figure as an amount in cents
    QDate date; // invalid unless the cell holds a date
};

// One review of a calculated case: the case, the papers under review and the day it runs, what
// the rules share (the page copies each paper prints), and the findings so far. Rules only read
// the case.
class ReviewContext
{
public:
    ReviewContext(const TAnswer &store, const QList<const PrintBox *> &papers, const QDate &today);

    const TAnswer &store;
    const Worksheets &grids;
    const QDate today;

    // The papers under review, in the order of the court file.
    const QList<const PrintBox *> &papers() const { return m_papers; }
    // The first paper under review of those given, in the order of the court file; nullptr when
    // none is.
    const PrintBox *firstReviewed(const QList<const PrintBox *> &papers) const;

    const QList<PaperCopy> &copiesOf(const PrintBox &paper);

    // A cell of a typed column (TypedColumns), read once per review however many rules ask.
    const WorksheetGrid &grid(WorksheetKind worksheet) const;
    const CellValue &cell(WorksheetKind worksheet, int column, int row);

    // An answer of a page copy, whether it is a ticked box, and the date it holds (read once per
    // review; invalid for an empty answer or one that is no date).
    const QString &text(int page, int index, int copy = 0) const;
    bool ticked(int page, int index, int copy = 0) const;
    QDate date(int page, int index, int copy = 0);

    // A finding; one that says the same of the same place again (a rule of two papers that
    // share a date or a person) is kept once, for the first paper.
    void add(Severity severity, const PrintBox &paper, const FindingPlace &place,
        const QString &sentence);

    // The findings of the papers in the order of the court file, the graver first within a
    // paper, and otherwise in the order the rules found them.
    QList<Finding> findings() const;

private:
    QList<const PrintBox *> m_papers;
    QHash<const PrintBox *, QList<PaperCopy>> m_copies;
    QHash<int, QList<CellValue>> m_cells; // by worksheet and column
    QHash<qint64, QDate> m_dates; // by AnswerKey
    QList<Finding> m_findings;
    QSet<QString> m_said; // place and sentence of each finding
};

} // namespace Tolvane5
