#pragma once

#include "convert/entryvalidation.h"
#include "worksheets.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Tolvane5 {

// The formats the worksheet windows give their entry fields, and the kin row's forms summary.

// The field formats store every figure in one form, whatever the user typed ("$", blanks,
// grouping). A text that is no figure (IsReadableEntry refuses it) is given back unchanged: the
// window refuses it where it was typed, and it never becomes 0.

// The amount fields: "$" and the amount with grouping and two decimals ((200) gives "$-200.00",
// "$ 1500" gives "$1,500.00"); an empty or blank field stays empty.
QString MoneyFormat(const QString &text);

// The time spent: grouping and two decimals, no padding ("1234" gives "1,234.00"); an empty or
// blank text gives "0.00". Grouping commas typed into the field are read as grouping.
QString HoursFormat(const QString &text);

// Why a typed text cannot be stored in cell `column` of worksheet `sheet`, for the field labelled
// `fieldName` whose text must read as `required` (nothing for free text): a figure or date that
// cannot be read, or a text longer than a court paper prints (LongestCellText). Empty when it
// can be stored.
QString CellRefusal(WorksheetKind sheet, int column, std::optional<EntryValueKind> required,
    const QString &fieldName, const QString &typed);

// The one-line form of a typed text for a grid cell: every line end (CR LF, a lone CR or LF)
// becomes " | ", so a cell never holds a line break, and layout marks (see layoutcodes.h) go.
QString OneLineCell(const QString &typed);

// The forms summary (KinColumn::FormsSummary) from the marks of the wrongful-death forms,
// KinColumn::Form14_0Kin to Form14_3: "14.0K", then " 14.0S", " 14.1", " 14.2", " 14.3" for each
// form marked. A later item keeps its leading blank when nothing stands before it.
QString KinFormsSummary(const QStringList &kinRow);

} // namespace Tolvane5
