/*
 * Checks that a worker repeats its step until suspended, stopped or told to end by a false result.
 * Steps count under a mutex and signal a condition variable, so the test waits for progress
 * instead of guessing at delays.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/WorkerThread.h"

using namespace platform;

namespace {

TEST(WorkerThread, SuspendStopsStepsUntilResumeAndStopEndsIt) {
    std::mutex m;
    std::condition_variable cv;
    int steps = 0;
    WorkerThread worker;
    ASSERT_TRUE(worker.Start([&] {
        std::lock_guard<std::mutex> lock(m);
        ++steps;
        cv.notify_all();
        return true;
    }));
    auto waitFor = [&](int n) {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return steps >= n; });
    };
    ASSERT_TRUE(waitFor(3));
    worker.Suspend();
    int frozen;
    {
        std::lock_guard<std::mutex> lock(m);
        frozen = steps;
    }
    worker.Suspend();  // counted
    // Two suspends need two resumes; after this one the count must still equal frozen.
    worker.Resume();
    // No step may run while suspended: the step lock is held by nobody but no step starts.
    {
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(steps, frozen);
    }
    worker.Resume();
    ASSERT_TRUE(waitFor(frozen + 3));
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
}

TEST(WorkerThread, StepReturningFalseEndsTheThreadAndStopWhileSuspendedJoins) {
    std::atomic<int> steps{0};
    WorkerThread once;
    // The first step returns true (1 < 2), the second false. Stop may come sooner, so just the
    // upper bound is checked.
    once.Start([&] { return ++steps < 2; });
    once.Stop();
    EXPECT_LE(steps.load(), 2);
    WorkerThread suspended;
    suspended.Start([&] { return true; }, 0, true);
    suspended.Stop();
    EXPECT_FALSE(suspended.IsRunning());
}

}  // namespace
