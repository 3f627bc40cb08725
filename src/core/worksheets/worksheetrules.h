#pragma once

#include <QString>
#include <QStringList>

// The formats the worksheet windows give their entry fields, and the kin row's forms summary.

// The whole text read as a real in United States conventions; 0 for an empty text or one that
// does not read as a number. Never a message: a formatted field simply becomes 0.
double LenientReading(const QString &text);

// The amount fields: "$" and the amount with grouping and two decimals ((200) gives "$-200.00",
// abc gives "$0.00"); an empty field stays empty.
QString MoneyFormat(const QString &text);

// The time spent: grouping and two decimals, no padding ("1234" gives "1,234.00"); an empty or
// unreadable text gives "0.00". Grouping commas typed into the field are read as grouping.
QString HoursFormat(const QString &text);

// The one-line form of a typed text for a grid cell: every line end (CR LF, a lone CR or LF)
// becomes " | ", so a cell never holds a line break.
QString OneLineCell(const QString &typed);

// Kin columns 5 to 9: "X" when the person is on form 14.0 as kin, 14.0 as survivor, 14.1, 14.2
// and 14.3; column 10 lists those forms.
inline constexpr int KinFirstFormColumn = 5;
inline constexpr int KinFormsSummaryColumn = 10;

// The forms summary of column 10 from the marks of columns 5 to 9: "14.0K", then " 14.0S",
// " 14.1", " 14.2", " 14.3" for each form marked. A later item keeps its leading blank when
// nothing stands before it.
QString KinFormsSummary(const QStringList &kinRow);
