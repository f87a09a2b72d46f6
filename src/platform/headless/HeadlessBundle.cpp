/*
 * Wires the headless parts together from the options. Each pump delivers the scripted input first,
 * then brings the audio up to the clock.
 */
#include "platform/headless/HeadlessBundle.h"

namespace platform::headless {

Bundle::Bundle(const BundleOptions& options)
    : platform::Bundle(options),
      display(options.desktopWidth, options.desktopHeight, options.depth),
      clock(options.startTick) {
    display.SetFailOpen(!options.display);
    audio.SetNoDevice(!options.sound);
    // The audio follows the same clock that GetClock gives callers.
    audio.Follow(GetClock());
}

Clock& Bundle::GetClock() {
    if (Options().realTime) return system_;
    return clock;
}

void Bundle::PumpEvents() {
    input.Pump();
    audio.Sync();
}

std::unique_ptr<Bundle> MakeBundle(const BundleOptions& options) { return std::make_unique<Bundle>(options); }

}  // namespace platform::headless
