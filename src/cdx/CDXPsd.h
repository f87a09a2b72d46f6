// Reader of layered image files ("8BPS"): the merged picture of an 8-bit RGB file, raw or
// PackBits, with an optional fourth channel kept as an alpha plane.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cdx {

struct PsdImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes: blue, green, red, alpha; top row first
};

// Largest picture the reader accepts in pixels; a side is at most platform::kMaxSurfaceSide.
constexpr uint64_t kPsdMaxPixels = uint64_t(1) << 24;

// False for anything that is not such a file, or that ends before its planes are complete.
bool DecodePsd(const uint8_t* data, std::size_t size, PsdImage* out);

// PackBits into out (exactly count bytes wanted). Returns the input bytes used, or 0 when
// the input ends first.
std::size_t UnpackBits(const uint8_t* in, std::size_t size, uint8_t* out, std::size_t count,
                       std::size_t stride);

}  // namespace cdx
