/*
 * Compares text and pictures with expected files, or rewrites those files when the program was
 * started with the update option. Both checks report through GoogleTest, and a failed ASSERT
 * leaves just the helper, so the calling test runs on.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "support/Files.h"
#include "support/PngWriter.h"

namespace testsupport {

bool UpdateExpected() {
    // GoogleTest fills this list in InitGoogleTest; before that the answer is false.
    for (const std::string& a : ::testing::internal::GetArgvs())
        if (a == "--update-expected") return true;
    return false;
}

std::string FixturePath(const std::string& relative) {
    return std::string(KOVA_SOURCE_DIR) + "/tests/fixtures/" + relative;
}

void ExpectGoldenText(const std::string& path, const std::string& got) {
    if (UpdateExpected()) {
        EXPECT_TRUE(WriteFile(path, got)) << path;
        return;
    }
    ASSERT_TRUE(Exists(path)) << "missing golden image " << path << " (run with --update-expected)";
    EXPECT_EQ(got, ReadFile(path)) << "differs from " << path;
}

void ExpectGoldenImage(const std::string& path, const platform::Bitmap& got) {
    // Kept compressed, so that a change of the art adds little to the history.
    const std::string ext = ".png";
    // Checked in both modes, so a wrong name is not written either. The length test comes first
    // because the subtraction would wrap on a shorter path.
    ASSERT_TRUE(path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        << path << ": golden pictures are kept as " << ext << " files";
    if (UpdateExpected()) {
        const std::vector<uint8_t> png = EncodePng(got);
        // An empty bitmap encodes to nothing and stops here, leaving the expected file as it was.
        ASSERT_FALSE(png.empty()) << path << ": picture not encoded";
        EXPECT_TRUE(WriteFile(path, png)) << path;
        return;
    }
    platform::Bitmap expected;
    ASSERT_EQ(platform::LoadImageFile(path, &expected), platform::BitmapError::None)
        << path << " (run with --update-expected)";
    // Equal sizes are needed before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(expected.width, got.width);
    ASSERT_EQ(expected.height, got.height);
    // Counts every differing pixel but prints the first five: with 8 differing, five are listed
    // and the last check shows 8.
    int differing = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (got.At(x, y) != expected.At(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): got " << std::hex << got.At(x, y)
                              << ", expected " << expected.At(x, y);
    EXPECT_EQ(differing, 0) << "differs from " << path;
}

}  // namespace testsupport
