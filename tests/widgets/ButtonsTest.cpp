// Buttons: automatic frames, frames set by the owner, the pixel-exact hit test.
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "widgets/GLButton.h"
#include "widgets/GLCheckBox.h"
#include "widgets/WidgetCodes.h"

using fixture::At;

namespace {
// Drives buttons with mouse messages sent through the screen's window procedure, then checks the
// frame shown and the messages posted to the recording sink. A widget posts its base id plus a
// notification code, and Codes takes what was recorded since the last call with kBase removed, so
// the tables can name bare codes. Plain window messages show up beside them unchanged.
constexpr int kBase = GLBaseID(5);

std::vector<UINT> Codes(RecordingSink& sink) { return sink.TakeCodes(UINT(kBase)); }
}  // namespace

TEST(Button, AutomaticFramesTable) {
    fixture::Screen s;
    struct Step {
        const char* what;
        UINT message;
        int x, y;
        int frame;
        std::vector<UINT> codes;
    };
    for (int frames : {3, 2}) {
        GLButton b(kBase, s.screen.get(), RECT{10, 10, 20, 18}, s.archive.get(), "button.bmp", 10, 8, frames, TRUE);
        b.EnableHoverFrames();
        // Frame 1 is the pressed look and frame 2 the hover look. A two-frame strip has no frame
        // 2, so hovering and releasing over the button both show frame 0.
        const int hover = frames == 3 ? 2 : 0;
        // The steps build on each other and must stay in this order: the release returns to the
        // hover frame because the pointer is still inside the button. Moving over the button posts
        // its own code and the plain move, while a move with the button held posts the plain move
        // alone.
        const std::vector<Step> steps = {
            {"move over", WM_MOUSEMOVE, 15, 15, hover, {GLN_MOUSEMOVE, WM_MOUSEMOVE}},
            {"press", WM_LBUTTONDOWN, 15, 15, 1, {GLN_LBUTTONDOWN}},
            {"move while pressed", WM_MOUSEMOVE, 16, 15, 1, {WM_MOUSEMOVE}},
            {"release", WM_LBUTTONUP, 16, 15, hover, {GLN_LBUTTONUP}},
            {"leave", WM_MOUSEMOVE, 40, 40, 0, {WM_MOUSEMOVE}},
        };
        for (const Step& st : steps) {
            s.screen->WindowProc(st.message, 0, At(st.x, st.y));
            EXPECT_EQ(b.GetFrame(), st.frame) << frames << " frames: " << st.what;
            EXPECT_EQ(Codes(s.sink), st.codes) << frames << " frames: " << st.what;
        }
    }
}

TEST(Button, FramesAreTheOwnersWithoutAutomaticFrames) {
    fixture::Screen s;
    GLButton b(kBase, s.screen.get(), RECT{10, 10, 20, 18}, s.archive.get(), "button.bmp", 10, 8, 3, TRUE);
    s.screen->WindowProc(WM_MOUSEMOVE, 0, At(15, 15));
    s.screen->WindowProc(WM_LBUTTONDOWN, 0, At(15, 15));
    // EnableHoverFrames was not called, so neither the move nor the press changes the frame.
    EXPECT_EQ(b.GetFrame(), 0);
    b.SetFrame(1);
    EXPECT_EQ(b.GetFrame(), 1);
    // Three frames are numbered 0 to 2, so 3 is the first value out of range; a refused call
    // leaves the current frame in place.
    b.SetFrame(3);
    EXPECT_EQ(b.GetFrame(), 1) << "a frame the strip does not hold is refused";
    b.SetFrame(-1);
    EXPECT_EQ(b.GetFrame(), 1);
}

TEST(Button, ClickOnAKeyPixelGoesToTheWidgetBelow) {
    fixture::Screen s;
    GLCheckBox below(GLBaseID(6), s.screen.get(), 10, 10, 18, 18, s.archive.get(), "check.bmp", 8, 8, TRUE, TRUE);
    // The button has to be made after the check box, over the same corner, so that it lies on top
    // and gets the first chance at the click.
    GLButton b(kBase, s.screen.get(), RECT{10, 10, 20, 18}, s.archive.get(), "button.bmp", 10, 8, 3, TRUE);
    s.screen->WindowProc(WM_LBUTTONDOWN, 0, At(12, 12));  // the hole of frame 0
    EXPECT_FALSE(below.IsChecked()) << "the check box took the click and flipped";
    auto posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, UINT(GLBaseID(6) + GLN_LBUTTONDOWN));

    b.DeActive();
    s.screen->WindowProc(WM_LBUTTONDOWN, 0, At(30, 30));
    posted = s.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, WM_LBUTTONDOWN) << "no widget: re-posted to the frame";
}

