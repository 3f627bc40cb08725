// libFuzzer target: the page data file reader.
#include "fuzzchecks.h"
#include "fuzztarget.h"

#include <cstddef>
#include <cstdint>

using namespace Tolvane5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AbortOnFault(CheckPageDataInput(QByteArrayView(data, qsizetype(size))));
    return 0;
}
