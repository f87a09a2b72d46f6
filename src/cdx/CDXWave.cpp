/*
 * Assembles the little-endian header fields byte by byte into a local WaveHeader and hands it to
 * the caller only after every check has passed.
 */
#include "cdx/CDXWave.h"

namespace cdx {
namespace {

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

}  // namespace

bool ParseWaveHeader(const uint8_t* data, std::size_t size, WaveHeader* out) {
    if (!data || !out || size < kWaveHeaderSize) return false;
    WaveHeader h;
    h.channels = Le16(data + 22) > 1 ? 2 : 1;
    uint32_t rate = Le32(data + 24);
    h.blockAlign = int(Le16(data + 32));
    h.bitsPerSample = int(Le16(data + 34));
    h.dataBytes = Le32(data + 40);
    if (rate == 0 || rate > 768000) return false;
    h.rate = int(rate);
    if (h.bitsPerSample != 8 && h.bitsPerSample != 16) return false;
    // 16-bit stereo, for example, needs 2 * 16 / 8 = 4.
    if (h.blockAlign != h.channels * h.bitsPerSample / 8) return false;
    // The size test at the top keeps this subtraction from wrapping.
    if (h.dataBytes == 0 || h.dataBytes > size - kWaveHeaderSize) return false;
    *out = h;
    return true;
}

}  // namespace cdx
