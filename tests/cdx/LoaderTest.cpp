/*
 * Feeds hand-built Photoshop, wave and DIB bytes to the decoders and checks the pixels, lengths
 * and message boxes that come back. The builders at the top each return a whole file in memory,
 * and a test then bends one header field or cuts the tail. The wave cases also go to disk, so that
 * the parser, the sound buffer and the mixer can be held to one table of expected lengths.
 * Refusals matter as much as results here: a header may claim more than its bytes hold.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cdx/CDXLoaders.h"
#include "cdx/CDXPsd.h"
#include "cdx/CDXSound.h"
#include "cdx/CDXSoundBuffer.h"
#include "platform/AudioWave.h"
#include "platform/Mixer.h"
#include "platform/SurfaceOps.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"

using Bytes = std::vector<uint8_t>;

namespace {

// The casts keep only the low 16 bits of v, which is why the 32-bit writers below can pass one
// half at a time. The Be pair puts the high half first, the Le pair the low half.
void Be16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v >> 8)); b.push_back(uint8_t(v)); }
void Be32(Bytes& b, uint32_t v) { Be16(b, v >> 16); Be16(b, v & 0xFFFF); }
void Le16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
void Le32(Bytes& b, uint32_t v) { Le16(b, v & 0xFFFF); Le16(b, v >> 16); }

// The defaults describe a file the decoder accepts: one row of two pixels, three planes of 8 bits,
// uncompressed. A test that changes one field therefore knows which field caused a refusal.
struct PsdHeader {
    uint32_t version = 1, channels = 3, height = 1, width = 2, depth = 8, mode = 3, compression = 0;
};

// Appends the image bytes as given, so with compression 1 the caller must supply the table of row
// byte counts as well. Height is written before width, as the format stores them.
Bytes Psd(const PsdHeader& h, const Bytes& image) {
    Bytes b = {'8', 'B', 'P', 'S'};
    Be16(b, h.version);
    b.insert(b.end(), 6, 0);
    Be16(b, h.channels);
    Be32(b, h.height);
    Be32(b, h.width);
    Be16(b, h.depth);
    Be16(b, h.mode);
    Be32(b, 0);                        // colour mode data
    // A non-zero length forces the reader to skip the block by its stated size. Without that skip,
    // the layer length and the compression code would be read from the wrong offsets.
    Be32(b, 3);                        // image resources
    b.insert(b.end(), {1, 2, 3});
    Be32(b, 0);                        // layers
    Be16(b, h.compression);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// The data chunk's claimed length (dataBytes) is separate from the number of sample bytes appended
// (actual), so a header can lie in either direction. The samples start at offset 44, the block
// align sits at 32 and the data chunk's tag at 36; tests patch and insert at those offsets.
Bytes Wave(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t dataBytes, size_t actual) {
    Bytes b = {'R', 'I', 'F', 'F'};
    Le32(b, uint32_t(36 + actual));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Le32(b, 16);
    Le16(b, 1);
    Le16(b, channels);
    Le32(b, rate);
    Le32(b, rate * channels * bits / 8);
    Le16(b, channels * bits / 8);
    Le16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Le32(b, dataBytes);
    b.insert(b.end(), actual, 0x55);
    return b;
}

// A bottom-up 8-bit packed DIB of w x h with a two-colour table.
Bytes Dib8(int32_t w, int32_t h, size_t dropPixels = 0) {
    // A negative h goes into the header with its sign, marking a top-down bitmap, while the pixel
    // rows are counted from its absolute value. dropPixels takes bytes off the end of the pixels
    // and leaves the header's claim alone.
    Bytes b;
    Le32(b, 40);
    Le32(b, uint32_t(w));
    Le32(b, uint32_t(h));
    Le16(b, 1);
    Le16(b, 8);
    for (int i = 0; i < 6; ++i) Le32(b, i == 4 ? 2 : 0);  // biClrUsed = 2
    Le32(b, 0x00FF0000);  // entry 0: red (stored blue, green, red, reserved)
    Le32(b, 0x0000FF00);  // entry 1: green
    // Rows are padded to a multiple of four bytes: a width of 3 gives a stride of 4.
    size_t stride = (size_t(w) + 3) & ~size_t(3);
    size_t rows = size_t(h < 0 ? -h : h);
    // Each pixel is its stored row's parity and the padding is 0, so 3 x 2 gives 0 0 0 0 1 1 1 0:
    // the first stored row red, the second green.
    for (size_t i = 0; i < stride * rows - dropPixels; ++i) b.push_back(uint8_t(i % stride < size_t(w) ? (i / stride) & 1 : 0));
    return b;
}

}  // namespace

// Decodes the same small picture shape raw and packed, then checks the run decoder by itself.
TEST(CdxPsdReader, RawAndPackBits) {
    cdx::PsdImage img;
    // The pointer and the size come from two equal temporaries; the first lives until the full
    // expression ends, so the pointer holds for the call.
    ASSERT_TRUE(cdx::DecodePsd(Psd({}, {10, 20, 30, 40, 50, 60}).data(), Psd({}, {10, 20, 30, 40, 50, 60}).size(), &img));
    // The file stores whole planes (red 10 20, green 30 40, blue 50 60), and the decoder
    // interleaves them as blue, green, red, alpha. With three channels alpha is filled with 255.
    EXPECT_EQ((Bytes{50, 30, 10, 255, 60, 40, 20, 255}), img.pixels);
    EXPECT_EQ(3, img.channels);

    PsdHeader four;
    four.channels = 4;
    four.compression = 1;
    Bytes rle(4 * 1 * 2, 0);  // row byte counts, skipped
    // A control byte n above 0x80 repeats the next byte 257 - n times, and one below it copies n +
    // 1 bytes. So FF 7 is red 7 7, 01 1 2 is green 1 2, 80 does nothing, FF 9 is blue 9 9 and FF
    // 200 is alpha 200 200.
    rle.insert(rle.end(), {0xFF, 7, 0x01, 1, 2, 0x80, 0xFF, 9, 0xFF, 200});
    Bytes file = Psd(four, rle);
    ASSERT_TRUE(cdx::DecodePsd(file.data(), file.size(), &img));
    EXPECT_EQ((Bytes{9, 1, 7, 200, 9, 2, 7, 200}), img.pixels);

    struct {
        uint8_t in[4];
        size_t size;
        Bytes out;
    } runs[] = {{{0xFE, 0x07}, 2, {7, 7, 7}}, {{0x02, 1, 2, 3}, 4, {1, 2, 3}}, {{0x80, 0xFE, 4}, 3, {4, 4, 4}}};
    for (auto& r : runs) {
        Bytes out(r.out.size());
        // The return value counts input bytes consumed, not bytes produced: FE 07 consumes 2 and
        // yields 3.
        EXPECT_EQ(r.size, cdx::UnpackBits(r.in, r.size, out.data(), out.size(), 1));
        EXPECT_EQ(r.out, out);
    }
    // FE asks for three copies but only two fit; the run still counts as consumed, so the result
    // stays 2.
    Bytes cut(2);
    EXPECT_EQ(2u, cdx::UnpackBits(runs[0].in, 2, cut.data(), 2, 1));  // a run is cut at the plane's end
}

TEST(CdxPsdReader, RefusesBadFiles) {
    const Bytes raw = {10, 20, 30, 40, 50, 60};
    // Takes the header by value and returns true when the decoder says no. Each case resets h
    // first, so one case's bad field cannot hide the next.
    auto refused = [&](PsdHeader h, const Bytes& image) {
        Bytes f = Psd(h, image);
        cdx::PsdImage img;
        return !cdx::DecodePsd(f.data(), f.size(), &img);
    };
    PsdHeader h;
    h.version = 2;
    EXPECT_TRUE(refused(h, raw));
    h = {}; h.depth = 16;
    EXPECT_TRUE(refused(h, raw));
    h = {}; h.channels = 25;
    EXPECT_TRUE(refused(h, raw));
    h = {}; h.mode = 4;
    EXPECT_TRUE(refused(h, raw));
    h = {}; h.compression = 2;
    EXPECT_TRUE(refused(h, raw));
    h = {};
    EXPECT_TRUE(refused(h, Bytes(raw.begin(), raw.end() - 1)));       // planes end early
    // In 32 bits this product wraps to 1, which would pass a naive check against the six bytes
    // present.
    h = {}; h.width = 0xFFFFFFFFu; h.height = 0xFFFFFFFFu;             // width x height overflows
    EXPECT_TRUE(refused(h, raw));
    // The row table is complete (3 planes x 4096 rows x 2 bytes), but only ten bytes of runs
    // follow it for planes of 16,777,216 pixels each.
    h = {}; h.width = 4096; h.height = 4096; h.compression = 1;        // claims far more than the file
    EXPECT_TRUE(refused(h, Bytes(3 * 4096 * 2 + 10, 0xFF)));
    h = {}; h.compression = 1;
    // The first six bytes are the row table for three planes of one row. The control byte 05 then
    // asks for six literal bytes and only one is left.
    EXPECT_TRUE(refused(h, Bytes{0, 0, 0, 0, 0, 0, 0x05, 1}));         // run past the end of the file
    cdx::PsdImage img;
    EXPECT_FALSE(cdx::DecodePsd(nullptr, 0, &img));
}

// The one wave parser decides for the mixer's play-a-file and the sound buffers alike; above
// all, a data length past the end of the file is refused by both (a stream from a pipe ends
// where its bytes end).
TEST(CdxWave, OneRuleForBothReaders) {
    // Inserts 12 bytes at offset 36, just ahead of the data tag, so the parser has to walk the
    // chunks instead of assuming samples at 44. The RIFF length is left as it was, and the file
    // must still be accepted.
    const auto withList = [](Bytes w) {  // a chunk before the samples
        const Bytes list = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'a', 'b', 'c', 'd'};
        w.insert(w.begin() + 36, list.begin(), list.end());
        return w;
    };
    const Bytes good = Wave(2, 22050, 16, 8, 8);
    Bytes trailing = good, align = good;
    trailing.insert(trailing.end(), 100, 0);
    // Offset 32 is the low byte of the block align; two channels of 16 bits need 4 there.
    align[32] = 3;
    const struct {
        const char* what;
        Bytes file;
        // Accepted lengths are cut to whole frames: 7 bytes of 16-bit mono give 6, while 3 bytes
        // of 16-bit stereo give 0 and are refused.
        size_t bytes;   // from a file; 0: refused
        size_t stream;  // the same bytes as a stream from a pipe
    } cases[] = {
        {"claims what is there", good, 8, 8},
        {"bytes after the data", trailing, 8, 8},
        {"claims less than there is", Wave(1, 22050, 16, 4, 8), 4, 4},
        {"an odd length of 16-bit samples", Wave(1, 22050, 16, 7, 8), 6, 6},
        {"a chunk before the data", withList(good), 8, 8},
        {"claims one byte more", Wave(1, 22050, 16, 9, 8), 0, 8},
        {"claims 100 of 8", Wave(1, 22050, 16, 100, 8), 0, 8},
        {"claims 0xFFFFFFFF", Wave(1, 22050, 16, 0xFFFFFFFFu, 8), 0, 8},
        {"claims 0x80000000", Wave(1, 22050, 16, 0x80000000u, 8), 0, 8},
        {"claims 0xFFFFFFFF after a chunk", withList(Wave(1, 22050, 16, 0xFFFFFFFFu, 8)), 0, 8},
        {"claims nothing", Wave(1, 22050, 16, 0, 8), 0, 0},
        {"less than a frame", Wave(2, 22050, 16, 3, 8), 0, 0},
        {"shorter than the header", Bytes(good.begin(), good.begin() + 43), 0, 0},
        {"12 bits", Wave(1, 22050, 12, 8, 8), 0, 0},
        {"no rate", Wave(1, 0, 16, 8, 8), 0, 0},
        {"block align disagrees with channels x bits", align, 0, 0},
    };
    testsupport::WorkDir dir{"cdx-tests"};
    testsupport::Headless headless;
    platform::Mixer mixer;
    cdx::CDXSound sound;
    ASSERT_TRUE(sound.Create(nullptr, &mixer));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::WaveData w;
        EXPECT_EQ(c.bytes != 0, platform::ParseWave(c.file.data(), c.file.size(), &w));
        if (c.bytes) {
            EXPECT_EQ(c.bytes, w.bytes);
        }
        // In stream mode a claim beyond the end is cut to the bytes present, so a claim of 9 with
        // 8 there yields 8 instead of a refusal.
        EXPECT_EQ(c.stream != 0, platform::ParseWave(c.file.data(), c.file.size(), &w, platform::WaveSource::Stream));
        if (c.stream) {
            EXPECT_EQ(c.stream, w.bytes);
        }
        ASSERT_TRUE(testsupport::WriteFile("case.wav", c.file));
        cdx::CDXSoundBuffer buffer;
        EXPECT_EQ(c.bytes != 0, bool(buffer.Load(&sound, "case.wav", 1)));
        if (c.bytes) {
            // Each accepted row has 16-bit samples, hence the 2: 8 bytes of stereo make 8 / (2 x
            // 2) = 2 frames.
            EXPECT_EQ(c.bytes / size_t(2 * w.format.channels), mixer.Frames(buffer.GetVoice(0)));
        }
        EXPECT_EQ(c.bytes != 0, mixer.PlayFile("case.wav"));
    }
}

// Loads packed bitmaps from memory and checks that each refusal leaves exactly the boxes expected
// of it.
TEST(CdxDibLoader, PackedBitmapsIntoSurfaces) {
    testsupport::Headless rec;
    int w = 0, h = 0;
    Bytes dib = Dib8(3, 2);
    auto s = cdx::DDLoadSizeDIB(platform::PixelFormat::RGB565(), dib.data(), dib.size(), &w, &h, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(3, w);
    EXPECT_EQ(2, h);
    EXPECT_EQ(0x07E0u, platform::GetPixel(*s, 0, 0));  // top row is the last stored row: green
    EXPECT_EQ(0xF800u, platform::GetPixel(*s, 2, 1));  // bottom row: red
    EXPECT_TRUE(rec.BoxTexts().empty());

    Bytes topDown = Dib8(3, -2);
    EXPECT_FALSE(cdx::DDLoadSizeDIB(platform::PixelFormat::RGB565(), topDown.data(), topDown.size(), &w, &h, 1));
    Bytes shortBits = Dib8(3, 2, 1);  // the header claims more pixels than the entry holds
    EXPECT_FALSE(cdx::DDLoadSizeDIB(platform::PixelFormat::RGB565(), shortBits.data(), shortBits.size(), &w, &h, 1));
    Bytes huge = Dib8(3, 2);
    // The fields are little-endian and their top bytes stay 0, so both sizes are large positive
    // numbers; a height with the top bit set would be refused as top-down instead.
    huge[4] = huge[5] = huge[6] = 0xFF;  // width 0x00FFFFFF: width x height beyond the data
    huge[8] = huge[9] = huge[10] = 0xFF;
    EXPECT_FALSE(cdx::DDLoadSizeDIB(platform::PixelFormat::RGB565(), huge.data(), huge.size(), &w, &h, 1));
    // The top-down, short and huge bitmaps each left one box, all with the same text.
    EXPECT_EQ((std::vector<std::string>(3, "DDLoadSizeDIB() CreateSurface() fail")), rec.BoxTexts());
    EXPECT_FALSE(cdx::DDLoadSizeDIB(platform::PixelFormat::RGB565(), nullptr, 0, &w, &h, 1));
    EXPECT_EQ(3u, rec.BoxTexts().size());  // a null bitmap fails without a box

    // Unlike the loader above, reloading from a null bitmap does raise a box.
    EXPECT_EQ(E_FAIL, cdx::DDReLoadDIB(s.get(), nullptr, 0));
    EXPECT_EQ("DDReLoadDIB() pDIB == NULL", rec.BoxTexts().back());
    EXPECT_EQ(S_OK, cdx::DDReLoadDIB(s.get(), dib.data(), dib.size()));
}

// The expected colours fit an index split into 3 bits red, 3 green and 2 blue: 36 is 001 001 00,
// and 1 x 255 / 7 gives 36. Index 3 has only the blue bits set, so blue is 255.
TEST(CdxPalette, DefaultEntries) {
    cdx::Palette p = cdx::DefaultPalette();
    EXPECT_EQ(255, p[255].red);
    EXPECT_EQ(255, p[255].green);
    EXPECT_EQ(255, p[255].blue);
    EXPECT_EQ(36, p[36].red);
    EXPECT_EQ(36, p[36].green);
    EXPECT_EQ(0, p[36].blue);
    EXPECT_EQ(0, p[3].red);
    EXPECT_EQ(255, p[3].blue);
    EXPECT_FALSE(cdx::LoadDDPalette("no-such-palette.bmp", &p));
    EXPECT_EQ(0x4040u, cdx::PlacementCaps(0));
    EXPECT_EQ(0x840u, cdx::PlacementCaps(1));
    EXPECT_EQ(0x40u, cdx::PlacementCaps(2));
    EXPECT_EQ(0x40u, cdx::PlacementCaps(258));
}
