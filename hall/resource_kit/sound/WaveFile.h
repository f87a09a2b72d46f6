// Wave files with the canonical 44-byte header: "RIFF", "WAVE", a 16-byte "fmt " chunk of
// plain PCM, then the "data" chunk, and nothing after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Pcm.h"
#include "platform/AudioWave.h"

namespace soundkit {

std::vector<uint8_t> EncodeWave(const Pcm& pcm);
// False when the file cannot be written whole.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteWave(const std::string& path, const Pcm& pcm);

// The samples of a 16-bit wave (RIFF chunks walked, so the speech synthesizer's output
// reads too, as a stream from its pipe); false for anything else.
bool DecodeWave(const uint8_t* data, size_t size, Pcm* out, platform::WaveSource source = platform::WaveSource::File);

}  // namespace soundkit
