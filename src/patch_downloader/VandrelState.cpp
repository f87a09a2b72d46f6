/*
 * Holds the single process-wide state, built on first use, and copies its timeouts in and out one
 * atomic at a time.
 */
#include "patch_downloader/VandrelState.h"

namespace vandrel {

VandrelState& State() {
    static VandrelState state;
    return state;
}

bool StopRequested() {
    // Loaded once, so both comparisons see the same value.
    int s = State().stopState.load();
    return s == kStopInterrupt || s == kStopQuiet;
}

Timeouts CurrentTimeouts() {
    Timeouts t;
    t.connectMs = State().connectMs.load();
    t.readMs = State().readMs.load();
    t.acceptMs = State().acceptMs.load();
    return t;
}

void SetTimeouts(const Timeouts& t) {
    State().connectMs = t.connectMs;
    State().readMs = t.readMs;
    State().acceptMs = t.acceptMs;
}

}  // namespace vandrel
