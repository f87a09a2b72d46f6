/*
 * Runs a step function on its own thread with mutex_ held during each step. Other threads get in
 * through ExternalLock, which announces itself in lockRequests_, takes the mutex, and wakes the
 * loop when it lets go.
 */
#include "platform/WorkerThread.h"

#include "platform/Clock.h"

namespace platform {

bool WorkerThread::Start(Step step, DWORD intervalMs, bool suspended) {
    ExternalLock lock(*this);
    // A thread whose step returned false stays joinable, so Start fails until Stop has joined it.
    if (running_ || thread_.joinable()) return false;
    stop_ = false;
    running_ = true;
    suspendCount_ = suspended ? 1 : 0;
    thread_ = std::thread([this, step = std::move(step), intervalMs] { Loop(step, intervalMs); });
    return true;
}

void WorkerThread::Loop(Step step, DWORD intervalMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Without the lockRequests_ test, a loop with interval 0 could retake mutex_ at once and
        // starve a waiting caller.
        cv_.wait(lock, [this] { return stop_ || (suspendCount_ == 0 && lockRequests_.load() == 0); });
        if (stop_) break;
        if (!step()) break;  // runs under the lock, so Suspend waits for the step to end
        if (intervalMs > 0) CurrentClock().WaitFor(lock, cv_, intervalMs, [this] { return stop_; });
    }
    running_ = false;
}

WorkerThread::ExternalLock::ExternalLock(const WorkerThread& t) : t_(t) {
    t_.lockRequests_.fetch_add(1);
    lock_ = std::unique_lock<std::mutex>(t_.mutex_);  // waits for the current step to end
    t_.lockRequests_.fetch_sub(1);
}

WorkerThread::ExternalLock::~ExternalLock() {
    lock_.unlock();
    // The loop may be asleep on this request or on state just changed, and rechecks only when
    // woken.
    t_.cv_.notify_all();
}

void WorkerThread::Suspend() {
    {
        ExternalLock lock(*this);
        ++suspendCount_;
    }
}

void WorkerThread::Resume() {
    {
        ExternalLock lock(*this);
        if (suspendCount_ > 0) --suspendCount_;
    }
}

void WorkerThread::Stop() {
    {
        ExternalLock lock(*this);
        stop_ = true;
    }
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool WorkerThread::IsRunning() const {
    ExternalLock lock(*this);
    return running_;
}

}  // namespace platform
