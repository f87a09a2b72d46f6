// The SDL2 audio sink: the device's callback thread pulls from the mixer.
#pragma once

#include <cstdint>

#include "platform/Audio.h"

namespace platform {

class SdlAudio : public AudioSink {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    bool Open(const AudioFormat& wanted, AudioPull pull) override;
    void Close() override;
    bool IsOpen() const override { return m_device != 0; }
    AudioFormat Format() const override { return m_format; }

private:
    static void Callback(void* self, uint8_t* stream, int len);
    uint32_t m_device = 0;
    bool m_audioInit = false;
    AudioFormat m_format;
    AudioPull m_pull;
};

}  // namespace platform
