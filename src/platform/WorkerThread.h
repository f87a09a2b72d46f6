// A mutex and a worker thread. The worker runs its step function again and again, each step
// under the thread's step lock; Suspend takes that lock, so once it returns no step runs
// until Resume (the safe form of suspending a thread to edit its data).
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/win_types.h"

namespace platform {

// A plain mutex with the Lock/Unlock shape the system's code uses.
class Mutex {
public:
    void Lock() { m_.lock(); }
    void Unlock() { m_.unlock(); }
    bool TryLock() { return m_.try_lock(); }
    std::mutex& Native() { return m_; }

private:
    std::mutex m_;
};

class MutexLock {
public:
    explicit MutexLock(Mutex& m) : m_(m) { m_.Lock(); }
    ~MutexLock() { m_.Unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    Mutex& m_;
};

class WorkerThread {
public:
    using Step = std::function<bool()>;  // FALSE ends the thread

    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread; between steps it waits `intervalMs` on the current clock.
    // FALSE when it runs already.
    bool Start(Step step, DWORD intervalMs = 0, bool suspended = false);
    // Counted like the platform's: two suspends need two resumes.
    void Suspend();
    void Resume();
    // Ends the thread after its current step (suspended or not) and waits for it.
    void Stop();
    bool IsRunning() const;

private:
    void Loop(Step step, DWORD intervalMs);
    // The step lock taken from outside; the loop lets go of it between steps for this, and
    // is woken when it is given back.
    class ExternalLock {
    public:
        explicit ExternalLock(const WorkerThread& t);
        ~ExternalLock();
        ExternalLock(const ExternalLock&) = delete;
        ExternalLock& operator=(const ExternalLock&) = delete;

    private:
        const WorkerThread& t_;
        std::unique_lock<std::mutex> lock_;
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::thread thread_;
    int suspendCount_ = 0;
    mutable std::atomic<int> lockRequests_{0};
    bool stop_ = false;
    bool running_ = false;
};

}  // namespace platform
