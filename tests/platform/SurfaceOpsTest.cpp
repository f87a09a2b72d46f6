/*
 * Checks the pixel operations against expectations worked out one pixel at a time. Most tests run
 * at all four pixel formats on surfaces whose rows end in padding filled with a marker byte, so a
 * write past the row's end shows up. The main test takes a table of cases: each runs one operation
 * and states, for each destination pixel, which source pixel it must show or that it stays
 * background. Separate tests cover overlapping mirrors, colour keys, filling, colour conversion,
 * long keyed rows and the copy of changed rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SurfaceOps.h"

using namespace platform;

namespace {

const PixelFormat kFormats[] = {PixelFormat::RGB555(), PixelFormat::RGB565(), PixelFormat::RGB888(),
                                PixelFormat::XRGB8888()};

// The bits that carry colour. At 32 bits the fourth byte is left out, so comparisons through this
// mask ignore it.
uint32_t Mask(const PixelFormat& f) { return f.bits == 15 ? 0x7FFF : f.bits == 16 ? 0xFFFF : 0xFFFFFF; }

// A padded-pitch surface whose bytes (padding included) start as 0xAB.
Surface Padded(int w, int h, const PixelFormat& f, int extra) {
    // The extra bytes are a minimum, since Surface rounds the pitch up to four: 4 pixels at 16
    // bits with 6 extra ask for 14 and get 16.
    Surface s(w, h, f, w * f.BytesPerPixel() + extra);
    std::memset(s.Pixels(), 0xAB, s.SizeInBytes());
    return s;
}

// Looks from the end of the last pixel to the end of the pitch in each row, and so relies on
// Padded having set those bytes.
bool PaddingIntact(const Surface& s) {
    const int row = s.Width() * s.Format().BytesPerPixel();
    for (int y = 0; y < s.Height(); ++y)
        for (int b = row; b < s.Pitch(); ++b)
            if (s.Row(y)[b] != 0xAB) return false;
    return true;
}

// Source pixels all distinct and never the key.
uint32_t SrcValue(int x, int y, const PixelFormat& f) { return ((x * 37 + y * 1009 + 5) * 7919u) & Mask(f) & ~0x10u; }

using Where = std::function<std::optional<POINT>(int dx, int dy)>;  // dest -> source, or untouched

// One operation and its expected effect. The op gets source, destination and key, and result is
// what it must return. In "keyed copy", destination (1,1) maps to source (0,0), which holds the
// key as (0 + 0) % 3 is 0, so it stays background; (2,1) shows source (1,0).
struct Case {
    const char* name;
    std::function<bool(const Surface&, Surface&, uint32_t key)> op;
    bool result;
    Where where;
    bool keyedSource = false;  // source carries key pixels where (x + y) % 3 == 0
};

std::optional<POINT> Pt(int x, int y) { return POINT{x, y}; }
std::optional<POINT> None() { return std::nullopt; }
// Half-open like RECT: lo belongs to the range, hi does not.
bool In(int v, int lo, int hi) { return v >= lo && v < hi; }

// Clipping must not shift or rescale the picture. Copied to (-1,-2), destination (0,0) shows
// source (1,2). Stretched from 4 to 8 columns starting at -4, destination 0 shows source column (0
// + 4) / 2 = 2. Mirrored to -1, column 0 is the second of the mirrored picture and shows source
// column 2. A partly visible result returns true and an empty one false. A stretch whose source
// rectangle leaves the surface is refused outright, not clipped.
const Case kCases[] = {
    {"copy", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{0, 0, 4, 4}, d, 2, 3); }, true,
     [](int x, int y) { return In(x, 2, 6) && In(y, 3, 7) ? Pt(x - 2, y - 3) : None(); }},
    {"copy clipped top left", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{0, 0, 4, 4}, d, -1, -2); }, true,
     [](int x, int y) { return In(x, 0, 3) && In(y, 0, 2) ? Pt(x + 1, y + 2) : None(); }},
    {"copy clipped bottom right", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{1, 1, 4, 4}, d, 6, 7); }, true,
     [](int x, int y) { return In(x, 6, 8) && In(y, 7, 8) ? Pt(x - 5, y - 6) : None(); }},
    {"copy to clip rect", [](auto& s, auto& d, uint32_t) { RECT c{3, 3, 5, 5}; return Copy(s, RECT{0, 0, 4, 4}, d, 2, 2, &c); }, true,
     [](int x, int y) { return In(x, 3, 5) && In(y, 3, 5) ? Pt(x - 2, y - 2) : None(); }},
    {"copy outside", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{0, 0, 4, 4}, d, 8, 0); }, false,
     [](int, int) { return None(); }},
    {"copy empty rect", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{2, 2, 2, 4}, d, 0, 0); }, false,
     [](int, int) { return None(); }},
    {"copy width one", [](auto& s, auto& d, uint32_t) { return Copy(s, RECT{3, 0, 4, 4}, d, 5, 0); }, true,
     [](int x, int y) { return x == 5 && In(y, 0, 4) ? Pt(3, y) : None(); }},
    {"keyed copy", [](auto& s, auto& d, uint32_t k) { return CopyKeyed(s, RECT{0, 0, 4, 4}, d, 1, 1, k); }, true,
     [](int x, int y) { return In(x, 1, 5) && In(y, 1, 5) && (x + y - 2) % 3 ? Pt(x - 1, y - 1) : None(); }, true},
    {"no key copies all", [](auto& s, auto& d, uint32_t) { return CopyKeyed(s, RECT{0, 0, 4, 4}, d, 0, 0, kNoColorKey); }, true,
     [](int x, int y) { return In(x, 0, 4) && In(y, 0, 4) ? Pt(x, y) : None(); }, true},
    {"stretch double", [](auto& s, auto& d, uint32_t) { return Stretch(s, RECT{0, 0, 4, 4}, d, RECT{0, 0, 8, 8}); }, true,
     [](int x, int y) { return Pt(x / 2, y / 2); }},
    {"stretch half", [](auto& s, auto& d, uint32_t) { return Stretch(s, RECT{0, 0, 4, 4}, d, RECT{1, 1, 3, 3}); }, true,
     [](int x, int y) { return In(x, 1, 3) && In(y, 1, 3) ? Pt((x - 1) * 2, (y - 1) * 2) : None(); }},
    {"stretch clipped", [](auto& s, auto& d, uint32_t) { return Stretch(s, RECT{0, 0, 4, 4}, d, RECT{-4, 0, 4, 8}); }, true,
     [](int x, int y) { return In(x, 0, 4) ? Pt((x + 4) / 2, y / 2) : None(); }},
    {"stretch keyed", [](auto& s, auto& d, uint32_t k) { return StretchKeyed(s, RECT{0, 0, 4, 4}, d, RECT{0, 0, 8, 8}, k); }, true,
     [](int x, int y) { return (x / 2 + y / 2) % 3 ? Pt(x / 2, y / 2) : None(); }, true},
    {"stretch source outside", [](auto& s, auto& d, uint32_t) { return Stretch(s, RECT{2, 2, 6, 6}, d, RECT{0, 0, 8, 8}); }, false,
     [](int, int) { return None(); }},
    {"stretch dest outside", [](auto& s, auto& d, uint32_t) { return Stretch(s, RECT{0, 0, 4, 4}, d, RECT{8, 0, 12, 4}); }, false,
     [](int, int) { return None(); }},
    {"mirror left right", [](auto& s, auto& d, uint32_t) { return CopyMirrored(s, RECT{0, 0, 4, 4}, d, 2, 2, Mirror::LeftRight); }, true,
     [](int x, int y) { return In(x, 2, 6) && In(y, 2, 6) ? Pt(5 - x, y - 2) : None(); }},
    {"mirror left right clipped", [](auto& s, auto& d, uint32_t) { return CopyMirrored(s, RECT{0, 0, 4, 4}, d, -1, 0, Mirror::LeftRight); }, true,
     [](int x, int y) { return In(x, 0, 3) && In(y, 0, 4) ? Pt(2 - x, y) : None(); }},
    {"mirror up down keyed", [](auto& s, auto& d, uint32_t k) { return CopyMirrored(s, RECT{0, 0, 4, 4}, d, 0, 6, Mirror::UpDown, k); }, true,
     [](int x, int y) { int sy = 3 - (y - 6); return In(x, 0, 4) && In(y, 6, 8) && (x + sy) % 3 ? Pt(x, sy) : None(); }, true},
};

}  // namespace

TEST(SurfaceOps, TableAtEveryDepthWithPaddedPitches) {
    for (const auto& f : kFormats) {
        // Pure green, converted to each format so that it can be compared with raw pixels.
        const uint32_t key = MatchColor(0x00FF00, f);
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(f.bits));
            Surface src = Padded(4, 4, f, 6);
            Surface dst = Padded(8, 8, f, 10);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    PutPixel(src, x, y, c.keyedSource && (x + y) % 3 == 0 ? key : SrcValue(x, y, f));
            // 0x1234 fits in 15 bits, so the background is the same number at every depth.
            const uint32_t bg = 0x1234 & Mask(f);
            Fill(dst, nullptr, bg);
            // A refused operation also goes through the pixel loop below, which proves that it
            // drew nothing.
            EXPECT_EQ(c.op(src, dst, key), c.result);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    auto from = c.where(x, y);
                    uint32_t want = from ? GetPixel(src, from->x, from->y) : bg;
                    // Only the destination is masked: the source was written with colour bits
                    // alone, while the fourth byte at 32 bits is not part of this check.
                    ASSERT_EQ(GetPixel(dst, x, y) & Mask(f), want) << "at " << x << "," << y;
                }
            EXPECT_TRUE(PaddingIntact(dst));
        }
    }
}

TEST(SurfaceOps, AMirrorOntoItsOwnSurfaceReadsTheOriginal) {
    // Overlapping source and destination: every pixel comes from the picture as it was before.
    for (const auto& f : kFormats)
        for (Mirror m : {Mirror::LeftRight, Mirror::UpDown}) {
            SCOPED_TRACE(f.bits);
            Surface s = Padded(24, 20, f, 4);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 24; ++x) PutPixel(s, x, y, SrcValue(x % 4, y % 4, f) ^ uint32_t(x * 7 + y));
            // The reference for the comparison, as the call below overwrites part of its own
            // source.
            const Surface before = s;
            // The 20 x 16 picture moves by (3,2) and still fits in 24 x 20, so nothing is clipped.
            // Going up-down, row 2 is written from row 15, while row 15 needs the old row 2. Going
            // left-right, row 4 needs the old row 2, which has been overwritten by then if rows
            // are done from the top.
            EXPECT_TRUE(CopyMirrored(s, RECT{0, 0, 20, 16}, s, 3, 2, m));
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 20; ++x) {
                    const int sx = m == Mirror::LeftRight ? 19 - x : x, sy = m == Mirror::UpDown ? 15 - y : y;
                    ASSERT_EQ(GetPixel(s, 3 + x, 2 + y), GetPixel(before, sx, sy)) << x << "," << y;
                }
        }
}

TEST(SurfaceOps, KeyMatchesOnlyTheColourBits) {
    // At 32 bits the fourth byte does not count, and a key with bits above 23 never matches.
    Surface src(1, 1, PixelFormat::XRGB8888()), dst(1, 1, PixelFormat::XRGB8888());
    PutPixel(src, 0, 0, 0x8000FF00);
    // Still true although the only pixel is skipped: the result tells that the rectangles met, not
    // that something was drawn.
    EXPECT_TRUE(CopyKeyed(src, RECT{0, 0, 1, 1}, dst, 0, 0, 0x0000FF00));
    EXPECT_EQ(GetPixel(dst, 0, 0), 0u);
    // The key equals the whole stored value, yet the pixel is copied, fourth byte included.
    EXPECT_TRUE(CopyKeyed(src, RECT{0, 0, 1, 1}, dst, 0, 0, 0x8000FF00));
    EXPECT_EQ(GetPixel(dst, 0, 0), 0x8000FF00u);
}

TEST(SurfaceOps, FillClipsAndRefusesOutside) {
    for (const auto& f : kFormats) {
        Surface s = Padded(5, 4, f, 3);
        EXPECT_TRUE(Fill(s, nullptr, 0));
        // Reaches past the right and bottom edges; columns 3 and 4 of rows 2 and 3 are what is
        // left.
        RECT part{3, 2, 9, 9};
        EXPECT_TRUE(Fill(s, &part, 0x1F));
        // Compared without a mask, so at 32 bits Fill has to overwrite the fourth byte too, which
        // Padded set to 0xAB.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(s, x, y), x >= 3 && y >= 2 ? 0x1Fu : 0u);
        // Starts at column 5, the first one beyond a width of 5, so nothing is left to fill.
        RECT outside{5, 0, 7, 4};
        EXPECT_FALSE(Fill(s, &outside, 0x1F));
        EXPECT_TRUE(PaddingIntact(s));
    }
}

// Both formats take two bytes a pixel, so a plain byte copy would go through and show wrong
// colours. The operations do not convert; they return false.
TEST(SurfaceOps, DifferentFormatsAreRefused) {
    Surface a(2, 2, PixelFormat::RGB565()), b(2, 2, PixelFormat::RGB555());
    EXPECT_FALSE(Copy(a, RECT{0, 0, 2, 2}, b, 0, 0));
    EXPECT_FALSE(Stretch(a, RECT{0, 0, 2, 2}, b, RECT{0, 0, 2, 2}));
}

// A COLORREF has red in its lowest byte, the pixel formats have it on top. 0x804020 is blue 0x80,
// green 0x40, red 0x20; at 565 these shrink to 16, 16 and 4, giving 0x2210. Low bits are cut off,
// not rounded.
TEST(SurfaceOps, MatchColorKeepsTheTopBits) {
    struct C { COLORREF c; PixelFormat f; uint32_t want; };
    const C cases[] = {
        {0x00FF00, PixelFormat::RGB565(), 0x07E0}, {0x00FF00, PixelFormat::RGB555(), 0x03E0},
        {0x0000FF, PixelFormat::RGB565(), 0xF800}, {0x0000FF, PixelFormat::XRGB8888(), 0xFF0000},
        {0x804020, PixelFormat::RGB565(), (0x20 >> 3) << 11 | (0x40 >> 2) << 5 | 0x80 >> 3},
        {0x804020, PixelFormat::RGB888(), 0x204080}, {0xFFFFFF, PixelFormat::RGB555(), 0x7FFF},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchColor(c.c, c.f), c.want) << std::hex << c.c << " " << c.f.bits;
}

TEST(SurfaceOps, KeyedCopyOfLongRows) {
    // Rows long enough for the blocked loop, with a tail that is not a whole block.
    for (const auto& f : kFormats) {
        const uint32_t key = MatchColor(0x00FF00, f);
        Surface src = Padded(37, 3, f, 2), dst = Padded(40, 3, f, 6);
        // The key comes back every seven pixels and shifts from row to row, so it falls on
        // changing places within a block.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 37; ++x) PutPixel(src, x, y, (x * 5 + y) % 7 == 0 ? key : SrcValue(x, y, f));
        Fill(dst, nullptr, 0x0421);
        ASSERT_TRUE(CopyKeyed(src, RECT{0, 0, 37, 3}, dst, 1, 0, key));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 40; ++x) {
                // The copy starts at column 1: destination 1 to 37 shows source 0 to 36, and
                // columns 0, 38 and 39 stay background. In row 0, destination 1 is source 0, a key
                // pixel, and is skipped.
                const bool from = x >= 1 && x < 38 && (((x - 1) * 5 + y) % 7 != 0);
                ASSERT_EQ(GetPixel(dst, x, y) & Mask(f), from ? SrcValue(x - 1, y, f) : 0x0421u) << f.bits << " at " << x << "," << y;
            }
        EXPECT_TRUE(PaddingIntact(dst));
    }
}

// The reported band runs from the first differing row to the last and includes equal rows in
// between: changes in rows 2, 4 and 5 give 2 to 5.
TEST(SurfaceOps, CopyChangedRowsCopiesTheDifferingBandOnly) {
    struct Row {
        const char* name;
        std::vector<int> touched;  // rows of the source changed before the call
        bool changed;
        int first, last;
    } cases[] = {
        {"nothing", {}, false, -1, -1},
        {"one row", {3}, true, 3, 3},
        {"top and bottom", {0, 7}, true, 0, 7},
        {"a middle band", {2, 4, 5}, true, 2, 5},
    };
    for (const PixelFormat& f : kFormats) {
        for (const Row& c : cases) {
            Surface src = Padded(5, 8, f, 3), dst = Padded(5, 8, f, 5);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 5; ++x) PutPixel(src, x, y, SrcValue(x, y, f)), PutPixel(dst, x, y, SrcValue(x, y, f));
            // Changes only the last pixel of the row, so a comparison that stops short of the full
            // width would miss it.
            for (int y : c.touched) PutPixel(src, 4, y, SrcValue(0, 0, f) ^ 1);
            // With no difference both are expected to be -1 after the call, the value they start
            // with.
            int first = -1, last = -1;
            EXPECT_EQ(CopyChangedRows(src, dst, &first, &last), c.changed) << c.name << " " << f.bits;
            EXPECT_EQ(first, c.first) << c.name;
            EXPECT_EQ(last, c.last) << c.name;
            // The surfaces were equal before the change, so copying the band has to make them
            // equal again in every row.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 5; ++x) ASSERT_EQ(GetPixel(dst, x, y), GetPixel(src, x, y)) << c.name << " " << x << "," << y;
            EXPECT_TRUE(PaddingIntact(dst)) << c.name;
        }
    }
    Surface a(4, 4, PixelFormat::RGB565()), b(4, 5, PixelFormat::RGB565()), c(4, 4, PixelFormat::XRGB8888());
    EXPECT_FALSE(CopyChangedRows(a, b));  // sizes differ
    EXPECT_FALSE(CopyChangedRows(a, c));  // formats differ
}
