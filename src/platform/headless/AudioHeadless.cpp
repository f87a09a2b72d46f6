#include "platform/headless/AudioHeadless.h"

#include <algorithm>

namespace platform {

bool HeadlessAudio::Open(const AudioFormat& wanted, AudioPull pull) {
    Close();
    if (m_noDevice || !pull) return false;
    m_format = wanted;
    if (m_format.rate <= 0) m_format.rate = 44100;
    if (m_format.channels != 1) m_format.channels = 2;
    m_pull = std::move(pull);
    m_carry = 0;
    m_samples.clear();
    m_pulled = 0;
    m_open = true;
    return true;
}

void HeadlessAudio::Close() {
    m_open = false;
    m_pull = nullptr;
}

void HeadlessAudio::Follow(const Clock& clock) {
    m_clock = &clock;
    m_lastTick = clock.Tick();
}

void HeadlessAudio::Sync() {
    if (!m_clock) return;
    const DWORD now = m_clock->Tick();
    const DWORD passed = now - m_lastTick;  // wraps as the tick does
    m_lastTick = now;
    Advance(passed);
}

void HeadlessAudio::Advance(uint32_t ms) {
    if (!m_open) return;
    const uint64_t total = uint64_t(ms) * uint64_t(m_format.rate) + m_carry;
    m_carry = total % 1000;
    PullFrames(size_t(total / 1000));
}

// Pulls in pieces of at most the kept length and drops the oldest samples once twice that is
// held, so a long jump of the clock or a long run never holds more than three times it.
void HeadlessAudio::PullFrames(size_t frames) {
    if (!m_open) return;
    const size_t channels = size_t(m_format.channels);
    const size_t kept = size_t(m_format.rate) * KeptSeconds;
    while (frames > 0) {
        const size_t n = std::min(frames, kept);
        const size_t at = m_samples.size();
        m_samples.resize(at + n * channels);
        m_pull(m_samples.data() + at, n);
        m_pulled += n;
        frames -= n;
        if (m_samples.size() > 2 * kept * channels)
            m_samples.erase(m_samples.begin(), m_samples.end() - std::ptrdiff_t(kept * channels));
    }
}

std::vector<int16_t> HeadlessAudio::Take() {
    std::vector<int16_t> out;
    out.swap(m_samples);
    return out;
}

}  // namespace platform
