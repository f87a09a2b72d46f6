#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*> installed{nullptr};

}  // namespace

DWORD SystemClock::Tick() const {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<DWORD>(static_cast<uint64_t>(ms));
}

void SystemClock::Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool SystemClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms,
                          const std::function<bool()>& ready) {
    return cv.wait_for(lock, std::chrono::milliseconds(ms), ready);
}

bool DrivenClock::WaitFor(std::unique_lock<std::mutex>&, std::condition_variable&, DWORD ms,
                          const std::function<bool()>& ready) {
    if (ready()) return true;
    Advance(ms);
    return ready();
}

Clock& CurrentClock() {
    Clock* clock = installed.load();
    return clock ? *clock : TheSystemClock();
}

Clock* InstallClock(Clock* clock) { return installed.exchange(clock); }

}  // namespace platform
