// The canonical 44-byte wave header, read at its fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cdx {

struct WaveHeader {
    int channels = 1;    // 2 when the file says more than one
    int rate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;
};

constexpr std::size_t kWaveHeaderSize = 44;

// size is the whole file's. False when the header is short, describes samples that the
// mixer cannot play, or promises more data than the file holds.
bool ParseWaveHeader(const uint8_t* data, std::size_t size, WaveHeader* out);

}  // namespace cdx
