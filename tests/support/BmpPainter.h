// Small pictures painted for tests and benchmarks: a bitmap whose pixels a function gives,
// and its bytes as a 24-bit BMP file (what the archives and the image loaders take).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Bitmap.h"

namespace testsupport {

using PixelPaint = std::function<uint32_t(int x, int y)>;

// A w x h picture whose pixel (x, y) is paint(x, y) (0x00RRGGBB).
platform::Bitmap Picture(int w, int h, const PixelPaint& paint);
// The picture as the bytes of a 24-bit BMP file.
std::string Bmp(const platform::Bitmap& picture);
// The same painted, or of one colour.
std::string Bmp(int w, int h, const PixelPaint& paint);
std::string Bmp(int w, int h, uint32_t rgb);

}  // namespace testsupport
