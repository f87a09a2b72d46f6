/*
 * Checks posting and sending between windows, within one thread and across threads. A posted
 * message waits in the queue until a loop or a Peek takes it out, whereas a send blocks until the
 * thread that owns the window has handled it and then brings back the result. Most tests use a
 * window whose handler records each message and returns wParam + 1, so a result shows which call
 * it came from. The later tests cover destroyed windows, replaced handlers and the order of
 * quitting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/MessageLoop.h"
#include "platform/MessageQueue.h"

using namespace platform;

namespace {

// A window that records what its handler receives.
struct RecordingWindow {
    explicit RecordingWindow(MessageQueue& q) : window(q, "Test", "Recorder") {
        window.ReplaceHandler([this](Window&, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            got.push_back(Message{m, w, l});
            return static_cast<LRESULT>(w) + 1;
        });
    }
    Window window;
    std::vector<Message> got;
};

TEST(MessageQueue, PostsFromManyThreadsKeepEachThreadsOrder) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread has its own message number and counts up in wParam, so the receiver can
            // tell the threads apart and check each one's order.
            for (int i = 0; i < kEach; ++i) PostTo(rec.window.Id(), WM_USER + t, static_cast<WPARAM>(i), 0);
        });
    // All posts are in the queue before the pump starts, so one PumpReady must handle exactly 4 *
    // 500 = 2000.
    for (auto& th : threads) th.join();
    MessageLoop loop(queue);
    EXPECT_EQ(loop.PumpReady(), kThreads * kEach);
    // The next number expected from each thread. The threads may interleave freely, but none may
    // skip or repeat a number.
    int next[kThreads] = {};
    for (const Message& m : rec.got) {
        int t = static_cast<int>(m.message - WM_USER);
        ASSERT_EQ(m.wParam, static_cast<WPARAM>(next[t])) << "thread " << t;
        ++next[t];
    }
    for (int n : next) EXPECT_EQ(n, kEach);
}

TEST(MessageQueue, SendFromAnotherThreadRunsOnTheOwningThreadAndReturnsTheResult) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    std::atomic<LRESULT> result{0};
    std::thread sender([&] { result = SendTo(rec.window.Id(), WM_USER, 41, 0); });
    QueuedMessage m;
    while (rec.got.empty()) queue.Wait(), queue.Peek(m, false);  // sent messages are handled inside
    // Joining before the loop above had handled the send would hang, as the sender is blocked
    // until this thread answers.
    sender.join();
    EXPECT_EQ(result.load(), 42);
    ASSERT_EQ(rec.got.size(), 1u);
}

TEST(MessageQueue, SendBackDuringASendIsHandledByTheWaitingThread) {
    MessageQueue queue;
    RecordingWindow mine(queue);
    mine.window.Post(WM_USER + 9);  // must still wait when the send returns
    std::atomic<WindowId> theirs{0};
    std::atomic<bool> done{false};
    std::thread other([&] {
        // Created on this thread, so sends to it are handled here and not by the main thread.
        Window window("Test", "Other");
        window.ReplaceHandler([&](Window&, UINT m, WPARAM w, LPARAM) -> LRESULT {
            if (m != WM_USER) return 0;
            // Traced with 4: the asker's recorder returns 4 + 1 = 5 while it is itself waiting in
            // SendTo, and 5 * 10 = 50 goes back as the result.
            return SendTo(mine.window.Id(), WM_USER + 1, w) * 10;  // answers through the asker
        });
        // Published only after the handler is in place, since the main thread sends as soon as it
        // sees the id.
        theirs = window.Id();
        MessageQueue& own = MessageQueue::ForThisThread();
        while (!done) {
            own.Wait();
            QueuedMessage m;
            while (own.Peek(m, true)) MessageQueue::Dispatch(m);
        }
    });
    while (theirs == 0) std::this_thread::yield();
    EXPECT_EQ(SendTo(theirs, WM_USER, 4), 50);
    ASSERT_EQ(mine.got.size(), 1u);
    EXPECT_EQ(mine.got[0].message, WM_USER + 1);
    done = true;
    // Wakes the other thread from Wait so that it sees done, which must be set first; otherwise it
    // could go back to waiting and the join would hang.
    PostTo(theirs, WM_NULL);
    other.join();
}

TEST(MessageQueue, SendWaitingForAWindowThatIsDestroyedReturnsZero) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    // Starts at -1 so that the 0 checked below can only come from the send.
    std::atomic<LRESULT> result{-1};
    std::thread sender([&] { result = SendTo(rec.window.Id(), WM_USER, 1); });
    queue.Wait();  // the send has arrived; it is not handled
    // Destroying the window releases the blocked sender, without its message ever reaching the
    // handler.
    rec.window.Destroy();
    sender.join();
    EXPECT_EQ(result.load(), 0);
    for (const Message& m : rec.got) EXPECT_NE(m.message, static_cast<UINT>(WM_USER));
}

TEST(MessageQueue, SendToTheOwnThreadIsADirectCall) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    rec.window.Post(WM_USER + 1);
    EXPECT_EQ(rec.window.Send(WM_USER, 9), 10);
    ASSERT_EQ(rec.got.size(), 1u);  // the posted one still waits
    EXPECT_EQ(rec.got[0].message, WM_USER);
}

TEST(MessageQueue, DestroyedWindowGetsNothingMore) {
    MessageQueue queue;
    auto rec = std::make_unique<RecordingWindow>(queue);
    WindowId id = rec->window.Id();
    rec->window.Post(WM_USER);
    rec->window.Destroy();
    EXPECT_FALSE(rec->window.IsAlive());
    EXPECT_FALSE(PostTo(id, WM_USER));
    EXPECT_EQ(SendTo(id, WM_USER), 0);
    ASSERT_EQ(rec->got.size(), 2u);  // WM_DESTROY and WM_NCDESTROY only
    EXPECT_EQ(rec->got[0].message, WM_DESTROY);
    EXPECT_EQ(rec->got[1].message, WM_NCDESTROY);
    // The window object goes before the pump runs, which then finds nothing: the message posted
    // earlier went with the window.
    rec.reset();
    MessageLoop loop(queue);
    EXPECT_EQ(loop.PumpReady(), 0);
}

TEST(MessageQueue, ReplacedHandlerChainsToTheOneBeforeAndCanBeUndone) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    std::vector<UINT> seen;
    // ReplaceHandler returns the handler it takes out, and that is how the recorder's own is
    // obtained here before being put back.
    Window::Handler original = rec.window.ReplaceHandler(nullptr);  // take the recorder out
    rec.window.ReplaceHandler(original);
    Window::Handler previous = rec.window.ReplaceHandler(
        [&seen, prev = original](Window& w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
            seen.push_back(m);
            if (m == WM_USER + 5) return -7;  // eaten by the subclass
            return prev(w, m, wp, lp);
        });
    EXPECT_EQ(rec.window.Send(WM_USER, 1), 2);
    EXPECT_EQ(rec.window.Send(WM_USER + 5, 1), -7);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(rec.got.size(), 1u);
    rec.window.ReplaceHandler(previous);
    // With the subclass undone, the message it used to eat reaches the recorder again: 3 + 1 = 4,
    // and seen stays at two.
    EXPECT_EQ(rec.window.Send(WM_USER + 5, 3), 4);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(MessageQueue, DefaultProcessingOfCloseDestroysTheWindow) {
    MessageQueue queue;
    Window window(queue, "Test", "Plain");
    window.Post(WM_CLOSE);
    MessageLoop(queue).PumpReady();
    EXPECT_FALSE(window.IsAlive());
}

TEST(MessageQueue, QuitComesAfterPostedMessagesAndCarriesTheExitCode) {
    MessageQueue queue;
    RecordingWindow rec(queue);
    // Quit is asked for first, yet the message posted after it is still delivered before Run
    // returns 3.
    queue.PostQuit(3);
    rec.window.Post(WM_USER, 1);
    MessageLoop loop(queue);
    EXPECT_EQ(loop.Run(), 3);
    EXPECT_EQ(rec.got.size(), 1u);
}

}  // namespace
