// The platform's process-wide state in one owned object: the window registry, the threads'
// message queues, the installed clock, message boxes and devices, the gate between the
// user-interface thread and its workers, and the program's own lobby link.
//
// A program makes exactly one, first thing in main, and drops it last:
//
//     int main(int argc, char** argv) {
//         platform::Runtime runtime;
//         auto bundle = platform::headless::MakeBundle();   // or platform::sdl::MakeBundle()
//         platform::BundleScope use(*bundle);               // platform/Bundle.h
//         ...
//     }
//
// Test programs get a fresh one for every test from the shared test main (tests/support);
// they never make their own. Every window, queue and thread that used a runtime must be gone
// before it is dropped. Without a live runtime the clock is the system clock and boxes go to
// stderr; making a window or a thread's queue fails loudly.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

namespace detail {
struct RuntimeState;
}

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime; ends the program with a message when there is none.
    static Runtime& Current();
    // The live runtime or nullptr.
    static Runtime* Live();

    // Distinct for every runtime the process makes (never 0).
    uint64_t Generation() const { return generation_; }
    detail::RuntimeState& State() { return *state_; }

private:
    uint64_t generation_;
    std::unique_ptr<detail::RuntimeState> state_;
};

}  // namespace platform
