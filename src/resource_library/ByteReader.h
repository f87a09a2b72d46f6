// Little-endian reads from a byte range whose bounds the caller has checked.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qorres {

inline uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// True when [offset, offset + length) lies inside a block of `size` bytes.
inline bool InBounds(uint64_t offset, uint64_t length, size_t size) {
    return offset <= size && length <= size - offset;
}

}  // namespace qorres
