// The canonical 44-byte wave header as the sound buffers read it.
#include <cstddef>
#include <cstdint>

#include "cdx/CDXWave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cdx::WaveHeader h;
    if (cdx::ParseWaveHeader(data, size, &h) && size < cdx::kWaveHeaderSize) __builtin_trap();
    return 0;
}
