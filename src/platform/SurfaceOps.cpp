/*
 * Copies, stretches, mirrors and fills pixels on the CPU, row by row. The copies, stretches and
 * mirrors first check both surfaces, cut the rectangles to the surfaces and the optional clip,
 * then pick a row routine by pixel size: 15 and 16 bits share the two-byte one, 24 bits has its
 * own, and the rest is 32 bits. The row routines do no bounds checks and rely on that clipping. A
 * colour key too large for the format is turned off before the rows run, which makes the operation
 * a plain one. No state is kept between calls.
 */
#include "platform/SurfaceOps.h"

#include "platform/PixelAccess.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// The blit switches send every depth other than 15, 16 and 24 to their four-byte branch, so
// another depth has to be refused here, before a row is touched.
bool Valid(const Surface& s) {
    int b = s.Format().bits;
    return !s.Empty() && (b == 15 || b == 16 || b == 24 || b == 32);
}

RECT Bounds(const Surface& s) { return RECT{0, 0, s.Width(), s.Height()}; }

// Clipping is done on plain ints: it runs once per blit, and tiles are small enough for its
// cost to show.
struct Box {
    int l, t, r, b;
    bool Empty() const { return l >= r || t >= b; }
};

// Boxes that do not meet give an inverted result, such as l = 10 with r = 5, so callers test
// Empty() before using it.
inline Box Cut(const Box& a, const Box& c) {
    return Box{a.l > c.l ? a.l : c.l, a.t > c.t ? a.t : c.t, a.r < c.r ? a.r : c.r, a.b < c.b ? a.b : c.b};
}

// The destination area that may be written: the clip cut to the surface.
inline Box DestBox(const Surface& dst, const RECT* clip) {
    const Box all{0, 0, dst.Width(), dst.Height()};
    return clip ? Cut(Box{clip->left, clip->top, clip->right, clip->bottom}, all) : all;
}

// RECT form of DestBox for the stretches and mirrors; *out is not written when nothing may be
// drawn.
bool DestClip(const Surface& dst, const RECT* clip, RECT* out) {
    const Box c = DestBox(dst, clip);
    if (c.Empty()) return false;
    *out = RECT{c.l, c.t, c.r, c.b};
    return true;
}

// Clips a 1:1 blit: the source against its surface, then the destination against clip;
// x, y and the source rectangle follow. False when nothing is left.
bool ClipBlit(const Surface& src, RECT* s, const Surface& dst, int* x, int* y, const RECT* clip) {
    const Box c = DestBox(dst, clip);
    Box in = Cut(Box{s->left, s->top, s->right, s->bottom}, Box{0, 0, src.Width(), src.Height()});
    if (c.Empty() || in.Empty()) return false;
    // Moves the destination by what was cut from the source's left and top. With s->left = -4 and
    // *x = 10, source column 0 lands at 14, where it would have been without the cut.
    int dx = *x + (in.l - s->left), dy = *y + (in.t - s->top);
    const Box d = Cut(Box{dx, dy, dx + (in.r - in.l), dy + (in.b - in.t)}, c);
    if (d.Empty()) return false;
    // Carries the destination's cut back to the source. If 16 columns would land at 14 to 30 and
    // the clip starts at 20, d.l - dx is 6, so reading starts 6 columns further right and 10
    // columns remain.
    in.l += d.l - dx;
    in.t += d.t - dy;
    in.r = in.l + (d.r - d.l);
    in.b = in.t + (d.b - d.t);
    *s = RECT{in.l, in.t, in.r, in.b};
    *x = d.l;
    *y = d.t;
    return true;
}

// One row of a keyed copy: pixels equal to the key (under keyMask) keep the destination.
template <typename T>
void KeyedRow(const uint8_t* sp, uint8_t* dp, int w, uint32_t key, uint32_t keyMask) {
    int c = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: select the source where it is not the key.
    const __m128i k = sizeof(T) == 2 ? _mm_set1_epi16(int16_t(key)) : _mm_set1_epi32(int32_t(key));
    const __m128i m = _mm_set1_epi32(int32_t(keyMask));
    const int perBlock = 16 / int(sizeof(T));
    // Runs only while a whole block fits, so nothing past w is read or written. A row of 10
    // two-byte pixels makes one block of 8 and leaves 2 for the loop below.
    for (; c + perBlock <= w; c += perBlock) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + c * sizeof(T)));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dp + c * sizeof(T)));
        // A matching lane becomes all ones and selects the old destination pixel; any other lane
        // is zero and selects the source. Two-byte pixels are compared without the mask, since
        // their callers pass 0xFFFF, which changes nothing.
        const __m128i eq = sizeof(T) == 2 ? _mm_cmpeq_epi16(sv, k) : _mm_cmpeq_epi32(_mm_and_si128(sv, m), k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + c * sizeof(T)),
                         _mm_or_si128(_mm_and_si128(eq, dv), _mm_andnot_si128(eq, sv)));
    }
#endif
    // Finishes the row, or does all of it where SSE2 is not available.
    for (; c < w; ++c) {
        const T sv = LoadPixel<T>(sp + c * sizeof(T));
        if ((uint32_t(sv) & keyMask) != key) StorePixel<T>(dp + c * sizeof(T), sv);
    }
}

// A row of a plain copy between two surfaces. Rows of tiles are short, so the copy is
// inlined rather than a library call per row.
inline void CopyRow(uint8_t* dp, const uint8_t* sp, size_t n) {
    // Source and destination must not overlap, as the tail goes through memcpy. A 100 byte row
    // takes one step of 64, two of 16 and a memcpy of 4.
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i + 48));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i + 16), b);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i + 32), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i + 48), d);
    }
    for (; i + 16 <= n; i += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dp + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + i)));
#endif
    if (i < n) std::memcpy(dp + i, sp + i, n - i);
}

template <typename T, bool kKeyed>
void CopyRows(const Surface& src, const RECT& s, Surface& dst, int x, int y, uint32_t key, uint32_t keyMask) {
    const int w = s.right - s.left;
    const int h = s.bottom - s.top;
    // Rows of one surface copied onto itself lower down go bottom-up, so none is read after
    // it was written.
    const bool same = &src == &dst;
    const bool up = same && y > s.top;
    const ptrdiff_t srcStep = up ? -ptrdiff_t(src.Pitch()) : ptrdiff_t(src.Pitch());
    const ptrdiff_t dstStep = up ? -ptrdiff_t(dst.Pitch()) : ptrdiff_t(dst.Pitch());
    const int first = up ? h - 1 : 0;
    // Rows are found by pitch and columns by pixel size, so padded rows work. When going bottom-up
    // both pointers start at row h - 1 and the negative steps lead back to the first row.
    const uint8_t* sp = src.Row(s.top + first) + size_t(s.left) * sizeof(T);
    uint8_t* dp = dst.Row(y + first) + size_t(x) * sizeof(T);
    const size_t bytes = size_t(w) * sizeof(T);
    for (int i = 0; i < h; ++i, sp += srcStep, dp += dstStep) {
        // kKeyed is a template constant, so this test costs nothing per row. Within one surface
        // the source and destination can share a row, which needs memmove; CopyRow is kept for two
        // separate surfaces.
        if (kKeyed) KeyedRow<T>(sp, dp, w, key, keyMask);
        else if (same) std::memmove(dp, sp, bytes);
        else CopyRow(dp, sp, bytes);
    }
}

// Keyed rows are tested pixel by pixel and moved exactly three bytes at a time; a four-byte store
// would spill into the next pixel.
void CopyRows24(const Surface& src, const RECT& s, Surface& dst, int x, int y, bool keyed, uint32_t key) {
    const int w = s.right - s.left;
    const int h = s.bottom - s.top;
    for (int r = 0; r < h; ++r) {
        const uint8_t* sp = src.Row(s.top + r) + size_t(s.left) * 3;
        uint8_t* dp = dst.Row(y + r) + size_t(x) * 3;
        if (!keyed) {
            std::memmove(dp, sp, size_t(w) * 3);
            continue;
        }
        for (int c = 0; c < w; ++c)
            if (LoadPixel24(sp + c * 3) != key) std::memcpy(dp + c * 3, sp + c * 3, 3);
    }
}

// At 32 bits the top byte stays out of the key test, so pixel 0xFF00FF00 matches key 0x00FF00. The
// copy still moves all four bytes.
uint32_t KeyMask(int bits) { return bits == 32 ? 0xFFFFFFu : 0xFFFFFFFFu; }

// Shared core of Copy, CopyKeyed and stretches that turn out to be 1:1. Clipping works on local
// copies of the rectangle and position, so the caller's values stay as they were.
bool Blit(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y, bool keyed,
          uint32_t key, const RECT* clip) {
    if (!Valid(src) || !Valid(dst) || src.Format() != dst.Format()) return false;
    RECT s = srcRect;
    if (!ClipBlit(src, &s, dst, &x, &y, clip)) return false;
    switch (dst.Format().bits) {
    case 15:
    case 16:
        // Without this test the vector path in KeyedRow would cut the key to 16 bits, and 0x1F81F
        // would wrongly match 0xF81F.
        if (keyed && key > 0xFFFF) keyed = false, key = 0;  // such a key never matches
        if (keyed) CopyRows<uint16_t, true>(src, s, dst, x, y, key, 0xFFFF);
        else CopyRows<uint16_t, false>(src, s, dst, x, y, 0, 0);
        break;
    case 24:
        CopyRows24(src, s, dst, x, y, keyed && key <= 0xFFFFFF, key);
        break;
    default:
        // kNoColorKey is above 0xFFFFFF too, so it ends in the plain copy.
        if (keyed && key <= 0xFFFFFF) CopyRows<uint32_t, true>(src, s, dst, x, y, key, KeyMask(32));
        else CopyRows<uint32_t, false>(src, s, dst, x, y, 0, 0);
        break;
    }
    return true;
}

}  // namespace

// *out is written last and only on success, so it may be the same object as a or b.
bool IntersectRect(const RECT& a, const RECT& b, RECT* out) {
    const Box r = Cut(Box{a.left, a.top, a.right, a.bottom}, Box{b.left, b.top, b.right, b.bottom});
    if (r.Empty()) return false;
    *out = RECT{r.l, r.t, r.r, r.b};
    return true;
}

bool Copy(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y, const RECT* clip) {
    return Blit(src, srcRect, dst, x, y, false, 0, clip);
}

bool CopyChangedRows(const Surface& src, Surface& dst, int* first, int* last) {
    if (src.Empty() || src.Width() != dst.Width() || src.Height() != dst.Height() || src.Format() != dst.Format())
        return false;
    // Only pixels are compared, not the padding at a row's end, so the two surfaces may have
    // different pitches.
    const size_t bytes = size_t(src.Width()) * size_t(src.Format().BytesPerPixel());
    int top = -1, bottom = -1;
    for (int y = 0; y < src.Height(); ++y) {
        if (std::memcmp(src.Row(y), dst.Row(y), bytes) == 0) continue;
        std::memcpy(dst.Row(y), src.Row(y), bytes);
        // top keeps the first differing row while bottom moves on to the latest. If only rows 3
        // and 7 differ the band is 3 to 7, although rows 4 to 6 were equal and not copied.
        if (top < 0) top = y;
        bottom = y;
    }
    // *first and *last keep their old values when nothing differed.
    if (top < 0) return false;
    if (first) *first = top;
    if (last) *last = bottom;
    return true;
}

bool CopyKeyed(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y, uint32_t key,
               const RECT* clip) {
    return Blit(src, srcRect, dst, x, y, true, key, clip);
}

uint32_t GetPixel(const Surface& s, int x, int y) {
    // Row() does no bounds check, so the coordinates are tested before it is called. A result of 0
    // can also be a real pixel, so it does not tell the caller that the position was outside.
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return 0;
    const uint8_t* p = s.Row(y);
    switch (s.Format().bits) {
    case 15:
    case 16: return LoadPixel<uint16_t>(p + x * 2);
    case 24: return LoadPixel24(p + x * 3);
    case 32: return LoadPixel<uint32_t>(p + x * 4);
    default: return 0;
    }
}

void PutPixel(Surface& s, int x, int y, uint32_t pixel) {
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return;
    uint8_t* p = s.Row(y);
    switch (s.Format().bits) {
    case 15:
    // Only the low 16 bits of pixel are stored; at 15 bits the unused top bit is written as given.
    case 16: StorePixel<uint16_t>(p + x * 2, uint16_t(pixel)); break;
    case 24: StorePixel24(p + x * 3, pixel); break;
    case 32: StorePixel<uint32_t>(p + x * 4, pixel); break;
    default: break;
    }
}

namespace {

// Nearest-sample rows: one source column per destination column, worked out once.
template <typename T>
void StretchRows(const Surface& src, const RECT& s, Surface& dst, const RECT& d, const RECT& v, bool keyed,
                 uint32_t key, uint32_t keyMask) {
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    const int dw = d.right - d.left, dh = d.bottom - d.top;
    std::vector<int> cols(size_t(v.right - v.left));
    // The offset counts from d.left even when v starts later, so clipping does not shift the
    // samples. Stretching 3 columns to 5 takes source columns 0, 0, 1, 1, 2; with the first two
    // clipped the list is 1, 1, 2. The product is 64-bit because a destination rectangle may be
    // far larger than its surface.
    for (int dx = v.left; dx < v.right; ++dx)
        cols[size_t(dx - v.left)] = s.left + int(int64_t(dx - d.left) * sw / dw);
    for (int dy = v.top; dy < v.bottom; ++dy) {
        // Rounding down keeps the row inside s: the largest offset, (dh - 1) * sh / dh, is below
        // sh.
        const uint8_t* sp = src.Row(s.top + int(int64_t(dy - d.top) * sh / dh));
        uint8_t* dp = dst.Row(dy) + size_t(v.left) * sizeof(T);
        for (size_t i = 0; i < cols.size(); ++i) {
            const T p = LoadPixel<T>(sp + size_t(cols[i]) * sizeof(T));
            if (!keyed || (uint32_t(p) & keyMask) != key) StorePixel<T>(dp + i * sizeof(T), p);
        }
    }
}

// Samples as StretchRows does, but works out the source column for each pixel instead of keeping a
// list.
void StretchRows24(const Surface& src, const RECT& s, Surface& dst, const RECT& d, const RECT& v, bool keyed,
                   uint32_t key) {
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    const int dw = d.right - d.left, dh = d.bottom - d.top;
    for (int dy = v.top; dy < v.bottom; ++dy) {
        const uint8_t* sp = src.Row(s.top + int(int64_t(dy - d.top) * sh / dh));
        uint8_t* dp = dst.Row(dy);
        for (int dx = v.left; dx < v.right; ++dx) {
            const uint8_t* p = sp + size_t(s.left + int(int64_t(dx - d.left) * sw / dw)) * 3;
            if (!keyed || LoadPixel24(p) != key) std::memcpy(dp + dx * 3, p, 3);
        }
    }
}

bool StretchImpl(const Surface& src, const RECT& srcRect, Surface& dst, const RECT& dstRect,
                 uint32_t key, const RECT* clip) {
    if (!Valid(src) || !Valid(dst) || src.Format() != dst.Format()) return false;
    const RECT& s = srcRect;
    const RECT& d = dstRect;
    if (s.right <= s.left || s.bottom <= s.top || d.right <= d.left || d.bottom <= d.top) return false;
    RECT in;
    // The cut must leave the rectangle unchanged. Going on with a smaller one would change the
    // scale, which comes from the size of s.
    if (!IntersectRect(s, Bounds(src), &in) || in.left != s.left || in.top != s.top ||
        in.right != s.right || in.bottom != s.bottom)
        return false;
    RECT c, v;
    // An empty v ends here, so the row routines can count on at least one visible column and row.
    if (!DestClip(dst, clip, &c) || !IntersectRect(d, c, &v)) return false;
    const bool keyed = key != kNoColorKey;
    // With equal sizes nothing is scaled, so the block-wise row copies can be used. The source is
    // known to fit by now, so Blit cuts only the destination.
    if (s.right - s.left == d.right - d.left && s.bottom - s.top == d.bottom - d.top)
        return Blit(src, s, dst, d.left, d.top, keyed, key, clip);
    switch (dst.Format().bits) {
    case 15:
    case 16: StretchRows<uint16_t>(src, s, dst, d, v, keyed && key <= 0xFFFF, key, 0xFFFF); break;
    case 24: StretchRows24(src, s, dst, d, v, keyed && key <= 0xFFFFFF, key); break;
    default: StretchRows<uint32_t>(src, s, dst, d, v, keyed && key <= 0xFFFFFF, key, 0xFFFFFF); break;
    }
    return true;
}

}  // namespace

bool Stretch(const Surface& src, const RECT& srcRect, Surface& dst, const RECT& dstRect, const RECT* clip) {
    return StretchImpl(src, srcRect, dst, dstRect, kNoColorKey, clip);
}

bool StretchKeyed(const Surface& src, const RECT& srcRect, Surface& dst, const RECT& dstRect,
                  uint32_t key, const RECT* clip) {
    return StretchImpl(src, srcRect, dst, dstRect, key, clip);
}

namespace {

// Three bytes without padding, so its size is 3, which is how MirrorRows recognises 24-bit pixels.
struct Pixel24 {
    uint8_t b[3];
};

// n pixels of a row written in reverse order: dp[i] = sp[n - 1 - i].
template <typename T>
void ReversedRow(const uint8_t* sp, uint8_t* dp, int n, bool keyed, uint32_t key, uint32_t keyMask) {
    int i = 0;
#if defined(__SSE2__)
    const int perBlock = 16 / int(sizeof(T));
    const __m128i k = sizeof(T) == 2 ? _mm_set1_epi16(int16_t(key)) : _mm_set1_epi32(int32_t(key));
    const __m128i m = _mm_set1_epi32(int32_t(keyMask));
    // Writes from the left while reading from the right. For 10 two-byte pixels the block loads
    // source pixels 2 to 9, and the loop below then takes 1 and 0.
    for (; i + perBlock <= n; i += perBlock) {
        // The block that ends where this one begins, counted from the row's end.
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sp + size_t(n - i - perBlock) * sizeof(T)));
        if (sizeof(T) == 4) {
            v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
        } else {
            // Two-byte pixels need three steps: 0 1 2 3 4 5 6 7 becomes 3 2 1 0 4 5 6 7, then 3 2
            // 1 0 7 6 5 4, and swapping the halves gives 7 6 5 4 3 2 1 0.
            v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
            v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
            v = _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
        }
        __m128i* out = reinterpret_cast<__m128i*>(dp + size_t(i) * sizeof(T));
        if (keyed) {
            const __m128i d = _mm_loadu_si128(out);
            // The key is tested after the reversal, so each lane of eq lines up with the
            // destination pixel it may have to keep.
            const __m128i eq = sizeof(T) == 2 ? _mm_cmpeq_epi16(v, k) : _mm_cmpeq_epi32(_mm_and_si128(v, m), k);
            v = _mm_or_si128(_mm_and_si128(eq, d), _mm_andnot_si128(eq, v));
        }
        _mm_storeu_si128(out, v);
    }
#endif
    for (; i < n; ++i) {
        const T p = LoadPixel<T>(sp + size_t(n - 1 - i) * sizeof(T));
        if (!keyed || (uint32_t(p) & keyMask) != key) StorePixel<T>(dp + size_t(i) * sizeof(T), p);
    }
}

void ReversedRow24(const uint8_t* sp, uint8_t* dp, int n, bool keyed, uint32_t key) {
    for (int i = 0; i < n; ++i) {
        const uint8_t* p = sp + size_t(n - 1 - i) * 3;
        if (!keyed || LoadPixel24(p) != key) std::memcpy(dp + size_t(i) * 3, p, 3);
    }
}

// The visible part v of the destination, row by row: the source row of each destination row
// and the source columns that land in v (reversed when mirrored left to right).
template <typename T>
void MirrorRows(const Surface& src, const RECT& s, Surface& dst, int x, int y, const RECT& v, Mirror mirror,
                bool keyed, uint32_t key, uint32_t keyMask) {
    const int w = s.right - s.left, h = s.bottom - s.top, n = v.right - v.left;
    // firstCol is the lowest source column needed, also for a left-right mirror, because
    // ReversedRow counts back from the end itself. With s.left = 0, w = 8, x = 10 and v from 12 to
    // 18, firstCol is 7 - 7 = 0 and n is 6, so destination column 12 shows source column 5.
    const bool lr = mirror == Mirror::LeftRight;
    // Columns of the source that reach v: for a left-right mirror, destination column dx takes
    // source column s.left + w - 1 - (dx - x), so v's columns run backwards from there.
    const int firstCol = lr ? s.left + w - 1 - (v.right - 1 - x) : s.left + (v.left - x);
    for (int dy = v.top; dy < v.bottom; ++dy) {
        const int r = dy - y;
        // r counts from y, not from v.top, so rows clipped at the top are skipped in the source as
        // well. With h = 8 and two rows clipped, an up-down mirror starts at source row s.top + 5.
        const uint8_t* sp = src.Row(mirror == Mirror::UpDown ? s.top + h - 1 - r : s.top + r) + size_t(firstCol) * sizeof(T);
        uint8_t* dp = dst.Row(dy) + size_t(v.left) * sizeof(T);
        // Settled at compile time: the branches below are not instantiated for Pixel24, which has
        // no conversion to the integer their key test needs.
        if constexpr (sizeof(T) == 3) {
            if (lr) {
                ReversedRow24(sp, dp, n, keyed, key);
                continue;
            }
            if (keyed) {
                for (int i = 0; i < n; ++i)
                    if (LoadPixel24(sp + size_t(i) * 3) != key) std::memcpy(dp + size_t(i) * 3, sp + size_t(i) * 3, 3);
                continue;
            }
            CopyRow(dp, sp, size_t(n) * 3);
        } else if (lr) {
            ReversedRow<T>(sp, dp, n, keyed, key, keyMask);
        } else if (keyed) {
            KeyedRow<T>(sp, dp, n, key, keyMask);
        } else {
            CopyRow(dp, sp, size_t(n) * sizeof(T));
        }
    }
}

}  // namespace

bool CopyMirrored(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y, Mirror mirror,
                  uint32_t key, const RECT* clip) {
    if (!Valid(src) || !Valid(dst) || src.Format() != dst.Format()) return false;
    RECT s = srcRect;
    RECT in;
    if (!IntersectRect(s, Bounds(src), &in)) return false;
    x += in.left - s.left;
    y += in.top - s.top;
    s = in;
    RECT c;
    if (!DestClip(dst, clip, &c)) return false;
    const int w = s.right - s.left, h = s.bottom - s.top;
    // d is the whole mirrored picture and v its visible part. MirrorRows takes both the position
    // and v: one to find the matching source pixels, the other to bound the writes.
    RECT d{x, y, x + w, y + h};
    RECT v;
    if (!IntersectRect(d, c, &v)) return false;
    // A surface mirrored onto itself reads from a copy, so no pixel is read after it was written.
    if (&src == &dst) {
        // The copy holds only the w by h area already cut to the surface, and x and y are already
        // moved to match, so the second call starts at its corner. It sees two different surfaces
        // and does not come back here.
        Surface copy(w, h, src.Format());
        Copy(src, s, copy, 0, 0, nullptr);
        return CopyMirrored(copy, RECT{0, 0, w, h}, dst, x, y, mirror, key, clip);
    }
    const int bits = src.Format().bits;
    const bool keyed = key != kNoColorKey;
    switch (bits) {
    case 15:
    // ReversedRow and KeyedRow would cut a wider key to 16 bits in their vector paths, so such a
    // key is switched off first.
    case 16: MirrorRows<uint16_t>(src, s, dst, x, y, v, mirror, keyed && key <= 0xFFFF, key, 0xFFFF); break;
    case 24: MirrorRows<Pixel24>(src, s, dst, x, y, v, mirror, keyed && key <= 0xFFFFFF, key, 0xFFFFFF); break;
    default: MirrorRows<uint32_t>(src, s, dst, x, y, v, mirror, keyed && key <= 0xFFFFFF, key, 0xFFFFFF); break;
    }
    return true;
}

bool Fill(Surface& dst, const RECT* rect, uint32_t pixel) {
    if (!Valid(dst)) return false;
    RECT r = Bounds(dst);
    // A null rect leaves r as the whole surface. A rectangle that misses the surface fails before
    // anything is written.
    if (rect && !IntersectRect(*rect, Bounds(dst), &r)) return false;
    const int w = r.right - r.left;
    for (int y = r.top; y < r.bottom; ++y) {
        uint8_t* p = dst.Row(y);
        switch (dst.Format().bits) {
        case 15:
        case 16:
            for (int x = r.left; x < r.left + w; ++x) StorePixel<uint16_t>(p + x * 2, uint16_t(pixel));
            break;
        case 24:
            for (int x = r.left; x < r.right; ++x) StorePixel24(p + x * 3, pixel);
            break;
        default:
            for (int x = r.left; x < r.left + w; ++x) StorePixel<uint32_t>(p + x * 4, pixel);
            break;
        }
    }
    return true;
}

uint32_t MatchColor(COLORREF colour, const PixelFormat& format) {
    auto part = [](uint32_t value, uint32_t mask) -> uint32_t {
        // A zero mask would keep the search for its lowest set bit from ending.
        if (!mask) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        int width = 0;
        while (shift + width < 32 && ((mask >> (shift + width)) & 1)) ++width;
        uint64_t v = uint64_t(value) << shift;
        // Fits the 8-bit value to the channel's width; the mask then drops the bits below the
        // channel. For 200 and mask 0xF800, shift is 11 and width 5, so 200 << 11 >> 3 gives
        // 0xC800, which is 25 in the top five bits. The 64-bit v keeps high bits from being lost
        // when shift is large.
        v = width <= 8 ? v >> (8 - width) : v << (width - 8);
        return uint32_t(v) & mask;
    };
    // A COLORREF has red in its low byte, while the formats in Surface.h have it in the highest
    // channel, so the three are taken apart and placed by mask.
    uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return part(r, format.rMask) | part(g, format.gMask) | part(b, format.bMask);
}

}  // namespace platform
