/*
 * Converts between the float tracks that sounds are made in and the 16-bit samples that are
 * written, and measures the result.
 */
#include "Pcm.h"

#include <algorithm>
#include <cmath>

namespace soundkit {

size_t Samples(double seconds) { return size_t(std::lround(seconds * kRate)); }

void Normalize(std::vector<Track*> channels, float peak) {
    float most = 0;
    for (const Track* t : channels)
        for (float s : *t) most = std::max(most, std::fabs(s));
    // Silence has no peak to scale by, and dividing by it would give infinities.
    if (most <= 0) return;
    const float gain = peak / most;
    for (Track* t : channels)
        for (float& s : *t) s *= gain;
}

Pcm ToPcm(const std::vector<const Track*>& channels) {
    Pcm pcm;
    pcm.channels = int(channels.size());
    size_t frames = 0;
    for (const Track* t : channels) frames = std::max(frames, t->size());
    pcm.samples.resize(frames * channels.size());
    for (size_t c = 0; c < channels.size(); ++c) {
        const Track& t = *channels[c];
        for (size_t i = 0; i < t.size(); ++i) {
            // Full scale is 32767 on both sides, so 1.0 and -1.0 become 32767 and -32767; louder
            // samples are clamped instead of wrapping to the opposite sign.
            const long v = std::lround(double(t[i]) * 32767.0);
            pcm.samples[i * channels.size() + c] = int16_t(std::clamp(v, -32768L, 32767L));
        }
    }
    return pcm;
}

Level Measure(const Pcm& pcm) {
    Level l;
    if (pcm.samples.empty() || pcm.rate <= 0) return l;
    l.seconds = double(pcm.Frames()) / pcm.rate;
    double sum = 0;
    int peak = 0;
    for (int16_t s : pcm.samples) {
        const int a = std::abs(int(s));
        peak = std::max(peak, a);
        sum += double(s) * s;
        if (s == 32767 || s == -32768) ++l.clipped;
    }
    const double rms = std::sqrt(sum / double(pcm.samples.size()));
    // Silence skips the logarithm of 0 and keeps the default of -200 dB. A peak of 16384 reads
    // about -6 dB.
    if (peak > 0) l.peakDb = 20 * std::log10(peak / 32768.0);
    if (rms > 0) l.rmsDb = 20 * std::log10(rms / 32768.0);
    return l;
}

}  // namespace soundkit
