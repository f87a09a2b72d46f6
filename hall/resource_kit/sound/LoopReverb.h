// A room reverb for loops: a bank of damped comb filters and all-passes per channel, run
// over the loop until the ring of one pass has died into the next, so that the reverb's
// tail at the end of the loop is heard again at its start.
#pragma once

#include "Pcm.h"

namespace soundkit {

struct RoomSettings {
    double size = 0.8;   // 0..1, the length of the ring
    double damp = 0.4;   // 0..1, how fast the treble of the ring dies
    double wet = 0.25;   // reverb mixed in
    double width = 0.9;  // 0 mono ring, 1 the widest
};

// left and right are one loop each, of equal length.
void LoopReverb(Track& left, Track& right, const RoomSettings& room);

}  // namespace soundkit
