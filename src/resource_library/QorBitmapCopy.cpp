/*
 * Copies a platform bitmap into one malloc block that C code can release with free().
 */
#include "resource_library/QorBitmapCopy.h"

#include <cstdlib>

namespace qorres {

QorBitmap* ToQorBitmap(std::unique_ptr<platform::Bitmap> bmp) {
    // The loop below writes one pixel for each source pixel, so their number must match the width
    // and height that size the block.
    if (!bmp || bmp->Empty() || bmp->pixels.size() != size_t(bmp->width) * size_t(bmp->height)) return nullptr;
    const size_t pitch = size_t(bmp->width) * 4;
    const size_t header = (sizeof(QorBitmap) + 15) & ~size_t(15);
    auto* out = static_cast<QorBitmap*>(std::malloc(header + pitch * size_t(bmp->height)));
    if (!out) return nullptr;
    out->width = bmp->width;
    out->height = bmp->height;
    out->bitCount = bmp->bitCount;
    out->pitch = int(pitch);
    out->bits = reinterpret_cast<unsigned char*>(out) + header;
    unsigned char* d = out->bits;
    for (uint32_t px : bmp->pixels) {
        // The word 0x00112233 is stored as bytes 33 22 11 FF, whatever its own top byte.
        d[0] = uint8_t(px);
        d[1] = uint8_t(px >> 8);
        d[2] = uint8_t(px >> 16);
        d[3] = 255;
        d += 4;
    }
    return out;
}

}  // namespace qorres
