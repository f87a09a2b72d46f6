// The three pieces of table music, each a loop of a few tens of seconds.
#pragma once

#include <vector>

#include "MusicScore.h"

namespace soundkit {

// bgm01 the high-stakes rooms, bgm02 every other room, bgm03 after a ready hand.
const std::vector<Piece>& BackgroundMusic();

}  // namespace soundkit
