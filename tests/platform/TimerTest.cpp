/*
 * Exercises window timers on a driven clock, so periods are checked to the exact millisecond
 * without sleeping. The fixture builds its window on its own queue, and the replaced handler sorts
 * what arrives into timer ids and other messages. A test sets a timer and moves the clock, then
 * either pumps the queue through a MessageLoop or takes messages from it directly. Moving the
 * clock delivers nothing by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/MessageLoop.h"
#include "platform/MessageQueue.h"
#include "support/Headless.h"

using namespace platform;

namespace {

class TimerTest : public ::testing::Test {
protected:
    TimerTest() : window(queue, "Test", "Timers") {
        window.ReplaceHandler([this](Window&, UINT m, WPARAM w, LPARAM) -> LRESULT {
            if (m == WM_TIMER) fired.push_back(static_cast<UINT_PTR>(w));
            else other.push_back(m);
            return 0;
        });
    }
    // Lets `ms` pass in steps of 1 ms, handling what becomes due.
    void Run(DWORD ms) {
        // Advancing 300 ms at once would merge three expiries of a 100 ms timer into one message;
        // single steps deliver all three.
        for (DWORD i = 0; i < ms; ++i) {
            clock.Advance(1);
            MessageLoop(queue).PumpReady();
        }
    }

    // Declaration order matters: clock refers into headless and window is built on queue, so each
    // follows what it uses.
    testsupport::Headless headless{testsupport::StartingAt(1000)};
    DrivenClock& clock = headless.clock;
    MessageQueue queue;
    Window window;
    std::vector<UINT_PTR> fired;
    std::vector<UINT> other;
};

TEST_F(TimerTest, FiresOncePerPeriod) {
    window.SetTimer(105, 100);
    Run(99);
    EXPECT_TRUE(fired.empty());
    Run(1);
    EXPECT_EQ(fired, std::vector<UINT_PTR>{105});
    Run(300);
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(TimerTest, SettingAnIdAgainRestartsItsPeriod) {
    window.SetTimer(106, 3000);
    Run(2000);
    window.SetTimer(106, 3000);
    // Counted from the first call, the timer would fire 1000 ms into this run; the second call
    // moves that to 3000.
    Run(2999);
    EXPECT_TRUE(fired.empty());
    Run(1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, KilledTimerFiresNoMoreEvenWhenItWasDue) {
    window.SetTimer(107, 100);
    clock.Advance(500);  // due, not yet taken
    EXPECT_TRUE(window.KillTimer(107));
    Run(1000);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(window.KillTimer(107));
}

TEST_F(TimerTest, LateTimerIsCoalescedIntoOneMessage) {
    window.SetTimer(108, 100);
    clock.Advance(1000);  // ten periods pass while the thread is busy
    MessageLoop(queue).PumpReady();
    EXPECT_EQ(fired.size(), 1u);
    Run(99);
    EXPECT_EQ(fired.size(), 1u);  // the next one counts from the expiry just handled
    Run(1);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimerTest, TimerComesAfterEveryPostedMessage) {
    window.SetTimer(109, 10);
    clock.Advance(10);
    window.Post(WM_USER);
    window.Post(WM_USER + 1);
    QueuedMessage m;
    ASSERT_TRUE(queue.Peek(m, true));
    EXPECT_EQ(m.msg.message, WM_USER);
    ASSERT_TRUE(queue.Peek(m, true));
    EXPECT_EQ(m.msg.message, WM_USER + 1);
    ASSERT_TRUE(queue.Peek(m, true));
    EXPECT_EQ(m.msg.message, WM_TIMER);
    EXPECT_FALSE(queue.Peek(m, true));
}

TEST_F(TimerTest, CallbackReplacesTheMessage) {
    std::vector<DWORD> ticks;
    window.SetTimer(101, 1000, [&](Window& w, UINT_PTR id, DWORD tick) {
        EXPECT_EQ(&w, &window);
        EXPECT_EQ(id, 101u);
        ticks.push_back(tick);
    });
    Run(3000);
    EXPECT_TRUE(fired.empty());
    // The clock starts at 1000, so the first 1000 ms period ends at tick 2000.
    EXPECT_EQ(ticks, (std::vector<DWORD>{2000, 3000, 4000}));
}

TEST_F(TimerTest, WorksAcrossTheTickWrap) {
    // The due tick wraps: 0xFFFFFFF0 + 0x20 is 0x10, below the current tick, so a plain comparison
    // would fire at once.
    clock.Set(0xFFFFFFF0u);
    window.SetTimer(110, 0x20);
    Run(0x1F);
    EXPECT_TRUE(fired.empty());
    Run(1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, WaitingLetsDrivenTimeRunToTheNextTimer) {
    window.SetTimer(111, 500);
    QueuedMessage m;
    // Nothing is posted and the test never advances the clock; the wait itself carries it from
    // 1000 to 1500.
    EXPECT_TRUE(queue.Get(m));
    EXPECT_EQ(m.msg.message, WM_TIMER);
    EXPECT_EQ(clock.Tick(), 1500u);
}

TEST_F(TimerTest, DestroyedWindowLosesItsTimers) {
    window.SetTimer(112, 10);
    window.Destroy();
    Run(100);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
