/*
 * Supplies time either from the steady clock or from a counter that moves on request, with callers
 * reaching whichever is installed through CurrentClock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

#include "platform/RuntimeState.h"

namespace platform {
namespace {

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

DWORD SystemClock::Tick() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The cast keeps the low 32 bits, which makes the wrap: 4294967301 ms reads as 5.
    return static_cast<DWORD>(static_cast<uint64_t>(ms));
}

void SystemClock::Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SystemClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms,
                          const std::function<bool()>& ready) {
    return cv.wait_for(lock, std::chrono::milliseconds(ms), ready);
}

bool DrivenClock::WaitFor(std::unique_lock<std::mutex>&, std::condition_variable&, DWORD ms,
                          const std::function<bool()>& ready) {
    // A condition that already holds costs no time; otherwise the full ms pass at once, with the
    // lock held throughout.
    if (ready()) return true;
    Advance(ms);
    return ready();
}

Clock& CurrentClock() {
    detail::RuntimeState* s = detail::LiveState();
    Clock* clock = s ? s->clock.load() : nullptr;
    return clock ? *clock : TheSystemClock();
}

// Ownership does not move: the installed clock must outlive its use.
Clock* InstallClock(Clock* clock) { return detail::RequireState("installing a clock").clock.exchange(clock); }

}  // namespace platform
