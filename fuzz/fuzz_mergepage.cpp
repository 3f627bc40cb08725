// libFuzzer target: the template merge with a template and answers from the input.
#include "answers/casedata.h"
#include "fuzzchecks.h"
#include "fuzztarget.h"

#include <cstddef>
#include <cstdint>

using namespace Tolvane5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static CaseData theCase;
    AbortOnFault(CheckMergeInput(QByteArrayView(data, qsizetype(size)), theCase.store()));
    return 0;
}
