// Sample buffers of the sound set: float samples in -1..1 while a sound is made, signed
// 16-bit samples in the files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundkit {

constexpr int kRate = 22050;  // every file of the set plays at this rate

// One channel of float samples.
using Track = std::vector<float>;

// Interleaved 16-bit samples with their channel count.
struct Pcm {
    int channels = 1;
    int rate = kRate;
    std::vector<int16_t> samples;
    size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

size_t Samples(double seconds);

// Scales the channels together so that the loudest sample reaches peak (0..1); silence
// stays silence.
void Normalize(std::vector<Track*> channels, float peak);

// Rounds to 16 bits, clamping; channels of unequal length are padded with silence.
Pcm ToPcm(const std::vector<const Track*>& channels);

struct Level {
    double seconds = 0;
    double peakDb = -200;  // of full scale
    double rmsDb = -200;
    size_t clipped = 0;  // samples at either end of the 16-bit range
};
Level Measure(const Pcm& pcm);

}  // namespace soundkit
