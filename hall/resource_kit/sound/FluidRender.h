// Music rendered from MIDI through a General MIDI sound font by the packaged fluidsynth,
// cut to one seamless loop.
#pragma once

#include <string>

#include "MusicScore.h"
#include "Pcm.h"

namespace soundkit {

// Renders the piece three times in a row and keeps the second time through, which already
// holds the ring of the first: played looped, its end runs on into its start as the music
// would. Fails when the third time differs from the second.
// workDir holds the MIDI and raw files meanwhile. False with a reason on failure.
bool RenderLoop(const Piece& piece, const std::string& soundFont, const std::string& workDir, Pcm* out,
                std::string* error);

}  // namespace soundkit
