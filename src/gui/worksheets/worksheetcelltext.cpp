#include "worksheetcelltext.h"

#include "convert/conversions.h"

namespace Tolvane5 {

QString CellLines(const QString &cell)
{
    // Line breaks come back as CR LF; a memo and a tooltip break lines at "\n".
    QString lines = BarsToLineBreaks(cell);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

} // namespace Tolvane5
