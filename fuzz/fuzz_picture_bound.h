// Shared by the fuzz targets that decode whole picture files: pictures whose headers ask for
// more than 65536 pixels (256 x 256) are passed over, so that one input stays quick. The decoders'
// own limits are fuzzed on their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzzpicture {

inline uint64_t Le32(const uint8_t* p) { return uint64_t(p[0]) | uint64_t(p[1]) << 8 | uint64_t(p[2]) << 16 | uint64_t(p[3]) << 24; }
inline uint64_t Be32(const uint8_t* p) { return uint64_t(p[3]) | uint64_t(p[2]) << 8 | uint64_t(p[1]) << 16 | uint64_t(p[0]) << 24; }
inline uint64_t Magnitude(uint64_t v) { return v & 0x80000000u ? 0x100000000u - v : v; }

inline bool AsksTooMuch(const uint8_t* data, size_t size) {
    constexpr uint64_t kMaxPixels = uint64_t(1) << 16;
    auto starts = [&](const char* magic) { return size >= std::strlen(magic) && std::memcmp(data, magic, std::strlen(magic)) == 0; };
    if (starts("BM") && size >= 26) return Magnitude(Le32(data + 18)) * Magnitude(Le32(data + 22)) > kMaxPixels;
    if (starts("8BPS") && size >= 22) return Be32(data + 14) * Be32(data + 18) > kMaxPixels;
    if (starts("\x89PNG") && size >= 24) return Be32(data + 16) * Be32(data + 20) > kMaxPixels;
    if (starts("GIF") && size >= 10) return uint64_t(data[6] | data[7] << 8) * uint64_t(data[8] | data[9] << 8) > kMaxPixels;
    // JPEG: every frame header (FF C0 to FF CF but C4, C8 and CC) gives height and width.
    if (size >= 2 && data[0] == 0xFF) {
        for (size_t i = 0; i + 9 <= size; ++i) {
            const uint8_t m = data[i + 1];
            if (data[i] != 0xFF || m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC) continue;
            if (uint64_t(data[i + 5] << 8 | data[i + 6]) * uint64_t(data[i + 7] << 8 | data[i + 8]) > kMaxPixels)
                return true;
        }
    }
    // TGA has no signature: any file whose type byte is one of its image types.
    const uint8_t tgaTypes[] = {1, 2, 3, 9, 10, 11};
    if (size >= 18 && std::memchr(tgaTypes, data[2], sizeof tgaTypes))
        return uint64_t(data[12] | data[13] << 8) * uint64_t(data[14] | data[15] << 8) > kMaxPixels;
    return false;
}

}  // namespace fuzzpicture
