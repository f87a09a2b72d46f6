// RIFF WAVE parsing (the play-a-file path), then the parsed samples through the mixer.
#include <cstddef>
#include <cstdint>

#include "platform/AudioWave.h"
#include "platform/Mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    WaveData w;
    if (ParseWave(data, size, &w)) {
        Mixer m({8000, 2});
        Mixer::VoiceId v = m.CreateVoice(w.format, w.samples, w.bytes);
        m.Play(v, false);
        int16_t out[64 * 2];
        m.Render(out, 64);
    }
    return 0;
}
