/*
 * Every Bmp form ends in the one that encodes a Bitmap: a plain colour becomes a painter that
 * ignores its coordinates, and Picture runs the painter.
 */
#include "support/BmpPainter.h"

#include <vector>

namespace testsupport {

platform::Bitmap Picture(int w, int h, const PixelPaint& paint) {
    platform::Bitmap b;
    b.width = w;
    b.height = h;
    b.bitCount = 24;
    b.pixels.resize(size_t(w) * size_t(h));
    // Rows are stored without padding from y = 0: at width 4, (1, 2) is element 9.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.pixels[size_t(y) * size_t(w) + size_t(x)] = paint(x, y);
    return b;
}

std::string Bmp(const platform::Bitmap& picture) {
    const std::vector<uint8_t> bytes = platform::EncodeBmp24(picture);
    return std::string(bytes.begin(), bytes.end());
}

std::string Bmp(int w, int h, const PixelPaint& paint) { return Bmp(Picture(w, h, paint)); }

std::string Bmp(int w, int h, uint32_t rgb) {
    return Bmp(w, h, [rgb](int, int) { return rgb; });
}

}  // namespace testsupport
