// The wave parser's promises, which the sound buffers and the mixer build on: the samples lie
// inside the input, are whole frames and have a format the mixer plays; what a file gives, a
// stream of the same bytes gives too.
#include <cstddef>
#include <cstdint>

#include "platform/AudioWave.h"

namespace {

bool Sound(const platform::WaveData& w, const uint8_t* data, size_t size) {
    const size_t frame = size_t(w.format.channels) * size_t(w.format.bitsPerSample / 8);
    const bool inside = w.samples >= data && w.bytes <= size && size_t(w.samples - data) <= size - w.bytes;
    return inside && frame != 0 && w.bytes != 0 && w.bytes % frame == 0 && w.format.rate > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::WaveSource;
    platform::WaveData file, stream;
    const bool fromFile = platform::ParseWave(data, size, &file, WaveSource::File);
    const bool fromStream = platform::ParseWave(data, size, &stream, WaveSource::Stream);
    if (fromFile && (!Sound(file, data, size) || !fromStream || stream.bytes != file.bytes)) __builtin_trap();
    if (fromStream && !Sound(stream, data, size)) __builtin_trap();
    return 0;
}
