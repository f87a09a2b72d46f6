/*
 * Computes sounds sample by sample at the rate kRate. The generators build a new Track from seeded
 * noise or decaying sines and keep nothing between calls, so equal arguments give equal results;
 * Bell only lays out modes for Strike, and NoiseBurst sends Noise through a band pass. Mix,
 * MixLooped and Fade then change a track in place. A Biquad carries its history from sample to
 * sample, so one object should serve one continuous signal.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundkit {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// The state must never be zero, since the shifts would then yield zero for good; the constructor
// replaces a zero seed, and a nonzero state stays nonzero. Dividing by 2^31 spreads the state over
// 0..2 before centring: 0x80000000 gives 0.
float Noise::Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return float(double(m_State) / 2147483648.0 - 1.0);
}

float Noise::Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() + 1.0f) * 0.5f; }

// Dividing by a0 here spares Run a division. The gain at freq is 1 whatever q is; a larger q only
// narrows the band.
Biquad Biquad::BandPass(double freq, double q) {
    const double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * std::cos(w) / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The b terms sum to the same value as 1 + a1 + a2, so a constant signal passes at gain 1.
Biquad Biquad::LowPass(double freq, double q) {
    const double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 - c) / 2 / a0;
    f.b1 = (1 - c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The b terms sum to zero, so a constant offset is removed entirely.
Biquad Biquad::HighPass(double freq, double q) {
    const double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

float Biquad::Run(float x) {
    // The history may shift only after y is computed, and the older value moves first, or x1 and
    // y1 would be lost.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

void Biquad::Run(Track& t) {
    for (float& s : t) s = Run(s);
}

// Over decay * kRate samples the factor multiplies up to 10^-3, a thousandth of the amplitude,
// which is 60 dB. The decay must be above zero.
double DecayFactor(double decay) { return std::pow(10.0, -3.0 / (decay * kRate)); }

double NoteFrequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Track Strike(const std::vector<Mode>& modes, double seconds, double attack) {
    Track t(Samples(seconds), 0.0f);
    // At least one sample, so that an attack of 0 does not divide by zero.
    const double rise = std::max(1.0, attack * kRate);
    for (const Mode& m : modes) {
        // A mode at or above half the sample rate would fold back to a wrong, lower pitch, so it
        // is left out.
        if (m.freq >= kRate / 2.0) continue;
        const double k = DecayFactor(m.decay), w = 2 * kPi * m.freq / kRate;
        double env = m.amp;
        for (size_t i = 0; i < t.size(); ++i) {
            const double onset = std::min(1.0, double(i) / rise);
            t[i] += float(env * onset * std::sin(w * double(i)));
            env *= k;
        }
    }
    return t;
}

Track NoiseBurst(uint32_t seed, double seconds, double freq, double q, double attack, double decay) {
    Noise n(seed);
    Biquad f = Biquad::BandPass(freq, q);
    Track t(Samples(seconds));
    const double k = DecayFactor(decay), rise = std::max(1.0, attack * kRate);
    double env = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        const double onset = std::min(1.0, double(i) / rise);
        t[i] = float(f.Run(n.Next()) * env * onset);
        // The fall waits until the attack is over, so the burst reaches its full level; in Strike
        // the fall starts with the first sample.
        if (double(i) >= rise) env *= k;
    }
    return t;
}

Track Pluck(uint32_t seed, double freq, double seconds, double decay, double brightness) {
    Noise n(seed);
    // At 22050 Hz a 440 Hz string has a period of 50.11 samples: the line holds 50, and the
    // remaining 0.11 gives an all-pass coefficient of about 0.80.
    const double period = double(kRate) / freq;
    const size_t len = std::max<size_t>(2, size_t(period));
    const double frac = period - double(len);  // the rest of the period, by an all-pass step
    const double ap = (1 - frac) / (1 + frac);
    std::vector<double> line(len);
    double lp = 0;
    const double smooth = std::clamp(brightness, 0.05, 1.0);
    for (double& v : line) {  // the pluck: noise smoothed the more, the duller the tone
        lp += smooth * (n.Next() - lp);
        v = lp;
    }
    // The averaging in the loop passes a constant unchanged, so an offset left in the pluck would
    // go round with the tone and fade only by loss.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= double(len);
    for (double& v : line) v -= mean;
    // The loop filter's loss per period so that the fundamental falls 60 dB in decay.
    const double loss = std::pow(10.0, -3.0 / (decay * freq));
    Track t(Samples(seconds));
    size_t at = 0;
    double prev = 0, apIn = 0, apOut = 0;
    for (float& s : t) {
        const double cur = line[at];
        // Averaging neighbours weakens high partials more than low ones on each round, so the tone
        // grows duller as it rings.
        const double avg = 0.5 * (cur + prev);
        prev = cur;
        const double out = ap * (avg * loss - apOut) + apIn;  // first-order all-pass
        apIn = avg * loss;
        apOut = out;
        line[at] = out;
        s = float(cur);
        at = (at + 1) % len;
    }
    // A finger or pick takes a moment to let the string go; without it every note clicks.
    const size_t rise = std::min(t.size(), Samples(0.0015));
    for (size_t i = 0; i < rise; ++i) t[i] *= float(i) / float(rise);
    return t;
}

Track Bell(double freq, double seconds, double decay, const std::vector<double>& ratios) {
    std::vector<Mode> modes;
    // Higher partials start weaker and die sooner: the third has amplitude 1/3 and a 60 dB time of
    // decay / 2.2.
    for (size_t i = 0; i < ratios.size(); ++i)
        modes.push_back({freq * ratios[i], 1.0 / double(i + 1), decay / (1.0 + 0.6 * double(i))});
    return Strike(modes, seconds, 0.002);
}

Track Chirp(double f0, double f1, double seconds, double attack, double decay) {
    Track t(Samples(seconds));
    const double k = DecayFactor(decay), rise = std::max(1.0, attack * kRate);
    // The step of the frequency's logarithm per sample; f0 and f1 must both be above zero.
    const double glide = std::log(f1 / f0) / double(std::max<size_t>(1, t.size()));
    double phase = 0, env = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        const double f = f0 * std::exp(glide * double(i));
        // The phase is summed up rather than computed as f times the time, because with a changing
        // f that product would not follow the intended frequency.
        phase += 2 * kPi * f / kRate;
        t[i] = float(std::sin(phase) * env * std::min(1.0, double(i) / rise));
        env *= k;
    }
    return t;
}

void Mix(Track& dst, const Track& src, size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void MixLooped(Track& dst, const Track& src, size_t offset, float gain) {
    if (dst.empty()) return;
    // With a loop of 1000 samples and offset 900, source sample 150 lands on 50. A source longer
    // than the loop wraps as often as needed and adds onto itself.
    for (size_t i = 0; i < src.size(); ++i) dst[(offset + i) % dst.size()] += src[i] * gain;
}

void Fade(Track& t, double inSeconds, double outSeconds) {
    const size_t in = std::min(t.size(), Samples(inSeconds));
    const size_t out = std::min(t.size(), Samples(outSeconds));
    // The outermost sample at either end becomes exactly 0. On a track shorter than both fades
    // together they overlap and multiply.
    for (size_t i = 0; i < in; ++i) t[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) t[t.size() - 1 - i] *= float(i) / float(out);
}

}  // namespace soundkit
