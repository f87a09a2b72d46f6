// RIFF WAVE files: the "fmt " and "data" chunks found by walking the chunk list.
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

// False for anything but uncompressed PCM of 8 or 16 bits, 1 or 2 channels.
bool ParseWave(const uint8_t* data, size_t size, WaveData* out);

}  // namespace platform
