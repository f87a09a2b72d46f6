// Widget sprites: the animation engine, positions per frame, the screen's cursor.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "widgets/GLSprite.h"
#include "widgets/WidgetCodes.h"

namespace {
constexpr int kBase = GLBaseID(8);
}  // namespace

// One sprite runs through every case, so each case starts from the frame, mode and sink the
// previous one left behind.
TEST(Sprite, PlayTable) {
    fixture::Screen s;
    GLSprite sp(kBase, s.screen.get(), RECT{0, 0, 4, 4}, s.archive.get(), "sprite.bmp", 4, 4, 15, TRUE);
    // Each Draw comes 31 ms after the last: an interval of 30 steps on every one.
    auto run = [&](int draws) {
        std::vector<int> frames;
        for (int i = 0; i < draws; ++i) {
            s.clock.Advance(31);
            sp.Draw();
            frames.push_back(sp.GetFrame());
        }
        return frames;
    };
    // A start above the end plays downwards. The first Draw already steps, so 3 itself is never
    // recorded: 2, 1, 0, then the sprite rests on 0 and the two extra draws must not post the end
    // again.
    sp.Play(3, 0, 30, 1);
    EXPECT_EQ(run(5), (std::vector<int>{2, 1, 0, 0, 0}));
    EXPECT_FALSE(sp.IsPlaying());
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u) << "code 4 once";
    EXPECT_EQ(posted[0].message, UINT(kBase + GLN_ANIMEND));

    sp.Play(0, 2, 30, 1);
    EXPECT_EQ(run(4), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(s.sink.Count(), 1u);
    // Emptying the sink here keeps the next count down to what the next play posts.
    s.sink.Take();

    sp.Play(0, 2, 30, 0);
    run(4);
    EXPECT_EQ(s.sink.Count(), 1u) << "repeat 0 ends after one pass, as 1 does";
    s.sink.Take();

    // A range of one frame ends on its first step, still showing 5 and still posting the end.
    sp.Play(5, 5, 30, 1);
    EXPECT_EQ(run(1), std::vector<int>{5});
    EXPECT_EQ(s.sink.Count(), 1u);
    s.sink.Take();

    sp.Play(0, 1, 30, -1);
    EXPECT_EQ(run(5), (std::vector<int>{1, 0, 1, 0, 1}));
    sp.Stop();
    run(2);
    EXPECT_EQ(s.sink.Count(), 0u) << "endless play and Stop post nothing";

    // Frame 0 lies below the range, so the sprite climbs through 1 and 2 into 3..6 and only then
    // wraps, from 6 back to 3.
    sp.SetFrame(0);
    sp.SetFrameRange(3, 6);
    sp.SetInterval(30);
    EXPECT_EQ(run(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 3, 4}));
    EXPECT_EQ(s.sink.Count(), 0u) << "an interval alone cycles without counting";
}

TEST(Sprite, PositionsPerFrame) {
    fixture::Screen s;
    GLSprite2 dice(kBase, s.screen.get(), RECT{40, 30, 44, 34}, s.archive.get(), "sprite.bmp", 4, 4, 15, TRUE);
    // The index is the frame number: frame 1 goes to (3, 4), while frame 5 has no entry among the
    // two.
    POINT path[2] = {{1, 2}, {3, 4}};
    dice.SetFrame(1);
    dice.Draw();
    EXPECT_EQ(dice.GetX(), 40) << "every frame at the construction point";
    dice.SetPositions(path, 2);
    dice.Draw();
    EXPECT_EQ(dice.GetX(), 3);
    EXPECT_EQ(dice.GetY(), 4);
    dice.SetFrame(5);
    dice.Draw();
    EXPECT_EQ(dice.GetX(), 40) << "frames past the points keep the first position";
}

TEST(Screen, CursorIsNeverInTheDrawList) {
    fixture::Screen s;
    ASSERT_TRUE(s.screen->CreateCursor(RECT{-12, -20, 0, 0}, s.archive.get(), "sprite.bmp", 4, 4, 1));
    // The second call checks that creating the cursor again adds nothing to the object list
    // either.
    ASSERT_TRUE(s.screen->CreateCursor(RECT{-12, -20, 0, 0}, s.archive.get(), "sprite.bmp", 4, 4, 1));
    EXPECT_EQ(s.screen->GetObjectCount(), 0);
    s.screen->ShowCustomCursor(TRUE);
    EXPECT_FALSE(s.display.CursorVisible());
    // The cursor takes the mouse position as it is; the -12 and -20 of its rectangle do not shift
    // GetX.
    s.screen->WindowProc(WM_MOUSEMOVE, 0, fixture::At(20, 20));
    EXPECT_EQ(s.screen->GetCursor()->GetX(), 20);
    s.screen->ShowCustomCursor(FALSE);
    EXPECT_TRUE(s.display.CursorVisible());
}

TEST(Sprite, BlendAndPixelTest) {
    fixture::Screen s;
    GLSprite sp(kBase, s.screen.get(), RECT{8, 8, 12, 12}, s.archive.get(), "sprite.bmp", 4, 4, 15, TRUE);
    sp.SetFrame(7);  // colour 7 * 16 + 8 = 120 in blue
    // Frame() reads the presented picture, so each change needs a Flip before its pixel is
    // checked.
    s.screen->Flip();
    EXPECT_EQ(s.Frame().At(9, 9), 120u) << "alpha 0: a keyed copy";
    sp.SetAlpha(128);
    s.screen->Flip();
    EXPECT_EQ(s.Frame().At(9, 9), 60u) << "alpha 128 over black: half the colour";
    EXPECT_FALSE(sp.IsTransparentAt(0, fixture::At(9, 9)));
    // The sprite covers x 8 to 11, so 13 is past its right edge.
    EXPECT_TRUE(sp.IsTransparentAt(0, fixture::At(13, 9))) << "outside the frame nothing shows";
}
