/*
 * Checks what belongs to one Runtime and what outlives it. The tests put state into the current
 * runtime, through a clock, a quit request or a thread's queue, then restart it or end the thread
 * and look for leftovers.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Clock.h"
#include "platform/Devices.h"
#include "platform/MessageQueue.h"
#include "platform/Runtime.h"
#include "platform/RuntimeState.h"
#include "platform/UiGate.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

size_t QueueCount() {
    // The queue list is shared between threads, so it is counted under its mutex.
    auto& s = Runtime::Current().State();
    std::lock_guard<std::mutex> lock(s.queuesMutex);
    return s.queues.size();
}

// Every test runs in a runtime of its own: nothing queued, installed or numbered in one is
// seen in the next.
TEST(Runtime, ANewOneStartsWithNothingOfTheLast) {
    const uint64_t first = Runtime::Current().Generation();
    DrivenClock driven(77);
    InstallClock(&driven);
    MessageQueue::ForThisThread().PostQuit(3);
    EXPECT_EQ(Tick(), 77u);
    testsupport::RestartRuntime();
    EXPECT_NE(Runtime::Current().Generation(), first);
    EXPECT_NE(&CurrentClock(), static_cast<Clock*>(&driven));
    QueuedMessage m;
    EXPECT_FALSE(MessageQueue::ForThisThread().Peek(m, true));  // the quit request went with the old queue
    Window w("Now", "Here");
    EXPECT_EQ(WindowFromId(w.Id()), &w);
}

TEST(Runtime, AThreadsQueueGoesWithTheThread) {
    // Makes this thread's own queue first, so that the count taken next already includes it.
    MessageQueue::ForThisThread();
    const size_t before = QueueCount();
    MessageQueue* seen = nullptr;
    std::thread worker([&] {
        seen = &MessageQueue::ForThisThread();
        EXPECT_EQ(seen, &MessageQueue::ForThisThread());  // made once
        EXPECT_EQ(QueueCount(), before + 1);
    });
    worker.join();
    // The queue ended with its thread, so the pointer is only compared with null.
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(QueueCount(), before);
}

TEST(Runtime, DevicesStartEmptyAndTheGateIsReentrant) {
    EXPECT_EQ(CurrentDevices().display, nullptr);
    EXPECT_EQ(CurrentDevices().mixer, nullptr);
    std::lock_guard<std::recursive_mutex> gate(UiGate());
    // A second lock by the same thread would hang on a plain mutex.
    std::lock_guard<std::recursive_mutex> again(UiGate());
}

TEST(RuntimeDeathTest, ASecondOneInTheProcessIsRefused) {
    // The statement runs in a child process, so the runtime in use here survives.
    EXPECT_DEATH({ Runtime second; }, "second platform::Runtime");
}

}  // namespace
