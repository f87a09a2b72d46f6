// The headless bundle installed for a test's (or a benchmark's) scope, with its parts at
// hand: the frames shown, the scripted input, the sound pulled, the boxes shown with their
// scripted answers, and the driven clock.
//
//     TEST(Table, Something) {
//         testsupport::Headless h;              // or Headless h(16) for a 16-bit desktop
//         h.boxes.Script({IDYES});
//         ... code under test makes windows, screens, sounds ...
//         h.RunFor(500);                        // 500 ms pass; timers and posts handled
//         EXPECT_EQ(h.BoxTexts(), ...);
//     }
//
// Every test already runs inside a fresh platform::Runtime (TestMain.cpp); the fixture puts
// the bundle into it and takes it out again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessBundle.h"

namespace testsupport {

// Options of a desktop of that depth whose driven clock starts at `tick`.
platform::BundleOptions StartingAt(DWORD tick, int depth = 32);

class Headless {
public:
    explicit Headless(const platform::BundleOptions& options = {});
    // A desktop of that depth.
    explicit Headless(int depth);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // The window the input's messages are posted to.
    void RouteInputTo(platform::WindowId window) { scope_->RouteInputTo(window); }
    bool HasSound() const { return scope_->HasSound(); }

    // The texts of the boxes shown so far (Big5).
    std::vector<std::string> BoxTexts() const;

    // Handles what is ready on this thread's queue now, without waiting; how many messages.
    int PumpReady();
    // Lets `ms` pass on the driven clock in steps of `step` ms, handling what becomes due
    // after each step.
    void RunFor(DWORD ms, DWORD step = 1);

private:
    std::unique_ptr<platform::headless::Bundle> bundle_;

public:
    platform::headless::Bundle& bundle;
    platform::HeadlessDisplay& display;
    platform::HeadlessInput& input;
    platform::HeadlessAudio& audio;
    platform::headless::RecordingMessageBoxes& boxes;
    platform::DrivenClock& clock;
    platform::Mixer& mixer;

private:
    std::unique_ptr<platform::BundleScope> scope_;
};

}  // namespace testsupport
