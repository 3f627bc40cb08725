#pragma once

#include <QString>

namespace Tolvane5 {

// A cell's text on several lines, as a memo or a tooltip shows it: the grid keeps its one-line
// form, with " | " between the lines.
QString CellLines(const QString &cell);

} // namespace Tolvane5
