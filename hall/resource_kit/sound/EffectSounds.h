// The synthesized effect sounds of the table: tile clacks, draws, the dice, the countdown
// tick, the start and win chime, the loading music and the emotion pop.
#pragma once

#include <string>
#include <vector>

#include "Pcm.h"

namespace soundkit {

struct EffectSound {
    std::string file;  // under sound/
    Track (*make)();   // mono, normalized
    bool loop;         // played looped: the end runs on into the start without a seam
};

const std::vector<EffectSound>& EffectSounds();

}  // namespace soundkit
