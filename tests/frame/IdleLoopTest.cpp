// The game loop in the message loop's idle time: a frame at most every 33 ms (unsigned, across
// the wrap), the task lists on every pass, a frame that throws lost alone.
#include <stdexcept>

#include "FrameFixture.h"
#include "foundation/Task.h"

namespace {

class CountingTask : public CTask {
public:
    explicit CountingTask(int* runs) : m_pRuns(runs) { m_nRunMode = RUN_ALWAYS; }
    void OnRun() override { ++*m_pRuns; }

private:
    int* m_pRuns;
};

class IdleLoopTest : public FrameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartedUp());
        app->OnIdle(0);  // renders: the last render tick is now, the clock 1 ms on
    }
    int Presents() const { return h.display.PresentCount(); }
};

TEST_F(IdleLoopTest, AFrameAtMostEvery33MsTheTasksOnEveryPass) {
    int runs = 0;
    TaskAdd(new CountingTask(&runs));
    const int before = Presents();
    for (int pass = 0; pass < 12; ++pass) app->OnIdle(pass);  // 1 ms each: no frame due
    EXPECT_EQ(Presents(), before);
    EXPECT_EQ(runs, 10);  // two passes to start the task, then one run per pass
    h.clock.Advance(20);  // 33 ms after the last frame at the next pass
    app->OnIdle(1);
    EXPECT_EQ(Presents(), before);
    app->OnIdle(2);  // 34 ms
    EXPECT_EQ(Presents(), before + 1);
    ClearAllTasks();
}

TEST_F(IdleLoopTest, ThroughTheWrapOfTheTick) {
    h.clock.Set(0xFFFFFFF0u);
    app->OnIdle(0);  // a frame 0xFFFFFFF0 ms "after" the last one: renders, last = 0xFFFFFFF0
    const int before = Presents();
    h.clock.Set(0xFFFFFFF0u + 34);  // wrapped to 18
    app->OnIdle(1);
    EXPECT_EQ(Presents(), before + 1);
}

TEST_F(IdleLoopTest, AFrameThatThrowsIsLostAlone) {
    frame->m_Hooks.AnimeStatus = [](CMainFrame&) { throw std::runtime_error("broken panel"); };
    const int before = Presents();
    h.clock.Advance(40);
    EXPECT_NO_THROW(app->OnIdle(0));
    EXPECT_EQ(Presents(), before);
    frame->m_Hooks.AnimeStatus = nullptr;
    h.clock.Advance(40);
    app->OnIdle(0);
    EXPECT_EQ(Presents(), before + 1);
}

}  // namespace
