/*
 * Checks how screenshots are numbered, encoded as bitmap files and saved. The numbering and depth
 * tables call plain functions, while the header test encodes a surface in memory and reads the
 * little-endian fields back at their byte offsets. The last test goes through the disk: its
 * fixture moves the process into a temporary folder first, because the save path is relative to
 * the working directory and ends up in a sibling of it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/Screenshot.h"
#include "platform/FileSystem.h"
#include "platform/Surface.h"
#include "platform/SurfaceOps.h"

namespace {

TEST(ScreenshotNumber, NeverOneThatIsTaken) {
    struct Row {
        const char* what;
        std::vector<std::string> names;
        // The answer is the highest number plus one, not the first gap: 3, 7 and 1 give 8. A name
        // without digits counts as 0, so on its own it gives 1, while an empty folder gives 0.
        int next;
    } rows[] = {
        {"empty folder", {}, 0},
        {"0000 to 0004", {"KOVA0000.bmp", "KOVA0001.bmp", "KOVA0002.bmp", "KOVA0003.bmp", "KOVA0004.bmp"}, 5},
        {"a foreign name only", {"KOVAabc.bmp"}, 1},
        {"unsorted listing", {"KOVA0003.bmp", "KOVA0007.bmp", "KOVA0001.bmp"}, 8},
        {"past 9999, sorted by name", {"KOVA10000.bmp", "KOVA9999.bmp"}, 10001},
        {"letter case", {"kova0041.BMP"}, 42},
        {"a foreign name beside numbers", {"KOVA0002.bmp", "KOVAabc.bmp"}, 3},
    };
    for (const Row& r : rows) EXPECT_EQ(NextScreenshotNumber(r.names), r.next) << r.what;
}

TEST(ScreenshotNumber, DepthClasses) {
    const int bits[] = {1, 2, 4, 5, 8, 15, 16, 17, 24, 25, 32};
    // Depths round up to the next of 1, 4, 8, 16, 24 and 32, so 5 becomes 8 and 17 becomes 24.
    const int depth[] = {1, 4, 4, 8, 8, 16, 16, 24, 24, 32, 32};
    for (size_t i = 0; i < sizeof bits / sizeof bits[0]; ++i) EXPECT_EQ(BitmapDepthClass(bits[i]), depth[i]) << bits[i];
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened before the shift, so a top byte of 0x80 or more cannot run into the
    // sign bit of an int.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }

TEST(ScreenshotFile, HeadersAt32And16Bits) {
    struct Row {
        platform::PixelFormat format;
        // The pixels start after 14 + 40 header bytes, and at 16 bits also after 65536 four-byte
        // colour entries. Rows of 3200 and 1600 bytes are multiples of four already, so no padding
        // enters the image size.
        uint32_t bitCount, colours, offset, image;
    } rows[] = {
        {platform::PixelFormat::XRGB8888(), 32, 0, 54, 800 * 4 * 600},
        {platform::PixelFormat::RGB565(), 16, 65536, 54 + 4 * 65536, 800 * 2 * 600},
        {platform::PixelFormat::RGB555(), 16, 65536, 54 + 4 * 65536, 800 * 2 * 600},
    };
    for (const Row& r : rows) {
        platform::Surface back(800, 600, r.format);
        platform::PutPixel(back, 0, 599, platform::MatchColor(0x0000FF, r.format));  // red, bottom left
        std::vector<uint8_t> file = EncodeScreenshot(back);
        // This has to stop the test on a mismatch, since the reads below index the vector without
        // a check.
        ASSERT_EQ(file.size(), r.offset + r.image);
        EXPECT_EQ(U16(file, 0), 0x4D42u);
        EXPECT_EQ(U32(file, 2), file.size());
        EXPECT_EQ(U32(file, 10), r.offset);
        EXPECT_EQ(U32(file, 14), 40u);
        EXPECT_EQ(U32(file, 18), 800u);
        // A positive height in a bitmap header means that the rows run from the bottom up.
        EXPECT_EQ(U32(file, 22), 600u);
        EXPECT_EQ(U16(file, 26), 1u);
        EXPECT_EQ(U16(file, 28), r.bitCount);
        EXPECT_EQ(U32(file, 30), 0u);
        EXPECT_EQ(U32(file, 34), r.image);
        EXPECT_EQ(U32(file, 46), r.colours);
        // The first row written is the bottom one: its first pixel is the red one.
        if (r.bitCount == 32) {
            // A 32-bit pixel is stored blue, green, red, so red is the third byte.
            EXPECT_EQ(file[r.offset + 2], 0xFF);
            EXPECT_EQ(file[r.offset + 0], 0x00);
        } else {
            // The 565 surface must give the same value: its red, 0xF800, is converted on the way
            // to the file.
            EXPECT_EQ(U16(file, r.offset), 0x7C00u);  // 5-5-5 red
        }
    }
}

class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        char tmpl[] = "/tmp/kova-shot-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        ASSERT_EQ(getcwd(previous, sizeof previous), previous);
        // The extra level makes ".." the test's own root, so the picture folder is created inside
        // it and removed with it.
        ASSERT_TRUE(platform::CreateDirectory(root + "/kova"));
        ASSERT_EQ(chdir((root + "/kova").c_str()), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(previous), 0);
        std::string cmd = "rm -rf '" + root + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string root;
    char previous[4096] = {};
};

TEST_F(InTempFolder, SavesIntoTheParentsPictureFolderWithoutReplacing) {
    platform::Surface back(8, 4, platform::PixelFormat::XRGB8888());
    EXPECT_EQ(SaveScreenshotFile(back), "..\\Picture\\KOVA0000.bmp");
    EXPECT_TRUE(platform::FileExists("../Picture/KOVA0000.bmp"));
    // On a file system that tells case apart, this name would not clash with KOVA0001.bmp, so only
    // a comparison that ignores case skips to 2.
    std::FILE* f = std::fopen("../Picture/kova0001.bmp", "wb");  // taken in another letter case
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(SaveScreenshotFile(back), "..\\Picture\\KOVA0002.bmp");
    EXPECT_EQ(platform::FileSize("../Picture/KOVA0002.bmp").value_or(0), 54u + 8 * 4 * 4);
}

}  // namespace
