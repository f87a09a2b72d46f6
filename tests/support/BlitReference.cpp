/*
 * Computes a blit one pixel at a time: SoftBlit clips both rectangles, reads the source and
 * destination pixels, splits them into channels, applies Rule to each channel and writes the
 * joined result. Speed is given up so that each step can be checked by eye. Pixels travel as raw
 * values in a uint32_t, and the bit depth passed along decides their layout.
 */
#include "support/BlitReference.h"

#include <algorithm>
#include <cstring>

namespace blitref {
namespace {

// Division in C++ rounds toward zero, this rounds down: -640 / 256 gives -3, not -2.
int FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

struct Rgb {
    int r, g, b;
};

Rgb Split(uint32_t p, int bits) {
    switch (bits) {
    case 15: return {int(p >> 10) & 31, int(p >> 5) & 31, int(p) & 31};
    case 16: return {int(p >> 11) & 31, int(p >> 5) & 63, int(p) & 31};
    default: return {int(p >> 16) & 255, int(p >> 8) & 255, int(p) & 255};
    }
}

// At 32 bits the destination's top byte is kept from old; at 15 bits the unused top bit is written
// as 0.
uint32_t Join(Rgb c, int bits, uint32_t old) {
    switch (bits) {
    case 15: return uint32_t(c.r << 10 | c.g << 5 | c.b);
    case 16: return uint32_t(c.r << 11 | c.g << 5 | c.b);
    case 24: return uint32_t(c.r << 16 | c.g << 8 | c.b);
    default: return (old & 0xFF000000u) | uint32_t(c.r << 16 | c.g << 8 | c.b);
    }
}

// Only the pixel is masked, so a key with bits above the pixel's width never matches.
bool IsKey(uint32_t p, int bits, uint32_t key) {
    if (bits == 15 || bits == 16) return (p & 0xFFFF) == key;
    return (p & 0xFFFFFF) == key;
}

bool Keyed(cdx::SoftOp op) {
    using cdx::SoftOp;
    return op == SoftOp::KeyAlpha || op == SoftOp::KeyHalf || op == SoftOp::KeyShadow ||
           op == SoftOp::KeyHalfShadow || op == SoftOp::AlphaPlane;
}

// In the Alpha cases a weighs the destination: 0 gives s, 256 gives d. With s = 10, d = 5, a = 128
// the result is 10 - 3 = 7.
int Rule(cdx::SoftOp op, int s, int d, int a, int p) {
    using cdx::SoftOp;
    switch (op) {
    case SoftOp::Alpha:
    case SoftOp::KeyAlpha: return s + FloorDiv((d - s) * a, 256);
    case SoftOp::Half:
    // Each side is halved before adding, so 3 and 5 give 1 + 2 = 3, not 4.
    case SoftOp::KeyHalf: return FloorDiv(s, 2) + FloorDiv(d, 2);
    case SoftOp::Shadow:
    case SoftOp::KeyShadow: return FloorDiv(d * a, 256);
    case SoftOp::HalfShadow:
    case SoftOp::KeyHalfShadow: return FloorDiv(d, 2);
    // Here p weighs the source instead; even 255 falls short of a full copy: s = 255 over d = 0
    // gives 254.
    case SoftOp::AlphaPlane: return d + FloorDiv((s - d) * p, 256);
    }
    return d;
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

uint32_t GetPixel(const platform::Surface& s, int bits, int x, int y) {
    const uint8_t* p = s.Row(y);
    uint32_t v = 0;
    switch (bits) {
    case 15:
    case 16: std::memcpy(&v, p + 2 * x, 2); break;
    case 24: std::memcpy(&v, p + 3 * x, 3); break;
    default: std::memcpy(&v, p + 4 * x, 4); break;
    }
    return v;
}

void PutPixel(platform::Surface& s, int bits, int x, int y, uint32_t v) {
    uint8_t* p = s.Row(y);
    switch (bits) {
    case 15:
    case 16: std::memcpy(p + 2 * x, &v, 2); break;
    case 24: std::memcpy(p + 3 * x, &v, 3); break;
    default: std::memcpy(p + 4 * x, &v, 4); break;
    }
}

HRESULT SoftBlit(cdx::SoftOp op, const platform::Surface& src, const RECT& srcClip,
                 platform::Surface& dst, const RECT& dstClip, int bits, int x, int y, RECT source,
                 uint32_t key, unsigned factor, const uint8_t* plane) {
    const RECT& c = srcClip;
    if (source.top >= c.bottom || source.left >= c.right || source.bottom <= c.top || source.right <= c.left)
        return E_FAIL;
    // Clipping the source does not move x and y: with left cut from -4 to 0, column 0 still lands
    // at x.
    source.left = std::max(source.left, c.left);
    source.top = std::max(source.top, c.top);
    source.right = std::min(source.right, c.right);
    source.bottom = std::min(source.bottom, c.bottom);
    const int w = source.right - source.left, h = source.bottom - source.top;
    const RECT& e = dstClip;
    if (y >= e.bottom || x >= e.right || y + h <= e.top || x + w <= e.left) return E_FAIL;
    // Tested after the overlap checks, so a blit wholly outside fails at an unsupported depth too.
    if (bits != 15 && bits != 16 && bits != 24 && bits != 32) return S_OK;
    const int a = int(std::min(factor, 256u));
    for (int r = 0; r < h; ++r) {
        for (int col = 0; col < w; ++col) {
            int dx = x + col, dy = y + r;
            if (!Inside(e, dx, dy)) continue;
            int sx = source.left + col, sy = source.top + r;
            uint32_t sp = GetPixel(src, bits, sx, sy);
            if (Keyed(op) && IsKey(sp, bits, key)) continue;
            uint32_t dp = GetPixel(dst, bits, dx, dy);
            // The plane has one byte per source pixel in rows of the surface's width, without
            // padding. Without a plane p is 0, which leaves AlphaPlane's destination unchanged.
            int p = plane ? plane[sy * src.Width() + sx] : 0;
            Rgb s = Split(sp, bits), d = Split(dp, bits);
            Rgb out{Rule(op, s.r, d.r, a, p), Rule(op, s.g, d.g, a, p), Rule(op, s.b, d.b, a, p)};
            PutPixel(dst, bits, dx, dy, Join(out, bits, dp));
        }
    }
    return S_OK;
}

}  // namespace blitref
