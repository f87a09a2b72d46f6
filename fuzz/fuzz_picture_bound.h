// Shared by the fuzz targets that decode whole picture files: a picture whose header asks for
// more than 16384 pixels within the side limit is passed over, so that one input stays quick
// (each pixel is decoded, converted and stretched). Sides past the limit still go through:
// they are refused from the header. The decoders' large sizes are fuzz_bitmap's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Surface.h"

namespace fuzzpicture {

inline uint64_t Le16(const uint8_t* p) { return uint64_t(p[0]) | uint64_t(p[1]) << 8; }
inline uint64_t Be16(const uint8_t* p) { return uint64_t(p[0]) << 8 | uint64_t(p[1]); }
inline uint64_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }
inline uint64_t Be32(const uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }
inline uint64_t Magnitude(uint64_t v) { return v & 0x80000000u ? 0x100000000u - v : v; }

inline bool TooMany(uint64_t width, uint64_t height) {
    constexpr uint64_t kMaxPixels = 16384;
    const uint64_t side = uint64_t(platform::kMaxSurfaceSide);
    return width * height > kMaxPixels && width <= side && height <= side;
}

inline bool AsksTooMuch(const uint8_t* data, size_t size) {
    auto starts = [&](const char* magic) {
        return size >= std::strlen(magic) && std::memcmp(data, magic, std::strlen(magic)) == 0;
    };
    if (starts("BM") && size >= 26) return TooMany(Magnitude(Le32(data + 18)), Magnitude(Le32(data + 22)));
    if (starts("8BPS") && size >= 22) return TooMany(Be32(data + 18), Be32(data + 14));
    if (starts("\x89PNG") && size >= 24) return TooMany(Be32(data + 16), Be32(data + 20));
    if (starts("GIF") && size >= 10) return TooMany(Le16(data + 6), Le16(data + 8));
    // JPEG: every frame header (FF C0 to FF CF but C4, C8 and CC) gives height and width.
    if (size >= 2 && data[0] == 0xFF) {
        for (size_t i = 0; i + 9 <= size; ++i) {
            const uint8_t m = data[i + 1];
            if (data[i] != 0xFF || m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC) continue;
            if (TooMany(Be16(data + i + 7), Be16(data + i + 5))) return true;
        }
    }
    // TGA has no signature: any file whose type byte is one of its image types.
    const uint8_t tgaTypes[] = {1, 2, 3, 9, 10, 11};
    if (size >= 18 && std::memchr(tgaTypes, data[2], sizeof tgaTypes)) return TooMany(Le16(data + 12), Le16(data + 14));
    return false;
}

}  // namespace fuzzpicture
