#pragma once

namespace Tolvane5 {

class CaseData;

// The stress case of the benchmarks: 1,700 kin marked on every form, 1,000 accounting rows with
// three-line descriptions, 1,000 time rows, calculated once, so that it holds the continuation
// copies such a case fills.
void BuildStressCase(CaseData &theCase);

// The same shape at another size, to show that costs grow linearly with the case.
void BuildScaledCase(CaseData &theCase, int kin, int accountingRows, int timeRows);

} // namespace Tolvane5
