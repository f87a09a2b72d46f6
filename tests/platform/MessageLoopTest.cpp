/*
 * Checks how the message loop shares time between messages, idle calls and waiting. The idle
 * handlers also act as the script: at chosen calls they post messages or the quit, and one log
 * shows the resulting order. Time comes from a driven clock, which moves when the code sleeps or
 * waits, so the tick counts are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/MessageLoop.h"
#include "platform/win_macros.h"
#include "support/Headless.h"

using namespace platform;

namespace {

// An idle handler that asks for `wanted` calls, then lets the loop wait; the script posts
// messages at chosen idle calls.
class IdleLoopTest : public ::testing::Test {
protected:
    // The window is created on the queue, so queue must be declared before window.
    IdleLoopTest() : window(queue, "Test", "Idle") {
        window.ReplaceHandler([this](Window& w, UINT m, WPARAM, LPARAM) -> LRESULT {
            log.push_back("msg");
            if (m == WM_CLOSE) w.Destroy();
            return 0;
        });
    }
    testsupport::Headless headless;
    DrivenClock& clock = headless.clock;
    MessageQueue queue;
    Window window;
    std::vector<std::string> log;
};

TEST_F(IdleLoopTest, IdleRunsWhileQueueIsEmptyAndRestartsAtZeroAfterAMessage) {
    MessageLoop loop(queue);
    int calls = 0;
    int exit = loop.Run([&](LONG count) {
        log.push_back("idle" + std::to_string(count));
        ++calls;
        // The third call (idle2) posts a message, which restarts the count at 0; the fifth call,
        // idle1 of the new run, quits with 7.
        if (calls == 3) window.Post(WM_USER);
        if (calls == 5) queue.PostQuit(7);
        return true;
    });
    EXPECT_EQ(exit, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"idle0", "idle1", "idle2", "msg", "idle0", "idle1"}));
}

TEST_F(IdleLoopTest, IdleReturningFalseWaitsForTheNextMessage) {
    MessageLoop loop(queue);
    window.SetTimer(1, 100, [&](Window&, UINT_PTR, DWORD) {
        log.push_back("timer");
        queue.PostQuit(0);
    });
    loop.Run([&](LONG count) {
        log.push_back("idle" + std::to_string(count));
        // True for count 0 and false for count 1, so the loop makes two idle calls and then waits
        // until the timer is due.
        return count < 1;
    });
    EXPECT_EQ(log, (std::vector<std::string>{"idle0", "idle1", "timer"}));
}

TEST_F(IdleLoopTest, RepeatedMouseMoveToTheSamePlaceDoesNotRestartIdle) {
    MessageLoop loop(queue);
    int calls = 0;
    loop.Run([&](LONG count) {
        log.push_back("idle" + std::to_string(count));
        ++calls;
        if (calls == 1) window.Post(WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
        // The second move is still delivered, but as the place is the same the count goes on to 1
        // instead of restarting at 0.
        if (calls == 2) window.Post(WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
        if (calls == 3) queue.PostQuit(0);
        return true;
    });
    EXPECT_EQ(log, (std::vector<std::string>{"idle0", "msg", "idle0", "msg", "idle1"}));
}

TEST_F(IdleLoopTest, IdleSleepOnTheDrivenClockAdvancesTime) {
    MessageLoop loop(queue);
    loop.Run([&](LONG count) {
        Sleep(1);
        // Counts 0 to 33 make 34 calls, each sleeping one millisecond, hence 34 ticks.
        if (count == 33) queue.PostQuit(0);
        return true;
    });
    EXPECT_EQ(clock.Tick(), 34u);
}

TEST_F(IdleLoopTest, EventSourceIsPolledWhileTheLoopWaits) {
    int polls = 0;
    queue.SetEventSource([&] {
        if (++polls == 3) window.Post(WM_CLOSE);
    });
    QueuedMessage m;
    ASSERT_TRUE(queue.Get(m));
    EXPECT_EQ(m.msg.message, static_cast<UINT>(WM_CLOSE));
    // Polled at the first look, after each of two 10 ms waits, and at the look that found it.
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(clock.Tick(), 20u);
    // The source refers to the local polls, while the queue lives on in the fixture, so it has to
    // be removed before the test returns.
    queue.SetEventSource(nullptr);
}

}  // namespace
