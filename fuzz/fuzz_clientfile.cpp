// libFuzzer target: the client file reader, and the writer's round trip of what it read.
#include "answers/casedata.h"
#include "fuzzchecks.h"
#include "fuzztarget.h"

#include <cstddef>
#include <cstdint>

using namespace Tolvane5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Two stores for the whole run: the check leaves them fresh after each input.
    static CaseData first;
    static CaseData second;
    AbortOnFault(
        CheckClientFileInput(QByteArrayView(data, qsizetype(size)), first.store(), second.store()));
    return 0;
}
