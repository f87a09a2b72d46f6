// RIFF WAVE files: the "fmt " and "data" chunks found by walking the chunk list. The one wave
// parser of the program: the mixer's play-a-file and the device layer's sound buffers both
// read waves through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Mixer.h"

namespace platform {

struct WaveData {
    PcmFormat format;
    const uint8_t* samples = nullptr;  // points into the parsed buffer
    size_t bytes = 0;                  // whole frames only
};

// Where the bytes come from decides what a data length past their end means: in a file, a cut
// or damaged wave, refused; in a stream (a wave written to a pipe, whose writer cannot go back
// to fill in the lengths and puts a large placeholder), the samples end where the bytes end.
enum class WaveSource { File, Stream };

// False for anything but uncompressed PCM of 8 or 16 bits, 1 or 2 channels whose block align
// matches, and for a data chunk that is empty or (from a file) claims more than there is.
bool ParseWave(const uint8_t* data, size_t size, WaveData* out, WaveSource source = WaveSource::File);

}  // namespace platform
