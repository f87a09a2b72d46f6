/*
 * Splits each colour mask into a bit position and a mask moved down to bit 0.
 */
#include "cdx/CDXPixelFormat.h"

namespace cdx {
namespace {

// Returns 32 for a zero mask.
int LowestBit(uint32_t mask) {
    int shift = 0;
    while (shift < 32 && !(mask & (1u << shift))) ++shift;
    return shift;
}

void Channel(uint32_t mask, BYTE* shifted, BYTE* shift) {
    // Mask 0xF800 gives shift 11 and mask 0x1F. Shifting by 32 would be undefined, hence the
    // guard.
    int s = LowestBit(mask);
    *shift = BYTE(s);
    *shifted = BYTE(s < 32 ? (mask >> s) & 0xFF : 0);
}

}  // namespace

CDXPixelFormat PixelFormatOf(const platform::PixelFormat& format) {
    CDXPixelFormat f;
    int bits = format.BytesPerPixel() * 8;
    if (bits <= 8) {
        f.bitsPerPixel = bits;
        return f;
    }
    Channel(format.rMask, &f.redMask, &f.redShift);
    Channel(format.gMask, &f.greenMask, &f.greenShift);
    Channel(format.bMask, &f.blueMask, &f.blueShift);
    // 5-5-5 sums to 31 + 31 + 31 = 93, 5-6-5 to 125.
    if (bits == 16)
        f.bitsPerPixel = (f.redMask + f.greenMask + f.blueMask) == 93 ? 15 : 16;
    else if (bits == 24 || bits == 32)
        f.bitsPerPixel = bits;
    else
        f.bitsPerPixel = 0;
    return f;
}

BOOL GetDDPixelFormat(const platform::Surface* surface, CDXPixelFormat* format) {
    if (!surface || !format) return FALSE;
    *format = PixelFormatOf(surface->Format());
    return TRUE;
}

}  // namespace cdx
