// Decodes a whole Windows bitmap file (as stored in a resource module) into a QorBitmap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resource_library/QorBitmap.h"

namespace qorres {

// Largest picture accepted, per side and in pixels.
constexpr int kMaxBitmapSide = 16384;
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 26;

// Null for anything that is not a well-formed uncompressed or bit-field bitmap of
// 1, 4, 8, 16, 24 or 32 bits.
QorBitmap* DecodeBmpFile(const uint8_t* data, size_t size);

}  // namespace qorres
