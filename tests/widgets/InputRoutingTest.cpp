// Input routing of the screen: which widget's handler runs and what reaches the frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingSink.h"
#include "TestWidget.h"
#include "platform/Clock.h"
#include "support/Headless.h"
#include "widgets/GLFatal.h"
#include "widgets/WidgetCodes.h"

namespace {

// Packs a mouse position with x in the low word and y in the high word, so At(10, 10) is 10 + 10 *
// 65536 = 655370. Nothing is masked: x must lie between 0 and 65535, or it would spill into y.
LPARAM At(int x, int y) { return LPARAM(x) | (LPARAM(y) << 16); }

using Calls = std::vector<std::string>;
using Posts = std::vector<platform::Message>;

// Posts are equal when message, wParam and lParam match in the same order. The size check comes
// first because the loop indexes both lists by the length of a.
bool SamePosts(const Posts& a, const Posts& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].message != b[i].message || a[i].wParam != b[i].wParam || a[i].lParam != b[i].lParam)
            return false;
    return true;
}

// Writes each post as message/wParam/lParam, so a failing row of the table shows what really
// arrived.
std::string Describe(const Posts& posts) {
    std::string s;
    for (const auto& p : posts)
        s += std::to_string(p.message) + "/" + std::to_string(p.wParam) + "/" +
             std::to_string(p.lParam) + " ";
    return s;
}

// A notification is the widget's base plus a small offset. The tests expect + 7 for a move, + 8
// and + 9 for left up and down, + 10 for right up and + 13 for a key.
constexpr int kA = GLBaseID(1), kB = GLBaseID(2), kC = GLBaseID(3);

// The screen is given the sink, and each widget is given the screen, so they are declared in that
// order and destroyed in reverse: widgets first, then the screen, then the sink.
struct Scene {
    testsupport::Headless headless{testsupport::StartingAt(5000)};
    platform::DrivenClock& clock = headless.clock;
    RecordingSink sink;
    GLScreen screen{&sink, 800, 600};
    // A at the bottom, B overlapping it with a hole, C inactive on top of both.
    TestWidget a{&screen, "A", kA, RECT{0, 0, 100, 100}};
    TestWidget b{&screen, "B", kB, RECT{50, 50, 150, 150}};
    // C covers every point the table uses, so any call recorded for it would mean that an inactive
    // widget was hit.
    TestWidget c{&screen, "C", kC, RECT{0, 0, 200, 200}, false};
    Scene() {
        // The hole is in screen coordinates: (58, 58) falls in it, and A lies below at that point.
        b.SetHole(RECT{55, 55, 65, 65});
        // The call log is static and shared by all test widgets, so it is emptied here to keep
        // entries of an earlier test out of this one.
        TestWidget::Calls().clear();
    }
};

}  // namespace

// The rows are not independent: focus and hover carry over from one to the next. The click on B
// expects "A.kill" only because the first row gave A the focus, so inserting or reordering rows
// changes what later ones must expect.
TEST(InputRouting, Table) {
    Scene s;
    struct Step {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        Calls calls;
        Posts posts;
    };
    // (10, 10) lies in A alone, (58, 58) in A and in B's hole, (80, 80) in both A and B, and (180,
    // 180) only in the inactive C.
    const LPARAM p10 = At(10, 10), p58 = At(58, 58), p80 = At(80, 80), p180 = At(180, 180);
    const std::vector<Step> steps = {
        {"click on A takes the focus", WM_LBUTTONDOWN, MK_LBUTTON, p10, {"A.down", "A.focus"},
         {{UINT(kA + 9), MK_LBUTTON, p10}}},
        {"click in B's hole falls to A, focus stays", WM_LBUTTONDOWN, MK_LBUTTON, p58, {"A.down"},
         {{UINT(kA + 9), MK_LBUTTON, p58}}},
        {"click on B moves the focus", WM_LBUTTONDOWN, MK_LBUTTON, p80,
         {"B.down", "B.focus", "A.kill"}, {{UINT(kB + 9), MK_LBUTTON, p80}}},
        {"click where only the inactive C lies is re-posted", WM_LBUTTONDOWN, MK_LBUTTON, p180, {},
         {{WM_LBUTTONDOWN, MK_LBUTTON, p180}}},
        {"characters go to the focus widget", WM_CHAR, 'x', 1, {"B.char"}, {}},
        {"key down to the focus widget, which notifies", WM_KEYDOWN, VK_RETURN, 1, {"B.keydown"},
         {{UINT(kB + 13), VK_RETURN, 1}}},
        {"a move over the hole still hits B", WM_MOUSEMOVE, 0, p58, {"B.move"},
         {{UINT(kB + 7), 0, p58}, {WM_MOUSEMOVE, 0, p58}}},
        {"moving to A leaves B", WM_MOUSEMOVE, 0, p10, {"A.move", "B.leave"},
         {{UINT(kA + 7), 0, p10}, {WM_MOUSEMOVE, 0, p10}}},
        {"moving off every widget leaves A", WM_MOUSEMOVE, 0, p180, {"A.leave"},
         {{WM_MOUSEMOVE, 0, p180}}},
        {"button up on B", WM_LBUTTONUP, 0, p80, {"B.up"}, {{UINT(kB + 8), 0, p80}}},
        {"right button up on A", WM_RBUTTONUP, 0, p10, {"A.rup"}, {{UINT(kA + 10), 0, p10}}},
        {"right button up on nothing is re-posted", WM_RBUTTONUP, 0, p180, {},
         {{WM_RBUTTONUP, 0, p180}}},
        {"right button down is not routed", WM_RBUTTONDOWN, 0, p10, {}, {}},
    };
    for (const Step& st : steps) {
        TestWidget::Calls().clear();
        s.screen.WindowProc(st.message, st.wParam, st.lParam);
        EXPECT_EQ(TestWidget::Calls(), st.calls) << st.what;
        // Take also empties the sink, so each row is compared with its own posts only.
        Posts got = s.sink.Take();
        EXPECT_TRUE(SamePosts(got, st.posts)) << st.what << ": " << Describe(got);
    }
    // The clicks gave B the focus, and the moves, button releases and right clicks after them must
    // not have taken it away.
    EXPECT_EQ(s.screen.GetFocusObject(), &s.b);
}

TEST(InputRouting, KeysWithoutFocusOrToAnInactiveFocus) {
    Scene s;
    s.screen.WindowProc(WM_KEYDOWN, 'A', 0);
    s.screen.WindowProc(WM_CHAR, 'a', 0);
    EXPECT_EQ(s.sink.Count(), 0u) << "key messages are never re-posted";

    // The click gives B the focus. Its posts are taken out and the call log is cleared, so the
    // counts below belong to the key alone.
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(80, 80));
    s.sink.Take();
    s.b.DeActive();
    TestWidget::Calls().clear();
    s.screen.WindowProc(WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(TestWidget::Calls(), Calls{"B.keydown"}) << "an inactive focus widget still gets keys";
    EXPECT_EQ(s.sink.Count(), 0u) << "but posts nothing";
}

TEST(InputRouting, PixelTestOnlyWhereSet) {
    Scene s;
    // With the pixel test off the hole no longer counts, so the same click that fell through to A
    // in the table now hits B.
    s.b.SetPixelTest(FALSE);
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(58, 58));
    EXPECT_EQ(TestWidget::Calls(), (Calls{"B.down", "B.focus"}));
}

TEST(InputRouting, FocusMovesToTheWidgetAndStaysOnEmptySpace) {
    Scene s;
    s.a.SetFocus(0, 0);
    TestWidget::Calls().clear();
    s.a.SetFocus(0, 0);
    // The new focus widget is told before the old one. When both are A, its kill handler runs
    // last, yet A must remain the focus object.
    EXPECT_EQ(TestWidget::Calls(), (Calls{"A.focus", "A.kill"}));
    EXPECT_EQ(s.screen.GetFocusObject(), &s.a) << "re-focusing keeps the focus";
}

TEST(WidgetBase, EdgesNotifyAndHoverTick) {
    Scene s;
    // The hit test includes all four edges, so a rectangle from 0 to 100 accepts 101 positions per
    // axis while GetWidth reports 100.
    EXPECT_TRUE(s.a.PtIn(100, 100)) << "right and bottom edges are inside";
    EXPECT_FALSE(s.a.PtIn(101, 50));
    EXPECT_FALSE(s.a.PtIn(50, 101));

    s.c.OnLButtonUp(0, 0);
    EXPECT_EQ(s.sink.Count(), 0u) << "a hidden widget posts nothing even when called directly";

    s.screen.WindowProc(WM_MOUSEMOVE, 0, At(10, 10));
    EXPECT_EQ(s.screen.GetHoverObject(), &s.a);
    EXPECT_EQ(s.screen.GetHoverTick(), 5000u);
    s.clock.Advance(30);
    s.a.MoveTo(1, 1);
    EXPECT_EQ(s.screen.GetHoverTick(), 5030u) << "moving the hover widget restarts the delay";
    s.clock.Advance(30);
    s.a.DeActive();
    EXPECT_EQ(s.screen.GetHoverTick(), 5060u) << "hiding it too";
    s.clock.Advance(30);
    s.a.Active();
    // The clock reads 5090 by now, but the hover tick stays at the 5060 set by DeActive.
    EXPECT_EQ(s.screen.GetHoverTick(), 5060u) << "showing it does not";
    EXPECT_EQ(s.a.GetWidth(), 100) << "MoveTo keeps the size";
}

// A widget that belongs to no screen has nowhere to post and no focus to take, and its handlers
// must simply return. Moving it to (5, 5) keeps the 10 by 10 size, so (15, 15) is its inclusive
// far corner.
TEST(WidgetBase, WidgetWithoutScreen) {
    GLObject loose;
    loose.SetRect(0, 0, 10, 10);
    loose.MoveTo(5, 5);
    EXPECT_TRUE(loose.PtIn(15, 15));
    loose.OnLButtonDown(0, 0);
    loose.SetFocus(0, 0);
}

TEST(WidgetBase, DestroyedWidgetLeavesNoReference) {
    Scene s;
    // D lies clear of C's 200 by 200 area and of the other widgets, so the mouse at (305, 305) can
    // hit nothing else.
    auto d = std::make_unique<TestWidget>(&s.screen, "D", kC, RECT{300, 300, 310, 310});
    d->SetDraggable(TRUE);
    // The move makes D the hover object and the click makes it both focus and drag object, so one
    // destruction tests all three references.
    s.screen.WindowProc(WM_MOUSEMOVE, 0, At(305, 305));
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(305, 305));
    ASSERT_EQ(s.screen.GetDragObject(), d.get());
    d.reset();
    EXPECT_EQ(s.screen.GetDragObject(), nullptr);
    EXPECT_EQ(s.screen.GetFocusObject(), nullptr);
    EXPECT_EQ(s.screen.GetHoverObject(), nullptr);
    EXPECT_EQ(s.screen.GetObjectCount(), 3);
    // This move would send a leave to the former hover widget, so it shows that the screen no
    // longer reaches for the deleted D.
    s.screen.WindowProc(WM_MOUSEMOVE, 0, At(10, 10));
}

// A drag goes from click to click: one button down picks the widget up, moves carry it, and the
// next button down drops it. No button up is needed.
TEST(DragAndDrop, PickCarryAndDrop) {
    Scene s;
    TestWidget target(&s.screen, "T", kB, RECT{400, 0, 500, 100});
    TestWidget cover(&s.screen, "K", kB, RECT{400, 0, 450, 50});  // on top, refuses drops
    TestWidget drag(&s.screen, "D", kC, RECT{300, 300, 320, 320});
    target.SetAcceptDrop(TRUE);
    drag.SetDraggable(TRUE);
    s.screen.MoveObjectTo(&drag, 0);  // at the bottom: a carried widget comes to the top

    // The grab point is 305 - 300 = 5 pixels in from the left and top edges, and this offset holds
    // for the whole drag.
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(305, 305));
    Posts got = s.sink.Take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, UINT(kC + 1)) << "drag begun";
    EXPECT_EQ(got[1].message, UINT(kC + 9));

    s.screen.WindowProc(WM_MOUSEMOVE, 0, At(420, 20));
    EXPECT_EQ(s.screen.IndexOf(&drag), s.screen.GetObjectCount() - 1);
    // The mouse at (420, 20) less the grab offset of 5 puts the corner at (415, 15).
    EXPECT_EQ(drag.GetX(), 415) << "the grab point stays under the mouse";
    EXPECT_EQ(drag.GetY(), 15);
    s.sink.Take();

    // Dropped where the cover lies over the target: no target, back to the origin.
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(420, 20));
    // (420, 20) is inside both cover and target. The topmost widget under the carried one decides,
    // and since it refuses drops the search does not go on to the target below.
    EXPECT_EQ(drag.GetX(), 300);
    EXPECT_EQ(drag.GetY(), 300);
    EXPECT_EQ(s.screen.GetDragObject(), nullptr);
    s.sink.Take();

    // Picked again and dropped on the uncovered part of the target.
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(305, 305));
    s.screen.WindowProc(WM_MOUSEMOVE, 0, At(480, 80));
    s.sink.Take();
    s.screen.WindowProc(WM_LBUTTONDOWN, 0, At(480, 80));
    got = s.sink.Take();
    // The order is fixed: the dragged widget reports its target, the target reports what it
    // received, and the ordinary button down comes last. target and cover share the ID kB, so the
    // pointer in wParam is what tells them apart.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, UINT(kC + 2));
    EXPECT_EQ(got[0].wParam, reinterpret_cast<WPARAM>(&target));
    EXPECT_EQ(got[1].message, UINT(kB + 3));
    EXPECT_EQ(got[1].wParam, reinterpret_cast<WPARAM>(&drag));
    EXPECT_EQ(got[2].message, UINT(kC + 9));
    EXPECT_EQ(drag.GetX(), 475) << "stays where it was dropped";
}

namespace {
// Turns the exit into an exception carrying status and text, so EXPECT_THROW can observe it and
// the test process goes on.
[[noreturn]] void ThrowOnExit(int status, const std::string& text) {
    throw std::runtime_error(std::to_string(status) + ":" + text);
}
}  // namespace

TEST(DrawList, MoveObjectToAndBadIndexes) {
    Scene s;
    struct Case {
        GLObject* w;
        int n;
        std::vector<GLObject*> order;
    };
    // Each case starts from the order the previous one left. n counts positions before the widget
    // is taken out: in the last case A is at 0 in A, C, B, and n = 2 puts it before B, which is
    // index 1 afterwards.
    const std::vector<Case> cases = {
        {&s.a, 3, {&s.b, &s.c, &s.a}},  // to the top
        {&s.a, 3, {&s.b, &s.c, &s.a}},  // already on top: unchanged
        {&s.a, 0, {&s.a, &s.b, &s.c}},  // to the bottom
        {&s.c, 1, {&s.a, &s.c, &s.b}},
        {&s.a, 2, {&s.c, &s.a, &s.b}},  // n > i: ends at n - 1
    };
    for (const Case& c : cases) {
        s.screen.MoveObjectTo(c.w, c.n);
        std::vector<GLObject*> order;
        for (int i = 0; i < s.screen.GetObjectCount(); ++i) order.push_back(s.screen.GetObjectAt(i));
        EXPECT_EQ(order, c.order);
    }
    EXPECT_EQ(s.screen.GetObjectAt(-1), nullptr);
    EXPECT_EQ(s.screen.GetObjectAt(3), nullptr);

    // The handler is shared by the whole program, so the old one is put back below. EXPECT_THROW
    // does not leave the test on failure, so that line is still reached.
    GLExitHandler old = GLSetExitHandler(ThrowOnExit);
    GLObject unlisted;
    EXPECT_THROW(s.screen.MoveObjectTo(&unlisted, 0), std::runtime_error);
    // With three widgets, 3 is the highest valid position and means the top; 4 is already out of
    // range.
    EXPECT_THROW(s.screen.MoveObjectTo(&s.a, 4), std::runtime_error);
    EXPECT_THROW(s.screen.MoveObjectTo(&s.a, -1), std::runtime_error);
    GLSetExitHandler(old);
    // The refused moves must not have dropped a widget from the list.
    EXPECT_EQ(s.screen.GetObjectCount(), 3);
}
