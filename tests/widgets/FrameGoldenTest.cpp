// A whole frame composed headless and compared pixel by pixel with the expected picture.
// Run with --update-expected to rewrite the expected pictures after an intended change.
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "support/Golden.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/GLImage.h"
#include "widgets/GLSprite.h"
#include "widgets/GLTileImage.h"

namespace {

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
    testsupport::ExpectGoldenImage(testsupport::FixturePath("widgets/frame" + std::to_string(depth) + ".png"), got);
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
