// Any bytes at all: the parser must stay inside them, and what it reports
// must lie inside them too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sound/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qerolint::WavImage wav;
    if (!qerolint::parse_wav(data, size, wav)) {
        if (wav.data != nullptr || wav.data_bytes != 0 || wav.format.format_tag != 0) std::abort();
        return 0;
    }
    if (wav.data < data + 20 || static_cast<size_t>(wav.data - data) > size) std::abort();
    if (wav.data_bytes > size - static_cast<size_t>(wav.data - data)) std::abort();
    // Touch the reported samples so that the sanitizer checks them.
    volatile uint8_t sum = 0;
    for (uint32_t i = 0; i < wav.data_bytes; ++i) sum = static_cast<uint8_t>(sum + wav.data[i]);
    return 0;
}
