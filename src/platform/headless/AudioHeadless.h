// The headless audio sink: pulls mixed frames only when the driven clock advances it, and
// keeps the latest of what it pulled for tests (bounded, so that a long soak stays flat).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace platform {

class HeadlessAudio : public AudioSink {
public:
    HeadlessAudio() = default;
    // Open fails while set (a machine without a sound device).
    void SetNoDevice(bool none) { m_noDevice = none; }

    bool Open(const AudioFormat& wanted, AudioPull pull) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    AudioFormat Format() const override { return m_format; }

    // Follows a clock: each Sync pulls the frames of the time the clock moved since the last
    // one (or since Follow). The headless loop calls Sync once per pass.
    void Follow(const Clock& clock);
    void Sync();

    // Pulls the frames that fall in the next ms milliseconds (fractions carried over).
    void Advance(uint32_t ms);
    void PullFrames(size_t frames);
    // What was pulled since open or the last Take, interleaved, its oldest part dropped
    // beyond the kept length: at least the last KeptSeconds seconds of it, never more than
    // twice that.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    std::vector<int16_t> Take();
    // Frames pulled since open, kept or not.
    uint64_t FramesPulled() const { return m_pulled; }
    static constexpr uint32_t KeptSeconds = 10;

private:
    bool m_noDevice = false;
    bool m_open = false;
    AudioFormat m_format;
    AudioPull m_pull;
    uint64_t m_carry = 0;  // ms * rate remainder, in 1/1000 frames
    std::vector<int16_t> m_samples;
    uint64_t m_pulled = 0;
    const Clock* m_clock = nullptr;
    DWORD m_lastTick = 0;
};

}  // namespace platform
