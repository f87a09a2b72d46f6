// Unaligned, aliasing-safe loads and stores of pixels inside a byte buffer.
#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

template <typename T>
inline T LoadPixel(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
inline void StorePixel(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// 24-bit pixels, blue byte first.
inline uint32_t LoadPixel24(const uint8_t* p) { return p[0] | (p[1] << 8) | (uint32_t(p[2]) << 16); }
inline void StorePixel24(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
}

}  // namespace platform
