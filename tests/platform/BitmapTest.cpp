/*
 * Builds small pictures byte by byte as packed DIBs and as BMP, PNG, TGA, JPEG and GIF data, hands
 * them to the decoders and compares the result with the pixels or the error expected. The helpers
 * work in layers: Put16 and Put32 write header fields, MakeDib and BlackPicture lay out pictures,
 * AsFile puts a file header in front, and Jpeg joins the parts that Segment, HuffmanTable, Frame
 * and Scan supply. Other tests send pixels through surfaces and back, in 0x00RRGGBB for bitmaps
 * but with red and blue swapped for MatchColor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/SurfaceOps.h"

// Built once, in the test support (support/PngWriter.cpp).
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

using namespace platform;

namespace {

// The 3 x 2 test picture, as 0x00RRGGBB, top row first: green, red, blue / white, black, green.
const uint32_t kPicture[6] = {0x00FF00, 0xFF0000, 0x0000FF, 0xFFFFFF, 0x000000, 0x00FF00};

// Stores x lowest byte first, as DIB and BMP headers need. The four bytes must already exist,
// since the vector is not grown. A negative int arrives as its two's complement, so -2 is stored
// as FE FF FF FF.
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) { for (int i = 0; i < 4; ++i) v[at + i] = uint8_t(x >> (8 * i)); }
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) { v[at] = uint8_t(x); v[at + 1] = uint8_t(x >> 8); }

// Set bitfields565 only together with 16 bits: the masks are added at any depth, but the pixel
// packing looks at the flag at 16 bits alone.
struct DibSpec {
    int bits;
    bool topDown = false;
    bool bitfields565 = false;
};

// A packed DIB of kPicture at the given depth.
std::vector<uint8_t> MakeDib(const DibSpec& s) {
    const int w = 3, h = 2;
    // Index 0 is black and 1 is green, so at 1 bit, which takes just these two entries, a set bit
    // means green. Every colour of kPicture must be in here, because the index lookups below do
    // not handle a miss.
    const std::vector<uint32_t> pal = {0x000000, 0x00FF00, 0xFF0000, 0x0000FF, 0xFFFFFF};
    const size_t entries = s.bits <= 8 ? (s.bits == 1 ? 2 : pal.size()) : 0;
    const size_t masks = s.bitfields565 ? 12 : 0;
    // Rows are padded to whole 32-bit units. Three pixels at 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 units, so 12 bytes of which 9 are used.
    const size_t stride = (size_t(w) * s.bits + 31) / 32 * 4;
    // Zero filling matters: the header fields not written below stay 0, and the 1-bit and 4-bit
    // cases OR their pixels into the row.
    std::vector<uint8_t> v(40 + masks + entries * 4 + stride * h, 0);
    Put32(v, 0, 40);
    Put32(v, 4, w);
    // The sign of the height gives the row order: negative means the top row is stored first.
    Put32(v, 8, uint32_t(s.topDown ? -h : h));
    Put16(v, 12, 1);
    Put16(v, 14, uint16_t(s.bits));
    // Compression 3 announces colour masks between the header and the pixels; 0 means plain
    // pixels, which at 16 bits are read as 5-5-5.
    Put32(v, 16, s.bitfields565 ? 3 : 0);
    // The count has to be written at 4 and 8 bits, because 0 would stand for a full table of 16 or
    // 256 colours. BitsOffset relies on it as well.
    Put32(v, 32, s.bits == 1 ? 2 : uint32_t(entries));
    if (s.bitfields565) Put32(v, 40, 0xF800), Put32(v, 44, 0x07E0), Put32(v, 48, 0x001F);
    // Written lowest byte first, 0x00RRGGBB comes out as blue, green, red, 0, the byte order of a
    // DIB colour table.
    for (size_t i = 0; i < entries; ++i) Put32(v, 40 + masks + i * 4, pal[i]);
    uint8_t* bits = v.data() + 40 + masks + entries * 4;
    for (int y = 0; y < h; ++y) {
        // Bottom-up rows are mirrored: with h = 2, picture row 0 goes to stored row 1 and row 1 to
        // stored row 0.
        uint8_t* row = bits + size_t(s.topDown ? y : h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            uint32_t p = kPicture[y * w + x];
            uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
            switch (s.bits) {
            case 1: if (p == 0x00FF00) row[0] |= uint8_t(0x80 >> x); break;  // 1-bit: green or black
            // The left pixel of a pair takes the high four bits. Green, red, blue are indices 1,
            // 2, 3, so the top row becomes 0x12 0x30.
            case 4: { uint8_t i = uint8_t(std::find(pal.begin(), pal.end(), p) - pal.begin()); row[x / 2] |= x % 2 ? i : uint8_t(i << 4); break; }
            case 8: row[x] = uint8_t(std::find(pal.begin(), pal.end(), p) - pal.begin()); break;
            case 16: {
                // Green keeps six bits with the masks and five without: full green is 0x07E0 in
                // 565 but 0x03E0 in 555.
                uint16_t px = s.bitfields565 ? uint16_t((r >> 3) << 11 | (g >> 2) << 5 | b >> 3)
                                              : uint16_t((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
                row[x * 2] = uint8_t(px), row[x * 2 + 1] = uint8_t(px >> 8);
                break;
            }
            case 24: row[x * 3] = uint8_t(b), row[x * 3 + 1] = uint8_t(g), row[x * 3 + 2] = uint8_t(r); break;
            // The fourth byte is deliberately not 0. The decoded pixels are compared with plain
            // 0x00RRGGBB values, so a decoder that let it through would fail.
            case 32: row[x * 4] = uint8_t(b), row[x * 4 + 1] = uint8_t(g), row[x * 4 + 2] = uint8_t(r), row[x * 4 + 3] = 0x7F; break;
            }
        }
    }
    return v;
}

// Puts the 14-byte BMP file header in front. The pixel offset at byte 10 counts from the start of
// the file, hence the 14 added to the offset within the DIB.
std::vector<uint8_t> AsFile(const std::vector<uint8_t>& dib, size_t bitsOffsetInDib) {
    std::vector<uint8_t> f(14 + dib.size(), 0);
    f[0] = 'B', f[1] = 'M';
    std::copy(dib.begin(), dib.end(), f.begin() + 14);
    Put32(f, 2, uint32_t(f.size()));
    Put32(f, 10, uint32_t(14 + bitsOffsetInDib));
    return f;
}

// Works out from the header where the pixels start: 40 bytes, 12 more for masks, 4 for each
// colour. The 8-bit picture with five colours gives 40 + 20 = 60, the 565 one 52. A colour count
// of 0 is taken literally.
size_t BitsOffset(const std::vector<uint8_t>& dib) {
    size_t bits = dib[14] | dib[15] << 8;
    size_t entries = bits <= 8 ? (dib[32] | dib[33] << 8) : 0;
    return 40 + (dib[16] == 3 ? 12 : 0) + entries * 4;
}

const PixelFormat kFormats[] = {PixelFormat::RGB555(), PixelFormat::RGB565(), PixelFormat::RGB888(),
                                PixelFormat::XRGB8888()};

}  // namespace

// Runs each layout through both entry points, bare and with a file header. Pixels are expected top
// row first whatever the stored order; topDown only reports how they were stored.
TEST(Bitmap, EveryDepthAndRowOrderDecodesAndGreenStaysTheKey) {
    const DibSpec specs[] = {{1}, {4}, {8}, {8, true}, {16}, {16, false, true}, {24}, {24, true}, {32}};
    for (const auto& s : specs) {
        SCOPED_TRACE("bits " + std::to_string(s.bits) + (s.topDown ? " top-down" : "") + (s.bitfields565 ? " 565" : ""));
        const auto dib = MakeDib(s);
        Bitmap fromDib, fromFile;
        ASSERT_EQ(DecodePackedDib(dib.data(), dib.size(), &fromDib), BitmapError::None);
        ASSERT_EQ(DecodeBmpFile(AsFile(dib, BitsOffset(dib)).data(), dib.size() + 14, &fromFile), BitmapError::None);
        EXPECT_EQ(fromDib.pixels, fromFile.pixels);
        EXPECT_EQ(fromDib.topDown, s.topDown);
        ASSERT_EQ(fromDib.width, 3);
        ASSERT_EQ(fromDib.height, 2);
        for (int i = 0; i < 6; ++i) {
            // 1-bit pictures hold only green and black.
            uint32_t want = s.bits == 1 ? (kPicture[i] == 0x00FF00 ? 0x00FF00 : 0) : kPicture[i];
            EXPECT_EQ(fromDib.pixels[size_t(i)], want) << "pixel " << i;
        }
        for (const auto& f : kFormats) {
            // Pixels (0,0) and (2,1) are green at every depth, 1 bit included. A colour key is
            // compared for equality, so green must convert to exactly what MatchColor gives in
            // each surface format.
            Surface surf = BitmapToSurface(fromDib, f);
            EXPECT_EQ(GetPixel(surf, 0, 0), MatchColor(0x00FF00, f)) << "at " << f.bits << " bits";
            EXPECT_EQ(GetPixel(surf, 2, 1), MatchColor(0x00FF00, f));
        }
    }
}

// Starts from a valid 8-bit DIB and spoils one thing for each case, so that the error can only
// come from that change.
TEST(Bitmap, DamagedBitmapsAreRefused) {
    const auto good = MakeDib({8});
    struct Case {
        const char* name;
        size_t at;      // byte to overwrite (SIZE_MAX: none)
        uint32_t value; // written as 32 bits at `at`, or 16 when wide16
        bool wide16;
        size_t keep;    // truncate to this many bytes (0: keep all)
        BitmapError want;
    };
    // 40 header bytes, 20 of colour table and two rows of 4 make 68. Cutting one byte removes only
    // row padding, and even that must be refused.
    const size_t n = good.size();
    // Errors depend on what is wrong: 300 colours are more than 8 bits can index, a bad header,
    // while 200 are allowed but need 800 bytes of table that the data does not have.
    const Case cases[] = {
        {"empty", SIZE_MAX, 0, false, 1, BitmapError::Truncated},
        {"short header", SIZE_MAX, 0, false, 39, BitmapError::Truncated},
        {"short table", SIZE_MAX, 0, false, 50, BitmapError::Truncated},
        {"short bits", SIZE_MAX, 0, false, n - 1, BitmapError::Truncated},
        {"header size 12", 0, 12, false, 0, BitmapError::BadHeader},
        {"header size past the end", 0, 4000, false, 0, BitmapError::Truncated},
        {"width 0", 4, 0, false, 0, BitmapError::BadHeader},
        {"negative width", 4, 0xFFFFFFFF, false, 0, BitmapError::BadHeader},
        {"height 0", 8, 0, false, 0, BitmapError::BadHeader},
        {"huge height", 8, 0x7FFFFFFF, false, 0, BitmapError::BadHeader},
        {"two planes", 12, 2, true, 0, BitmapError::BadHeader},
        {"7 bits", 14, 7, true, 0, BitmapError::Unsupported},
        {"RLE8", 16, 1, false, 0, BitmapError::Unsupported},
        {"bitfields at 8 bits", 16, 3, false, 0, BitmapError::Unsupported},
        {"300 colours", 32, 300, false, 0, BitmapError::BadHeader},
        {"more colours than data", 32, 200, false, 0, BitmapError::Truncated},
    };
    for (const auto& c : cases) {
        auto v = good;
        if (c.at != SIZE_MAX) c.wide16 ? Put16(v, c.at, uint16_t(c.value)) : Put32(v, c.at, c.value);
        // As 0 means no cutting, the shortest input tried is one byte.
        if (c.keep) v.resize(c.keep);
        Bitmap b;
        // A marker value: it must survive a failed decode, which shows that the output is left
        // alone until the input has been accepted.
        b.width = 99;
        EXPECT_EQ(DecodePackedDib(v.data(), v.size(), &b), c.want) << c.name;
        EXPECT_EQ(b.width, 99) << c.name << ": output touched on failure";
    }
    auto file = AsFile(good, BitsOffset(good));
    Put32(file, 10, uint32_t(file.size()));  // pixels said to start at the end
    Bitmap b;
    EXPECT_EQ(DecodeBmpFile(file.data(), file.size(), &b), BitmapError::Truncated);
    // The pixel offset is still wrong at this point, so the answer also shows that the signature
    // error wins over it.
    file[0] = 'X';
    EXPECT_EQ(DecodeBmpFile(file.data(), file.size(), &b), BitmapError::BadSignature);
    EXPECT_EQ(DecodeImage(file.data(), file.size(), &b), BitmapError::BadSignature);
}

TEST(Bitmap, OtherFormatsThroughTheImageLibrary) {
    uint8_t rgb[6 * 3];
    for (int i = 0; i < 6; ++i) rgb[i * 3] = uint8_t(kPicture[i] >> 16), rgb[i * 3 + 1] = uint8_t(kPicture[i] >> 8), rgb[i * 3 + 2] = uint8_t(kPicture[i]);
    // The writer may deliver a file in several pieces, so each call appends. The lambda captures
    // nothing, as it must convert to a plain function pointer, and gets its vector through ctx.
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    std::vector<uint8_t> png, tga;
    // The final 9 is the row stride in bytes: 3 pixels of 3 bytes, without padding.
    ASSERT_TRUE(stbi_write_png_to_func(sink, &png, 3, 2, 3, rgb, 9));
    ASSERT_TRUE(stbi_write_tga_to_func(sink, &tga, 3, 2, 3, rgb));
    for (const auto* file : {&png, &tga}) {
        Bitmap b;
        ASSERT_EQ(DecodeImage(file->data(), file->size(), &b), BitmapError::None);
        EXPECT_EQ(b.pixels, std::vector<uint32_t>(kPicture, kPicture + 6));
    }
    Bitmap b;
    EXPECT_EQ(DecodeImage(png.data(), png.size() / 2, &b), BitmapError::Truncated);
    EXPECT_EQ(LoadImageFile("/nonexistent/none.png", &b), BitmapError::FileNotFound);
    // A chunk that claims to run far past the end is refused before the image library grows
    // a buffer of that size for it.
    auto huge = png;
    // 8 signature bytes, then 12 for the length, type and checksum of the header chunk and 13 for
    // its body: the next chunk starts at 33.
    const size_t idat = 8 + 12 + 13;  // after the signature and the header chunk
    // Confirms that the writer put the data chunk right there; otherwise the bytes overwritten
    // next would be something else.
    ASSERT_EQ(std::string(huge.begin() + idat + 4, huge.begin() + idat + 8), "IDAT");
    // Chunk lengths are stored highest byte first, so this claims 0x49444100 bytes, about 1.2
    // billion, in a file of a few dozen.
    huge[idat] = 0x49, huge[idat + 1] = 0x44, huge[idat + 2] = 0x41, huge[idat + 3] = 0x00;
    EXPECT_EQ(DecodeImage(huge.data(), huge.size(), &b), BitmapError::Truncated);

}

namespace {

// JPEG files put together from their segments: a marker, its length and its body.
using Bytes = std::vector<uint8_t>;
// The length is stored high byte first and counts its own two bytes but not the marker: the 9-byte
// frame body gives 11. It has 16 bits, so a body can hold at most 65533 bytes.
Bytes Segment(uint8_t marker, const Bytes& body) {
    Bytes out{0xFF, marker, uint8_t((body.size() + 2) >> 8), uint8_t(body.size() + 2)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
// One Huffman table (class 0 DC, 1 AC) with `codes` codes of 1 bit, then `more` of 16 bits.
Bytes HuffmanTable(uint8_t tableClass, uint8_t codes = 1, unsigned more = 0) {
    // The body is one byte for class and table number, 16 counts for code lengths 1 to 16, then
    // one value for each code. body[n] is therefore the count for length n.
    Bytes body{uint8_t(tableClass << 4)};
    body.push_back(codes);
    body.resize(body.size() + 14, 0);
    body.push_back(uint8_t(more > 255 ? 255 : more));
    // A count is one byte, so 510 codes are split as 255 of 15 bits and 255 of 16. More than 510
    // would not fit this scheme.
    if (more > 255) body[15] = uint8_t(more - 255);  // the 15-bit count takes the rest
    // The code values are all 0. For DC that means no difference, for AC the end of the block,
    // which is why a single 0 bit of each is enough for Scan.
    body.resize(body.size() + codes + more, 0);
    return Segment(0xC4, body);
}
// 8 x 8, one component on quantisation table 0 and Huffman tables 0.
Bytes Frame(uint8_t marker) { return Segment(marker, {8, 0, 8, 0, 8, 1, 1, 0x11, 0}); }
// start and end select the coefficients: 0 to 63 for a baseline scan, 0 to 0 for progressive DC, 1
// to 63 for progressive AC.
Bytes Scan(uint8_t start, uint8_t end, uint8_t approximation) {
    Bytes scan = Segment(0xDA, {1, 1, 0x00, start, end, approximation});
    scan.push_back(0x00);  // the one block: a DC difference of 0, then the end of the block
    return scan;
}
// Joins the segments in the order given, which the test relies on to place a table after its scan.
// The extra fill bytes of 0xFF go in front of the start marker's own 0xFF.
Bytes Jpeg(std::initializer_list<Bytes> segments, size_t fill = 0) {
    Bytes out(fill + 1, 0xFF);
    out.push_back(0xD8);
    // One byte of table number and 64 divisors of 1.
    Bytes quantisation(65, 1);
    quantisation[0] = 0;  // table 0, 8-bit values
    const Bytes tables = Segment(0xDB, quantisation);
    out.insert(out.end(), tables.begin(), tables.end());
    for (const Bytes& s : segments) out.insert(out.end(), s.begin(), s.end());
    for (uint8_t v : {0xFF, 0xD9}) out.push_back(v);
    return out;
}

}  // namespace

// The 162-code table, 2 + 160, has to get past the table check: it is refused only for want of a
// frame, with a different error than the 510-code one.
TEST(Bitmap, JpegHuffmanTablesAreCheckedBeforeTheImageLibraryTrustsThem) {
    // The image library copies a table's codes into room for 256 whatever its counts add up
    // to, and decodes a scan with a table the file never defined from whatever memory it
    // got: both are refused before it reads the file.
    struct Case {
        const char* what;
        Bytes file;
        BitmapError expected;
    } cases[] = {
        {"a baseline picture", Jpeg({Frame(0xC0), HuffmanTable(0), HuffmanTable(1), Scan(0, 63, 0)}), BitmapError::None},
        {"a table of 162 codes", Jpeg({HuffmanTable(1, 2, 160)}), BitmapError::BadSignature},  // no frame
        {"a table of 510 codes", Jpeg({HuffmanTable(1, 0, 510)}), BitmapError::BadHeader},
        {"the same after fill bytes", Jpeg({HuffmanTable(1, 0, 510)}, 3), BitmapError::BadHeader},
        {"a baseline scan without its AC table", Jpeg({Frame(0xC0), HuffmanTable(0), Scan(0, 63, 0)}),
         BitmapError::BadHeader},
        {"a baseline scan without its DC table", Jpeg({Frame(0xC0), HuffmanTable(1), Scan(0, 63, 0)}),
         BitmapError::BadHeader},
        {"a table defined only after the scan", Jpeg({Frame(0xC0), HuffmanTable(0), Scan(0, 63, 0), HuffmanTable(1)}),
         BitmapError::BadHeader},
        {"a progressive DC scan needs no AC table", Jpeg({Frame(0xC2), HuffmanTable(0), Scan(0, 0, 0)}),
         BitmapError::None},
        {"a progressive AC scan without its AC table",
         Jpeg({Frame(0xC2), HuffmanTable(0), Scan(0, 0, 0), Scan(1, 63, 0)}), BitmapError::BadHeader},
    };
    for (const Case& c : cases) {
        Bitmap b;
        EXPECT_EQ(DecodeImage(c.file.data(), c.file.size(), &b), c.expected) << c.what;
    }
}

// Doubling 3 x 2 to 6 x 4 turns each source pixel into a 2 x 2 block, so target (5,3) comes from
// source (2,1). A null source rectangle means the whole bitmap.
TEST(Bitmap, StretchFillsTheSurfaceByNearestSample) {
    const auto dib = MakeDib({24});
    Bitmap b;
    ASSERT_EQ(DecodePackedDib(dib.data(), dib.size(), &b), BitmapError::None);
    Surface s(6, 4, PixelFormat::RGB565());
    ASSERT_TRUE(StretchBitmap(b, nullptr, s));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(GetPixel(s, x, y), MatchColor(kPicture[(y / 2) * 3 + x / 2] >> 16 | (kPicture[(y / 2) * 3 + x / 2] & 0xFF00) |
                                                        (kPicture[(y / 2) * 3 + x / 2] & 0xFF) << 16, s.Format()));
    // Columns run from 0 to 2, so a rectangle starting at 3 holds no source pixel.
    RECT outside{3, 0, 4, 1};
    EXPECT_FALSE(StretchBitmap(b, &outside, s));
    // The encoded screenshot form reads back as the same picture.
    auto bmp = EncodeBmp24(b);
    Bitmap back;
    ASSERT_EQ(DecodeBmpFile(bmp.data(), bmp.size(), &back), BitmapError::None);
    EXPECT_EQ(back.pixels, b.pixels);
}

TEST(Bitmap, SurfaceRowsReadBackAsDibBits) {
    // Each bit count's rows, put behind a header, decode to the surface's picture again.
    for (const PixelFormat& f : kFormats) {
        Surface s(3, 2, f);
        for (int i = 0; i < 6; ++i) {
            const uint32_t p = kPicture[i];
            // MatchColor takes red in the low byte, hence the swap: 0xFF0000 becomes 0x0000FF. The
            // picture uses only channel values 0 and 255, which 5-bit and 6-bit channels can hold
            // without loss.
            PutPixel(s, i % 3, i / 3, MatchColor((p >> 16) | (p & 0xFF00) | (p & 0xFF) << 16, f));
        }
        for (int bits : {16, 24, 32}) {
            const auto rows = SurfaceDibBits(s, bits);
            std::vector<uint8_t> dib(40, 0);
            // The positive height declares bottom-up rows, and the compression left at 0 declares
            // 5-5-5 at 16 bits, even for rows taken from a 565 surface.
            Put32(dib, 0, 40), Put32(dib, 4, 3), Put32(dib, 8, 2), Put16(dib, 12, 1), Put16(dib, 14, uint16_t(bits));
            dib.insert(dib.end(), rows.begin(), rows.end());
            Bitmap b;
            ASSERT_EQ(DecodePackedDib(dib.data(), dib.size(), &b), BitmapError::None) << bits;
            EXPECT_EQ(b.pixels, std::vector<uint32_t>(kPicture, kPicture + 6)) << f.bits << " read as " << bits;
        }
    }
    EXPECT_TRUE(SurfaceDibBits(Surface(2, 2, PixelFormat::RGB565()), 8).empty());
}

namespace {

// A black w x h picture in one of the formats this layer reads.
std::vector<uint8_t> BlackPicture(const std::string& format, int w, int h) {
    std::vector<uint8_t> out;
    if (format == "dib" || format == "bmp") {
        const size_t stride = (size_t(w) + 31) / 32 * 4;  // 1 bit a pixel
        // The 8 bytes after the header are two colours, both black, so zeroed pixels need no
        // further work. One bit a pixel keeps even very wide pictures small.
        std::vector<uint8_t> dib(40 + 8 + stride * size_t(h), 0);
        Put32(dib, 0, 40), Put32(dib, 4, uint32_t(w)), Put32(dib, 8, uint32_t(h));
        Put16(dib, 12, 1), Put16(dib, 14, 1), Put32(dib, 32, 2);
        return format == "dib" ? dib : AsFile(dib, 48);
    }
    // Of these two only the header, whose size is refused before anything else is read.
    if (format == "gif") {
        out = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0};
        // GIF stores the width first, low byte first; the JPEG frame below has the height first,
        // high byte first.
        Put16(out, 6, uint16_t(w)), Put16(out, 8, uint16_t(h));
        return out;
    }
    if (format == "jpeg") {  // start of image, then a frame of three components
        out = {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 3,
               1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0};
        return out;
    }
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    const std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3, 0);
    if (format == "png") stbi_write_png_to_func(sink, &out, w, h, 3, rgb.data(), w * 3);
    if (format == "tga") stbi_write_tga_to_func(sink, &out, w, h, 3, rgb.data());
    return out;
}

}  // namespace

// Both sides are tried at the limit, one past it, and at 32768, the first value a signed 16-bit
// number cannot hold.
TEST(Bitmap, NoPictureWiderOrHigherThanASurfaceMayBe) {
    struct Case { int w, h; bool fits; };
    const Case sizes[] = {{kMaxSurfaceSide, 1, true}, {1, kMaxSurfaceSide, true},
                          {kMaxSurfaceSide + 1, 1, false}, {1, kMaxSurfaceSide + 1, false},
                          {32768, 1, false}, {1, 32768, false}};
    for (const char* format : {"bmp", "dib", "png", "tga", "jpeg", "gif"}) {
        for (const Case& c : sizes) {
            const bool headerOnly = format == std::string("gif") || format == std::string("jpeg");
            // These two are headers without picture data and could not decode even at a permitted
            // size.
            if (headerOnly && c.fits) continue;
            SCOPED_TRACE(std::string(format) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
            const auto file = BlackPicture(format, c.w, c.h);
            ASSERT_FALSE(file.empty());
            Bitmap b;
            // A packed DIB has no signature to recognise it by, so it goes to its own decoder.
            const BitmapError e = format == std::string("dib") ? DecodePackedDib(file.data(), file.size(), &b)
                                                               : DecodeImage(file.data(), file.size(), &b);
            EXPECT_EQ(e, c.fits ? BitmapError::None : BitmapError::BadHeader);
            EXPECT_EQ(b.width, c.fits ? c.w : 0);
        }
    }
    // An 8 MB bitmap file of 32768 x 2048 at one bit a pixel would have been a 256 MB surface.
    const auto wide = BlackPicture("bmp", 32768, 2048);
    Bitmap b;
    EXPECT_EQ(DecodeImage(wide.data(), wide.size(), &b), BitmapError::BadHeader);
    // A caller's smaller bound on the area, for every format.
    for (const char* format : {"bmp", "png", "tga"}) {
        const auto file = BlackPicture(format, 300, 200);
        // The bound is inclusive: 300 x 200 = 60000 pixels pass a bound of 60000 and fail one of
        // 59999.
        EXPECT_EQ(DecodeImage(file.data(), file.size(), &b, 300 * 200), BitmapError::None) << format;
        EXPECT_EQ(DecodeImage(file.data(), file.size(), &b, 300 * 200 - 1), BitmapError::BadHeader) << format;
    }
    // A surface asked for past the limit is empty.
    EXPECT_TRUE(Surface(kMaxSurfaceSide + 1, 1, PixelFormat::RGB565()).Empty());
    EXPECT_TRUE(Surface(1, 32768, PixelFormat::XRGB8888()).Empty());
    EXPECT_EQ(Surface(kMaxSurfaceSide, 1, PixelFormat::RGB565()).Width(), kMaxSurfaceSide);
}
