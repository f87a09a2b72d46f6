// A whole frame composed headless and compared pixel by pixel with the expected picture.
// Run with --update-expected to rewrite the expected pictures after an intended change.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "WidgetFixture.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"
#include "widgets/GLTileImage.h"

namespace {

bool UpdateExpected() {
    for (const std::string& a : ::testing::internal::GetArgvs())
        if (a == "--update-expected") return true;
    return false;
}

std::string ExpectedPath(int depth) {
    return std::string(KOVA_SOURCE_DIR) + "/tests/fixtures/widgets/frame" + std::to_string(depth) + ".bmp";
}

// Background, an image over it, a slanted tile, a button, a check box, a half-transparent
// image and a sprite on its fifth frame; one hidden image that must not show.
platform::Bitmap Compose(int depth) {
    fixture::Screen s(depth);
    GLResource* a = s.archive.get();
    EXPECT_TRUE(s.screen->SetBackground(a, "back.bmp"));
    GLImage picture(0, s.screen.get(), RECT{2, 2, 14, 12}, a, "picture.bmp", TRUE);
    GLTileImage tile(0, s.screen.get(), RECT{20, 4, 24, 44}, a, "tile.bmp", 2, TRUE);
    GLButton button(0, s.screen.get(), RECT{34, 2, 44, 10}, a, "button.bmp", 10, 8, 3, TRUE);
    button.SetFrame(2);
    GLCheckBox check(0, s.screen.get(), 34, 14, 42, 22, a, "check.bmp", 8, 8, TRUE, TRUE);
    GLImage faded(0, s.screen.get(), RECT{6, 30, 18, 40}, a, "picture.bmp", TRUE);
    faded.SetAlpha(127);
    GLImage hidden(0, s.screen.get(), RECT{46, 30, 58, 40}, a, "picture.bmp", FALSE);
    GLSprite sprite(0, s.screen.get(), RECT{50, 14, 54, 18}, a, "sprite.bmp", 4, 4, 15, TRUE);
    sprite.SetFrame(4);
    s.screen->Flip();
    return s.Frame();
}

void CheckGolden(int depth) {
    platform::Bitmap got = Compose(depth);
    ASSERT_EQ(got.width, 64);
    ASSERT_EQ(got.height, 48);
    std::string path = ExpectedPath(depth);
    if (UpdateExpected()) {
        std::vector<uint8_t> bytes = platform::EncodeBmp24(got);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return;
    }
    platform::Bitmap expected;
    ASSERT_EQ(platform::LoadImageFile(path, &expected), platform::BitmapError::None) << path;
    ASSERT_EQ(expected.width, got.width);
    ASSERT_EQ(expected.height, got.height);
    int differing = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (got.At(x, y) != expected.At(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): got " << std::hex << got.At(x, y)
                              << ", expected " << expected.At(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace

TEST(FrameGolden, Composed32Bits) { CheckGolden(32); }

TEST(FrameGolden, Composed16Bits) { CheckGolden(16); }

TEST(FrameGolden, FlipPostsFlippedAfterPresenting) {
    fixture::Screen s;
    s.screen->Flip();
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, WM_FLIPPED);
    EXPECT_EQ(s.display.PresentCount(), 1);
}
