#pragma once

#include "find/findentries.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Tolvane5 {

class TAnswer;

// What differs between a case as it was printed and the case now, field by field, in the words
// of the screens: the page and the field's label, or the worksheet and the row.
//
// Compared are the answers the lawyer enters, and calculated figures the lawyer typed over
// (overridden) on either side. Other calculated figures are left out: they follow from the
// entered answers and the worksheets, and one changed expense would otherwise bring dozens of
// lines (every total, every form that repeats it) that hide the one change that caused them.
// Opening the snapshot as a case shows every figure as it was printed.

struct SnapshotDifference
{
    QString where; // the page (and its copy), or the worksheet
    QString field; // the field's label, or the row (and its column)
    QString then; // as printed
    QString now;
};

// The labels of the fields of the page screens (PageFieldEntries), by page and answer index, with
// the way each field shows its answer. An answer no screen shows is named by its answer map.
class FieldLabels
{
public:
    explicit FieldLabels(const QList<FindEntry> &pageFields);

    // Where the field stands: its page and section as the screen heads them ("Page N" for an
    // answer no screen shows), and its label.
    QString where(int page, int index) const;
    QString label(int page, int index) const;
    // The answer as its field shows it: "ticked" or "not ticked" for a box, a percentage as a
    // percentage, the lines of a memo.
    QString shown(int page, int index, const QString &answer) const;

private:
    struct Field
    {
        QString label;
        QString where; // the page and its section
        int tag;
    };
    QHash<int, Field> m_fields; // by page x 1000 + answer index
    QHash<int, QString> m_pages;
};

// The differences of the case printed (`then`) from the case now, pages in order and then the
// worksheets (kin, accounting, time).
QList<SnapshotDifference> SnapshotDifferences(
    const TAnswer &then, const TAnswer &now, const FieldLabels &labels);

} // namespace Tolvane5
