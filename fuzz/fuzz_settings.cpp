// libFuzzer target: the settings file reader and the writer's round trip of what it read.
#include "fuzzchecks.h"
#include "fuzztarget.h"

#include <cstddef>
#include <cstdint>

using namespace Tolvane5;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AbortOnFault(CheckSettingsInput(QByteArrayView(data, qsizetype(size))));
    return 0;
}
