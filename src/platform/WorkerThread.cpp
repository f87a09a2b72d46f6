#include "platform/WorkerThread.h"

#include "platform/Clock.h"

namespace platform {

bool WorkerThread::Start(Step step, DWORD intervalMs, bool suspended) {
    std::lock_guard<std::mutex> lock(mutex_);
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
        cv_.wait(lock, [this] { return stop_ || suspendCount_ == 0; });
        if (stop_) break;
        if (!step()) break;  // runs under the lock, so Suspend waits for the step to end
        if (intervalMs > 0) CurrentClock().WaitFor(lock, cv_, intervalMs, [this] { return stop_; });
    }
    running_ = false;
}

void WorkerThread::Suspend() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++suspendCount_;
}

void WorkerThread::Resume() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (suspendCount_ > 0) --suspendCount_;
    }
    cv_.notify_all();
}

void WorkerThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool WorkerThread::IsRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

}  // namespace platform
