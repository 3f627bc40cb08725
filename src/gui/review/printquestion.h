#pragma once

#include "review/finding.h"

class QWidget;

namespace Tolvane5 {

class UserDialogs;

// Where the chosen papers were about to go.
enum class PrintTarget { WordProcessor, PdfFile };

// "Form 14.0 and the retainer agreement have 3 problems that must be fixed before they are
// filed.": what the findings that must be fixed say of the papers they concern; empty when
// there are none.
QString MustFixSentence(const QList<Finding> &findings);

// Before the chosen papers are printed: when their review found problems that must be fixed,
// says how many and asks whether to review them (true) or to print anyway (false). No
// question, and false, when there are none.
bool ChoosesToReviewFirst(
    const QList<Finding> &findings, PrintTarget target, UserDialogs &dialogs, QWidget *parent);

} // namespace Tolvane5
