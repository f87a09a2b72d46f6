// Time: the 32-bit millisecond tick that wraps like the platform's, and sleep.
// The clock is chosen at the composition root; tests install a DrivenClock so that nothing
// waits for real time.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/win_types.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps after 2^32 ms.
    virtual DWORD Tick() const = 0;
    virtual void Sleep(DWORD ms) = 0;
    // Waits on `cv` (with `lock` held) until `ready()` or `ms` have passed on this clock.
    // Returns ready(). A driven clock lets the time pass at once instead of waiting.
    virtual bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms,
                         const std::function<bool()>& ready) = 0;
};

// Real time (steady clock).
class SystemClock final : public Clock {
public:
    DWORD Tick() const override;
    void Sleep(DWORD ms) override;
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms,
                 const std::function<bool()>& ready) override;
};

// Time that moves only when told: Advance, Set, or a Sleep/WaitFor on it (which move the time
// forward instead of waiting). Thread-safe.
class DrivenClock final : public Clock {
public:
    explicit DrivenClock(DWORD start = 0) : now_(start) {}
    DWORD Tick() const override { return now_.load(); }
    void Sleep(DWORD ms) override { Advance(ms); }
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms,
                 const std::function<bool()>& ready) override;
    void Advance(DWORD ms) { now_.fetch_add(ms); }
    void Set(DWORD tick) { now_.store(tick); }

private:
    std::atomic<DWORD> now_;
};

// The live runtime's clock: the system clock unless a bundle (or a test) installed another.
Clock& CurrentClock();
// Installs `clock` (nullptr: back to the system clock); returns the previous one.
Clock* InstallClock(Clock* clock);

// Shorthands on the current clock.
inline DWORD Tick() { return CurrentClock().Tick(); }
inline void Sleep(DWORD ms) { CurrentClock().Sleep(ms); }

// Installs a clock for the lifetime of the guard (tests).
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(InstallClock(&clock)) {}
    ~ScopedClock() { InstallClock(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace platform
