#pragma once

#include <QString>

namespace Tolvane5 {

class TAnswer;

// The first difference in what a client file carries between two stores (copy counts, page
// counts, the answers and override flags of the copies the file holds, the worksheets), said as
// "... is A, expected E"; empty when there is none. Shared by the tests and the fuzz checks.
QString CaseDifference(const TAnswer &expected, const TAnswer &actual);

} // namespace Tolvane5
