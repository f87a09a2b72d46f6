// Decoding the bitmaps, icons and cursors stored in modules.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "resource_library/BmpDecoder.h"
#include "resource_library/IconFile.h"

using namespace qorres;
using namespace qorres_test;

namespace {

// Red grows with x, green with y and blue with both, so swapped axes or channels show up. At the
// sizes used here no channel passes 255: pixel (4, 2) is 0xA06478.
uint32_t Colour(int x, int y) { return uint32_t((x * 40) << 16 | (y * 50) << 8 | (x + y) * 20); }
// Stays below 16, so the same pattern fits both 4-bit and 8-bit pixels.
uint32_t Index(int x, int y) { return uint32_t((x + 2 * y) % 16); }
uint32_t Bit(int x, int y) { return uint32_t((x + y) & 1); }

// Decoded pixels lie in memory as blue, green, red, alpha. The result is 0xRRGGBB without the
// alpha, which is checked separately.
uint32_t PixelAt(const QorBitmap* b, int x, int y) {
    const unsigned char* p = b->bits + y * b->pitch + 4 * x;
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

QorBitmapPtr Decode(const Bytes& file) { return QorBitmapPtr(DecodeBmpFile(file.data(), file.size())); }

}  // namespace

TEST(BmpDecoder, EveryDepthAndRowOrder) {
    struct Case {
        // The bit count, the value stored at each pixel, and the colour expected back for that
        // value.
        int bits;
        uint32_t (*pixel)(int, int);
        uint32_t (*expect)(uint32_t);
    };
    // In the palette cases the stored value is an index and entry i is the grey with i in each
    // channel: index 5 gives 0x050505.
    const Case cases[] = {
        {1, Bit, [](uint32_t i) { return i * 0x101010u; }},
        {4, Index, [](uint32_t i) { return i * 0x101010u; }},
        {8, Index, [](uint32_t i) { return i * 0x101010u; }},
        {16, Colour, [](uint32_t c) {
             // Sixteen bits keep the top five of each channel, spread again over 0..255; the 15
             // rounds to nearest. Red 160 becomes 20, then (5100 + 15) / 31 = 165.
             auto ch = [](uint32_t v) { return ((v >> 3) * 255 + 15) / 31; };
             return ch(c >> 16 & 0xFF) << 16 | ch(c >> 8 & 0xFF) << 8 | ch(c & 0xFF);
         }},
        {24, Colour, [](uint32_t c) { return c; }},
        {32, Colour, [](uint32_t c) { return c; }},
    };
    for (const Case& c : cases) {
        for (bool topDown : {false, true}) {
            // Five pixels don't fill a row to a multiple of four bytes at the smaller depths: at
            // 24 bits, 15 bytes are followed by one of padding that the decoder must skip.
            QorBitmapPtr b = Decode(MakeBmp(c.bits, 5, 3, topDown, c.pixel));
            ASSERT_TRUE(b) << c.bits << " " << topDown;
            EXPECT_EQ(b->width, 5);
            EXPECT_EQ(b->height, 3);
            // The source depth is kept for information, while the pixels are always four bytes
            // each, hence a pitch of 5 * 4 = 20.
            EXPECT_EQ(b->bitCount, c.bits);
            EXPECT_EQ(b->pitch, 20);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x) {
                    EXPECT_EQ(PixelAt(b.get(), x, y), c.expect(c.pixel(x, y))) << c.bits << " " << x << "," << y;
                    EXPECT_EQ(b->bits[y * b->pitch + 4 * x + 3], 255);
                }
        }
    }
}

TEST(BmpDecoder, BitFieldsFiveSixFive) {
    Bytes f = MakeBmp(16, 1, 1, false, Colour);
    f[14 + 16] = 3;  // BI_BITFIELDS, masks right after the 40-byte header
    // Little-endian masks for red, green and blue: 0xF800, 0x07E0 and 0x001F.
    Bytes masks = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
    f.insert(f.begin() + 54, masks.begin(), masks.end());
    // The masks push the pixels back by 12 bytes, so the offset in the file header must follow.
    f[10] = uint8_t(54 + 12);
    f[54 + 12] = 0xFF;  // pixel 0xFFFF: white
    f[54 + 13] = 0xFF;
    QorBitmapPtr b = Decode(f);
    ASSERT_TRUE(b);
    // Six bits of green and five of red and blue must each reach a full 255.
    EXPECT_EQ(PixelAt(b.get(), 0, 0), 0xFFFFFFu);
}

TEST(BmpDecoder, DamagedFilesGiveNull) {
    const Bytes good = MakeBmp(24, 4, 4, false, Colour);
    // Changes one byte of a good file. Offsets from 14 on lie in the info header, which follows
    // the 14-byte file header.
    auto with = [&](size_t at, uint8_t v) {
        Bytes f = good;
        f[at] = v;
        return f;
    };
    // The good file has 54 header bytes and 48 pixel bytes, so the offset 0xF0 = 240 lies past its
    // end of 102. The huge width sets the top byte of the field, giving 0x7F000004.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"not BM", with(0, 'X')},
        {"run-length", with(14 + 16, 1)},
        {"bit count 7", with(14 + 14, 7)},
        {"planes 2", with(14 + 12, 2)},
        {"width 0", with(14 + 4, 0)},
        {"huge width", with(14 + 7, 0x7F)},
        {"header size 20", with(14, 20)},
        {"bits offset past end", with(10, 0xF0)},
        {"truncated pixels", Bytes(good.begin(), good.end() - 1)},
        {"header only", Bytes(good.begin(), good.begin() + 30)},
        {"too many palette entries", [] {
             Bytes f = MakeBmp(4, 2, 2, false, Index);
             // The number of palette entries: four bits can address 16, so 17 is one too many.
             f[14 + 32] = 17;
             return f;
         }()},
    };
    for (const auto& c : cases) {
        Bytes f = c.file;
        // Asks for spare capacity to be dropped, so that a read past the end leaves the
        // allocation, where a memory checker can see it.
        f.shrink_to_fit();
        EXPECT_FALSE(Decode(f)) << c.what;
    }
    // Cuts the file at each length from empty to one byte short; none may decode.
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + n);
        cut.shrink_to_fit();
        EXPECT_FALSE(Decode(cut)) << n;
    }
    EXPECT_EQ(DecodeBmpFile(nullptr, 10), nullptr);
}

TEST(IconFile, IconsAndCursorsAreCheckedAndKept) {
    Bytes ico = MakeIconFile(false, 32, 32, 0, 0);
    Bytes cur = MakeIconFile(true, 16, 24, 3, 4);
    QorIconPtr icon(DecodeIconFile(ico.data(), ico.size(), false));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->isCursor, 0);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->size, ico.size());
    // The file is kept byte for byte, headers included.
    EXPECT_EQ(Bytes(icon->data, icon->data + icon->size), ico);
    QorIconPtr cursor(DecodeIconFile(cur.data(), cur.size(), true));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->isCursor, 1);
    EXPECT_EQ(cursor->height, 24);
    EXPECT_EQ(cursor->hotX, 3);
    EXPECT_EQ(cursor->hotY, 4);

    // The same bytes are refused when the caller asks for the other type.
    EXPECT_FALSE(QorIconPtr(DecodeIconFile(ico.data(), ico.size(), true))) << "icon asked as cursor";
    Bytes noImages = ico;
    // Low byte of the image count in the six-byte directory header.
    noImages[4] = 0;
    EXPECT_FALSE(QorIconPtr(DecodeIconFile(noImages.data(), noImages.size(), false)));
    Bytes pastEnd = ico;
    // The first entry starts at byte 6, and its bytes 8 to 11 hold the image size. With the top
    // byte at 0x7F the image would reach far past the end.
    pastEnd[6 + 8] = 0xFF;
    pastEnd[6 + 11] = 0x7F;
    EXPECT_FALSE(QorIconPtr(DecodeIconFile(pastEnd.data(), pastEnd.size(), false)));
    for (size_t n = 0; n < ico.size(); ++n) {
        Bytes cut(ico.begin(), ico.begin() + n);
        cut.shrink_to_fit();
        EXPECT_FALSE(QorIconPtr(DecodeIconFile(cut.data(), cut.size(), false))) << n;
    }
}
