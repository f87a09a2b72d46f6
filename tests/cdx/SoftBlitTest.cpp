/*
 * Holds the software blitter to a slow per-pixel model over thousands of random draws, then pins
 * single results worked out by hand. In the random test both sides start from the same
 * destination: the model draws into a copy, the blitter into the original, and return codes and
 * whole buffers are compared. The fixed seed makes a failure repeatable, but an added or moved
 * random draw changes every case after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "cdx/CDXSoftBlit.h"
#include "support/BlitReference.h"

using cdx::SoftOp;
using platform::PixelFormat;
using platform::Surface;

namespace {

// 15 and 16 bits take the same two bytes per pixel, so only the format tells them apart; 32 falls
// to the default.
PixelFormat FormatFor(int bits) {
    switch (bits) {
    case 15: return PixelFormat::RGB555();
    case 16: return PixelFormat::RGB565();
    case 24: return PixelFormat::RGB888();
    default: return PixelFormat::XRGB8888();
    }
}

// The random test walks this list, so an operation left out of it gets no comparison with the
// model.
const SoftOp kAllOps[] = {SoftOp::Alpha,      SoftOp::KeyAlpha,      SoftOp::Half,
                          SoftOp::KeyHalf,    SoftOp::Shadow,        SoftOp::KeyShadow,
                          SoftOp::HalfShadow, SoftOp::KeyHalfShadow, SoftOp::AlphaPlane};

// Adds 0 to 6 bytes of padding to each row, so that at 16 bits a row may start at an odd address.
// The padding is filled with random bytes too, so a write past the row's end shows up in the
// buffer comparison.
Surface RandomSurface(std::mt19937& rng, int bits, int w, int h) {
    int bpp = cdx::LayoutBytes(bits);
    int pitch = w * bpp + int(rng() % 7);  // padded, often odd
    Surface s(w, h, FormatFor(bits), pitch);
    for (size_t i = 0; i < s.SizeInBytes(); ++i) s.Pixels()[i] = uint8_t(rng());
    return s;
}

// With slack 0 the top-left corner lies inside the surface, though the far edges may pass it. With
// slack 6 the left edge runs from -3 to w + 2. Width or height can come out as 0.
RECT RandomRect(std::mt19937& rng, int w, int h, int slack) {
    int l = int(rng() % (w + slack)) - slack / 2, t = int(rng() % (h + slack)) - slack / 2;
    int rw = int(rng() % (w + slack)), rh = int(rng() % (h + slack));
    return RECT{l, t, l + rw, t + rh};
}

// A clip rectangle as a surface keeps it: inside the surface, possibly empty.
RECT RandomClip(std::mt19937& rng, int w, int h) {
    // The left edge is at most w - 1, so trimming the right edge to w can never turn the rectangle
    // inside out.
    RECT r = RandomRect(rng, w, h, 0);
    r.right = std::min(r.right, LONG(w));
    r.bottom = std::min(r.bottom, LONG(h));
    return r;
}

}  // namespace

// Every loop at every layout against the per-pixel model: random sizes, odd positions and
// widths, padded pitches, clip rectangles, key densities from none to all. Whole buffers
// (padding included) must agree.
TEST(CdxSoftBlit, MatchesPerPixelModel) {
    std::mt19937 rng(20261218);
    const double densities[] = {0.0, 0.1, 0.5, 0.95, 1.0};
    int cases = 0;
    for (int bits : {15, 16, 24, 32}) {
        for (SoftOp op : kAllOps) {
            for (double density : densities) {
                for (int round = 0; round < 12; ++round, ++cases) {
                    int sw = 1 + int(rng() % 41), sh = 1 + int(rng() % 13);
                    int dw = 1 + int(rng() % 57), dh = 1 + int(rng() % 15);
                    Surface src = RandomSurface(rng, bits, sw, sh);
                    Surface dst = RandomSurface(rng, bits, dw, dh);
                    // Taking the key from a real source pixel means keyed operations can meet a
                    // match even at density 0.
                    uint32_t key = blitref::GetPixel(src, bits, int(rng() % sw), int(rng() % sh));
                    if (bits == 15 || bits == 16) key &= 0xFFFF; else key &= 0xFFFFFF;
                    if (round == 11) key = 0xFFFFFFFFu;                       // no key
                    if (round == 10 && bits == 32) key |= 0x01000000u;        // never matches
                    // Overwrites about the chosen share of source pixels with the key colour. The
                    // draw lies in [0, 1), so density 0 changes none and 1 changes all. At 32 bits
                    // the old fourth byte is kept, which checks that the key test ignores it.
                    for (int y = 0; y < sh; ++y)
                        for (int x = 0; x < sw; ++x)
                            if (std::uniform_real_distribution<>(0, 1)(rng) < density)
                                blitref::PutPixel(src, bits, x, y,
                                                  (blitref::GetPixel(src, bits, x, y) & ~0xFFFFFFu & (bits == 32 ? ~0u : 0u)) |
                                                      (key & 0xFFFFFFu));
                    // One alpha byte per source pixel, in rows of sw without padding. About a
                    // quarter are forced to exactly 0 or 255, values that plain random bytes would
                    // seldom hit.
                    std::vector<uint8_t> plane(size_t(sw) * sh);
                    for (auto& p : plane) p = uint8_t(rng() % 4 == 0 ? (rng() & 1) * 255 : rng());
                    // The rounds switch clips on at different intervals, so they occur alone and
                    // together; the other rounds use whole surfaces.
                    RECT srcClip = round % 3 == 0 ? RandomClip(rng, sw, sh) : cdx::WholeRect(src);
                    RECT dstClip = round % 4 == 1 ? RandomClip(rng, dw, dh) : cdx::WholeRect(dst);
                    RECT source = round % 5 == 2 ? RandomRect(rng, sw, sh, 6) : RandomRect(rng, sw, sh, 0);
                    // Odd rounds use the whole source, but the random rectangle is still drawn
                    // first and uses up its random numbers.
                    if (round % 2) source = cdx::WholeRect(src);
                    // x runs from -12 to dw + 11 and y from -5 to dh + 4, so draws hang over each
                    // edge or miss the destination entirely.
                    int x = int(rng() % (dw + 24)) - 12, y = int(rng() % (dh + 10)) - 5;
                    // Covers both ends of the 0 to 256 scale, their neighbours, and 300 as a value
                    // beyond it.
                    const unsigned factors[] = {0, 1, 128, 255, 256, 300, unsigned(rng() % 257)};
                    unsigned factor = factors[rng() % 7];

                    // The copy must be taken before either side draws, or the model would start
                    // from pixels already blended.
                    Surface expect = dst;
                    HRESULT want = blitref::SoftBlit(op, src, srcClip, expect, dstClip, bits, x, y, source,
                                                     key, factor, plane.data());
                    cdx::SoftBlitArgs args;
                    args.op = op;
                    args.bits = bits;
                    args.key = key;
                    args.factor = factor;
                    args.plane = plane.data();
                    HRESULT got = cdx::SoftBlitSurfaces(src, srcClip, dst, dstClip, x, y, source, args);
                    SCOPED_TRACE(::testing::Message() << "bits " << bits << " op " << int(op) << " density "
                                                      << density << " round " << round << " x " << x << " y " << y);
                    // Stops at the first mismatch, and the trace above names the case that caused
                    // it.
                    ASSERT_EQ(want, got);
                    ASSERT_EQ(0, std::memcmp(expect.Pixels(), dst.Pixels(), dst.SizeInBytes()));
                }
            }
        }
    }
    // 4 layouts x 9 operations x 5 densities x 12 rounds make 2160, so this fails if the loops are
    // cut down noticeably.
    EXPECT_GT(cases, 2000);
}

namespace {

// Draws the whole source at x, y with both clips wide open, leaving the operation's arithmetic as
// the only thing under test.
HRESULT Blit(SoftOp op, const Surface& src, Surface& dst, int bits, int x, int y, uint32_t key,
            unsigned factor, const uint8_t* plane = nullptr) {
    cdx::SoftBlitArgs a;
    a.op = op;
    a.bits = bits;
    a.key = key;
    a.factor = factor;
    a.plane = plane;
    return cdx::SoftBlitSurfaces(src, cdx::WholeRect(src), dst, cdx::WholeRect(dst), x, y, cdx::WholeRect(src), a);
}

}  // namespace

// Each block checks one rule with numbers small enough to work out by hand.
TEST(CdxSoftBlit, WorkedExamples) {
    {  // alpha 128 on 5-6-5: red 31 over red 0 gives 15
        Surface src(1, 1, PixelFormat::RGB565()), dst(1, 1, PixelFormat::RGB565());
        blitref::PutPixel(src, 16, 0, 0, 31u << 11);
        // The factor weighs the destination: (31 x (256 - 128) + 0 x 128) / 256 is 15.5, cut to
        // 15.
        EXPECT_EQ(S_OK, Blit(SoftOp::Alpha, src, dst, 16, 0, 0, 0xFFFFFFFFu, 128));
        EXPECT_EQ(15u << 11, blitref::GetPixel(dst, 16, 0, 0));
    }
    {  // shadow depth 128 at 24 bits: 201 becomes 100
        Surface src(1, 1, PixelFormat::RGB888()), dst(1, 1, PixelFormat::RGB888());
        std::memset(dst.Pixels(), 201, 3);
        // 201 x 128 / 256 is 100.5, which is cut to 100 instead of rounded up.
        Blit(SoftOp::Shadow, src, dst, 24, 0, 0, 0xFFFFFFFFu, 128);
        EXPECT_EQ(100, dst.Pixels()[0]);
        EXPECT_EQ(100, dst.Pixels()[2]);
    }
    {  // 32 bits: the fourth byte takes no part in the key test, a key with high bits never matches
        Surface src(1, 1, PixelFormat::XRGB8888()), dst(1, 1, PixelFormat::XRGB8888());
        // In memory order these bytes read as 0x8000FF00, whose low 24 bits equal the key
        // 0x0000FF00.
        const uint8_t px[4] = {0x00, 0xFF, 0x00, 0x80};
        std::memcpy(src.Pixels(), px, 4);
        Blit(SoftOp::KeyHalfShadow, src, dst, 32, 0, 0, 0x0000FF00u, 0);
        std::memset(dst.Pixels(), 0x40, 4);
        // The source pixel matches the key and is skipped, so the destination stays at 0x40.
        Blit(SoftOp::KeyHalfShadow, src, dst, 32, 0, 0, 0x0000FF00u, 0);
        EXPECT_EQ(0x40, dst.Pixels()[0]);
        // This key equals the full 32-bit pixel, yet the test sees only the pixel's low 24 bits
        // and finds no match. The shadow is therefore drawn and 0x40 is halved to 0x20.
        Blit(SoftOp::KeyHalfShadow, src, dst, 32, 0, 0, 0x8000FF00u, 0);
        EXPECT_EQ(0x20, dst.Pixels()[0]);
        EXPECT_EQ(0x40, dst.Pixels()[3]);  // fourth byte left alone
    }
    {  // alpha 0 draws the source, 256 (and above) leaves the destination; bit 15 cleared at 15 bits
        Surface src(3, 1, PixelFormat::RGB555()), dst(3, 1, PixelFormat::RGB555());
        for (int i = 0; i < 3; ++i) blitref::PutPixel(src, 15, i, 0, 0x1234);
        for (int i = 0; i < 3; ++i) blitref::PutPixel(dst, 15, i, 0, 0x8000 | 0x0421);
        // A factor of 300 acts like 256. The pixel is still written back, which is why 0x8421
        // comes out as 0x0421.
        Blit(SoftOp::Alpha, src, dst, 15, 0, 0, 0xFFFFFFFFu, 300);
        EXPECT_EQ(0x0421u, blitref::GetPixel(dst, 15, 0, 0));
        Blit(SoftOp::Alpha, src, dst, 15, 0, 0, 0xFFFFFFFFu, 0);
        EXPECT_EQ(0x1234u, blitref::GetPixel(dst, 15, 2, 0));
    }
}

TEST(CdxSoftBlit, ClippingAndUnhandledLayouts) {
    Surface src(8, 8, PixelFormat::RGB565()), dst(16, 16, PixelFormat::RGB565());
    Surface before = dst;
    // E_FAIL reports that clipping left nothing to draw; the calls below that draw nothing because
    // of their layout return S_OK instead.
    EXPECT_EQ(E_FAIL, Blit(SoftOp::Half, src, dst, 16, 16, 0, 0xFFFFFFFFu, 0));    // wholly right of dest
    EXPECT_EQ(E_FAIL, Blit(SoftOp::Half, src, dst, 16, -8, -8, 0xFFFFFFFFu, 0));   // wholly above-left
    cdx::SoftBlitArgs a;
    a.bits = 16;
    // Source rectangles of zero width and then zero height; only their lack of effect on the
    // pixels is checked, further down.
    cdx::SoftBlitSurfaces(src, cdx::WholeRect(src), dst, cdx::WholeRect(dst), 3, 0, RECT{2, 2, 2, 6}, a);
    cdx::SoftBlitSurfaces(src, cdx::WholeRect(src), dst, cdx::WholeRect(dst), 3, 0, RECT{2, 2, 6, 2}, a);
    a.bits = 8;
    EXPECT_EQ(S_OK, cdx::SoftBlitSurfaces(src, cdx::WholeRect(src), dst, cdx::WholeRect(dst), 0, 0,
                                          cdx::WholeRect(src), a));               // 8 bits: nothing
    // The buffers hold two bytes per pixel, so treating them as four would run past the end of
    // each row.
    a.bits = 32;  // buffers that do not hold the layout are not read as it
    EXPECT_EQ(S_OK, cdx::SoftBlitSurfaces(src, cdx::WholeRect(src), dst, cdx::WholeRect(dst), 0, 0,
                                          cdx::WholeRect(src), a));
    // One comparison covers all the calls above, since none of them may touch the destination.
    EXPECT_EQ(0, std::memcmp(before.Pixels(), dst.Pixels(), dst.SizeInBytes()));

    // width 1 changes exactly one pixel per row at 15 and 16 bits
    for (int bits : {15, 16}) {
        Surface s(5, 3, FormatFor(bits)), d(5, 3, FormatFor(bits));
        std::memset(s.Pixels(), 0xFF, s.SizeInBytes());
        cdx::SoftBlitArgs h;
        h.op = SoftOp::Half;
        h.bits = bits;
        // The source rectangle is column 1 alone, drawn at x = 3. Half of all-ones over zero is
        // non-zero, so a changed pixel is easy to tell, and a loop that handled pixels in pairs
        // would also mark column 4 or 2.
        cdx::SoftBlitSurfaces(s, cdx::WholeRect(s), d, cdx::WholeRect(d), 3, 0, RECT{1, 0, 2, 3}, h);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(x == 3, blitref::GetPixel(d, bits, x, y) != 0) << x << "," << y;
    }
}

// The plane runs opposite to the single factor: there 0 draws the source, while a plane byte of 0
// keeps the destination.
TEST(CdxSoftBlit, PlaneOfZeroLeavesDestination) {
    Surface src(9, 2, PixelFormat::XRGB8888()), dst(9, 2, PixelFormat::XRGB8888());
    std::memset(src.Pixels(), 0xAB, src.SizeInBytes());
    std::memset(dst.Pixels(), 0x11, dst.SizeInBytes());
    // One byte for each of the 9 x 2 source pixels.
    std::vector<uint8_t> plane(18, 0);
    Surface before = dst;
    Blit(SoftOp::AlphaPlane, src, dst, 32, 0, 0, 0xFFFFFFFFu, 0, plane.data());
    EXPECT_EQ(0, std::memcmp(before.Pixels(), dst.Pixels(), dst.SizeInBytes()));
}
