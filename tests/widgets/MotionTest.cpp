// The motion controller: passes driven by hand under a driven tick, and the worker thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "RecordingSink.h"
#include "widgets/GLMobileBase.h"
#include "widgets/GLMotionType.h"

namespace {

// A holder that records where it was sent.
class Mobile : public GLMobileBase {
public:
    BOOL IsActive() override { return active.load(); }
    void DeActive() override { active = FALSE; }
    void Active() override { active = TRUE; }
    void Move(int nx, int ny) override {
        x = nx;
        y = ny;
        ++moves;
    }
    // Atomic because in the threaded test the worker writes these while the test thread may read
    // them. Positions start at -1, which tells a holder that was never moved from one sent to 0.
    std::atomic<BOOL> active{TRUE};
    std::atomic<int> x{-1}, y{-1}, moves{0};
};

// The controller keeps a pointer to the sink and a tick function that reads now, so both are
// declared before it and outlive it. FALSE means no worker thread: passes happen only when a test
// calls RunOnce.
struct Rig {
    std::atomic<DWORD> now{1000};
    RecordingSink sink;
    GLMotionType motion{&sink, FALSE, 50, 10, [this] { return now.load(); }};

    // One worker pass, 50 ms after the previous one.
    void Pass() {
        // The tick has to advance first, since RunOnce does nothing until a full 50 ms period has
        // passed.
        now += 50;
        ASSERT_TRUE(motion.RunOnce());
    }
};

constexpr UINT kEnd = 0x3000;

}  // namespace

TEST(Motion, TimedMotionStepsInWholeUnitsAndEndsOnce) {
    Rig r;
    Mobile m;
    POINT from{0, 0}, to{30, 0};
    r.motion.MoveTo(&m, &from, &to, 150.0, kEnd, 77);  // 3 pixels per 20 ms unit
    EXPECT_EQ(r.motion.FindMotion(&m), 0);
    r.Pass();
    EXPECT_EQ(m.moves, 0) << "the first pass only stamps the start";
    r.Pass();
    EXPECT_EQ(m.x, 6) << "50 ms = 2 whole units";
    // Positions come from the total time since the start, not from the previous pass. 50 ms holds
    // 2 units and a rest of 10 ms, and two such rests make the fifth unit at 100 ms: 5 * 3 = 15.
    r.Pass();
    EXPECT_EQ(m.x, 15) << "100 ms = 5 units";
    EXPECT_EQ(r.sink.Count(), 0u);
    r.Pass();
    // 150 ms holds 7 whole units of 20 ms, so x = 7 * 3 = 21.
    EXPECT_EQ(m.x, 21);
    EXPECT_EQ(r.sink.Count(), 0u);
    r.Pass();
    EXPECT_EQ(m.x, 30) << "200 ms = 10 units: on the target";
    EXPECT_EQ(m.y, 0);
    // One more pass after the arrival shows that the end is posted exactly once and the motion has
    // left the list.
    r.Pass();
    auto posted = r.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, kEnd);
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_EQ(posted[0].lParam, 77);
    EXPECT_EQ(r.motion.FindMotion(&m), -1);
}

TEST(Motion, PassesRunOnlyEveryPeriod) {
    Rig r;
    r.now += 49;
    EXPECT_FALSE(r.motion.RunOnce());
    r.now += 1;
    EXPECT_TRUE(r.motion.RunOnce());
}

TEST(Motion, InactiveObjectWaitsAndLaterJumps) {
    Rig r;
    Mobile m;
    // Steps are in 1/256 pixel per 20 ms unit, so 256 is one whole pixel.
    POINT from{0, 0}, to{0, 100}, step{0, 256};  // one pixel per unit, down
    r.motion.AddMotion(&m, &from, &to, &step, kEnd, 0);
    m.active = FALSE;
    r.Pass();
    r.Pass();
    EXPECT_EQ(m.moves, 0) << "neither moves nor starts its clock";
    m.active = TRUE;
    r.Pass();  // stamps
    r.Pass();
    EXPECT_EQ(m.y, 2);
    m.active = FALSE;
    r.Pass();
    r.Pass();
    m.active = TRUE;
    // Two passes were skipped while inactive, but the start stamp did not move: this is 200 ms
    // after it, so y = 200 / 20 = 10 in one jump from 2.
    r.Pass();
    EXPECT_EQ(m.y, 10) << "jumps forward by the time that passed (200 ms)";
    EXPECT_EQ(m.x, 0) << "the still axis is never touched";
}

// A motion without distance must still send the object to its position and post its end. As in a
// real motion, the first pass only stamps the start.
TEST(Motion, FromEqualsToEndsOnTheSecondPass) {
    Rig r;
    Mobile m;
    POINT p{40, 60};
    r.motion.MoveTo(&m, &p, &p, 150.0, kEnd, 1);
    r.Pass();
    EXPECT_EQ(r.sink.Count(), 0u);
    r.Pass();
    EXPECT_EQ(m.x, 40);
    EXPECT_EQ(m.y, 60);
    EXPECT_EQ(r.sink.Count(), 1u);
}

TEST(Motion, ReplaceAndRemove) {
    Rig r;
    Mobile m;
    POINT a{0, 0}, b{100, 0}, c{0, 100}, step{256, 256};
    r.motion.AddMotion(&m, &a, &b, &step, kEnd, 1);
    // An object has at most one timed motion, so adding another replaces the first.
    r.motion.AddMotion(&m, &a, &c, &step, kEnd + 1, 2);
    EXPECT_EQ(r.motion.m_vTimedMoves.size(), 1u) << "the first motion is dropped";
    EXPECT_EQ(r.sink.Count(), 0u) << "without its message";

    // The result is 0 when a motion was removed and -1 when there was none. The flag decides
    // whether the end message is posted.
    EXPECT_EQ(r.motion.RemoveMotion(&m, FALSE), 0);
    EXPECT_EQ(r.sink.Count(), 0u);
    EXPECT_EQ(r.motion.RemoveMotion(&m, TRUE), -1);

    r.motion.AddMotion(&m, &a, &c, &step, kEnd + 1, 2);
    EXPECT_EQ(r.motion.RemoveMotion(&m, TRUE), 0);
    auto posted = r.sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, kEnd + 1);
    EXPECT_EQ(posted[0].lParam, 2);
}

TEST(Motion, StepListAdvancesOneStepPerPass) {
    Rig r;
    Mobile m;
    auto item = std::make_unique<MotionItem>();
    item->object = &m;
    // Targets and steps are in 1/256 pixel here: 10 pixels to go at 4 pixels a pass.
    item->targetX = 10 * 256;
    item->stepX = 4 * 256;
    item->message = kEnd;
    // The list is edited directly rather than through AddMotion, so the edit stands between
    // SuspendWorker and ResumeWorker. The list then owns the item.
    r.motion.SuspendWorker();
    r.motion.m_vStepMoves.push_back(std::move(item));
    r.motion.ResumeWorker();
    EXPECT_EQ(r.motion.FindStepMotion(&m), 0);
    // Step motions have no stamping pass: the first pass already moves. The third would reach 12,
    // is held at 10, and both posts the end and removes the item.
    r.Pass();
    EXPECT_EQ(m.x, 4);
    r.Pass();
    EXPECT_EQ(m.x, 8);
    r.Pass();
    EXPECT_EQ(m.x, 10) << "the step passes the target and lands on it";
    EXPECT_EQ(r.sink.Count(), 1u);
    EXPECT_EQ(r.motion.FindStepMotion(&m), -1);
}

// The worker thread moves objects while this thread edits the lists (checked under TSan).
TEST(Motion, WorkerThreadFinishesMotionsWhileListsAreEdited) {
    // The tick, the sink and both holders are used by the worker, so they are declared outside the
    // block and outlive the controller.
    std::atomic<DWORD> now{0};
    RecordingSink sink;
    Mobile a, b;
    {
        GLMotionType motion(&sink, TRUE, 50, 1, [&now] { return now.load(); });
        POINT from{0, 0}, to{20, 0}, step{256, 0};
        motion.AddMotion(&a, &from, &to, &step, kEnd, 1);
        // b's motion is added and removed over and over while the worker handles a's. It is
        // removed without a message, so the single post expected below is a's.
        for (int i = 0; i < 50; ++i) {
            motion.AddMotion(&b, &from, &to, &step, 0, 0);
            motion.RemoveMotion(&b, FALSE);
            now += 10;
        }
        // The deadline uses real time, so a stuck worker fails the test instead of hanging it; the
        // motion itself runs on the driven tick.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sink.Count() == 0 && std::chrono::steady_clock::now() < deadline) {
            now += 10;
            std::this_thread::yield();
        }
    }
    auto posted = sink.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, kEnd);
    EXPECT_EQ(a.x, 20);
}
