// Pictures written as PNG files (8-bit RGB, losslessly compressed), for golden pictures and
// for tests that need a PNG to read. The one build of the image writer in the tree is here.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {
struct Bitmap;
}

namespace testsupport {

// The bitmap's 0x00RRGGBB pixels as a PNG file image; empty for an empty bitmap. Reading it
// back gives the same pixels.
std::vector<uint8_t> EncodePng(const platform::Bitmap& bmp);

}  // namespace testsupport
