#pragma once

#include "finding.h"

#include <QDate>
#include <QList>

namespace Tolvane5 {

struct PrintBox;
class TAnswer;

// The review of a case before it is filed: what is wrong or unusual in the papers that are to be
// printed. The case must be calculated (calc/calculate.h), as after every field; the review only
// reads it, and costs less than the calculation.
//
// Rules: the blanks each paper would print, as its answer map says what it needs; the figures
// and dates it cannot read; the arithmetic across the papers to the cent; the law and the dates;
// and every overridden figure with the value it replaces. `papers` are boxes of the print
// selection (documents/printplan.h); PapersInUse (reviewpapers.h) lists those a case uses.
// `today` is the day dates in the future are measured from.
QList<Finding> Review(const TAnswer &store, const QList<const PrintBox *> &papers,
    const QDate &today = QDate::currentDate());

} // namespace Tolvane5
