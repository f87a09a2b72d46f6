/*
 * Installs a headless bundle for the lifetime of an object and drives its clock. The bundle is
 * made first, the references are bound to its parts, and the scope that installs it comes last.
 */
#include "support/Headless.h"

#include <algorithm>

#include "platform/MessageLoop.h"

namespace testsupport {

platform::BundleOptions StartingAt(DWORD tick, int depth) {
    platform::BundleOptions options;
    options.startTick = tick;
    options.depth = depth;
    return options;
}

Headless::Headless(const platform::BundleOptions& options)
    : bundle_(platform::headless::MakeBundle(options)),
      bundle(*bundle_),
      display(bundle.display),
      input(bundle.input),
      audio(bundle.audio),
      boxes(bundle.boxes),
      clock(bundle.clock),
      mixer(bundle.GetMixer()),
      scope_(std::make_unique<platform::BundleScope>(bundle)) {}

Headless::Headless(int depth) : Headless(StartingAt(0, depth)) {}

// The scope goes first, while the bundle it refers to still exists.
Headless::~Headless() { scope_.reset(); }

std::vector<std::string> Headless::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.Boxes()) texts.push_back(b.text);
    return texts;
}

int Headless::PumpReady() { return platform::MessageLoop().PumpReady(); }

void Headless::RunFor(DWORD ms, DWORD step) {
    // A step of 0 would never advance the loop.
    if (step == 0) step = 1;
    for (DWORD passed = 0; passed < ms;) {
        // The last step is cut to fit: 10 ms in steps of 4 pass as 4, 4 and 2, with the queue
        // handled after each.
        const DWORD now = std::min(step, ms - passed);
        clock.Advance(now);
        passed += now;
        PumpReady();
    }
}

}  // namespace testsupport
