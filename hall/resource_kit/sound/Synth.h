// The building blocks of the synthesized sounds: seeded noise, filters, struck and plucked
// bodies, bells, and mixing into a track (straight, or wrapped round for a loop).
#pragma once

#include <cstdint>
#include <vector>

#include "Pcm.h"

namespace soundkit {

// xorshift noise: the same seed gives the same sounds on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_State(seed ? seed : 0x9E3779B9u) {}
    float Next();                       // -1..1
    float Uniform(float lo, float hi);  // lo..hi
private:
    uint32_t m_State;
};

// Second-order filter of the usual cookbook forms.
class Biquad {
public:
    static Biquad BandPass(double freq, double q);
    static Biquad LowPass(double freq, double q);
    static Biquad HighPass(double freq, double q);
    float Run(float x);
    void Run(Track& t);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One resonance of a struck body: frequency, amplitude and the time in which it falls by
// 60 dB.
struct Mode {
    double freq;
    double amp;
    double decay;
};

// The ringing of a struck body: its modes excited at once, over a short attack (seconds)
// so that the onset clicks no harder than a real hit.
Track Strike(const std::vector<Mode>& modes, double seconds, double attack = 0.0006);

// Noise shaped by a band filter and an envelope of attack then exponential fall (decay
// = 60 dB), seeded.
Track NoiseBurst(uint32_t seed, double seconds, double freq, double q, double attack, double decay);

// A plucked string (Karplus-Strong): brightness 0..1 sets the pluck's tone, decay the 60 dB
// time of the fundamental.
Track Pluck(uint32_t seed, double freq, double seconds, double decay, double brightness);

// A bell: partials at the given ratios of freq, each with its own 60 dB time.
Track Bell(double freq, double seconds, double decay, const std::vector<double>& ratios);

// A sine whose frequency glides exponentially from f0 to f1 over the sound, with an
// attack and a 60 dB fall.
Track Chirp(double f0, double f1, double seconds, double attack, double decay);

// Adds src * gain at offset; the track grows to fit.
void Mix(Track& dst, const Track& src, size_t offset, float gain = 1.0f);
// Adds src * gain at offset into a loop of dst.size() samples: what runs past the end comes
// in again at the start, so the loop joins without a seam.
void MixLooped(Track& dst, const Track& src, size_t offset, float gain = 1.0f);

// Linear fades over the first and last samples.
void Fade(Track& t, double inSeconds, double outSeconds);

// 60 dB fall over decay seconds, as a per-sample factor.
double DecayFactor(double decay);

// Equal-tempered frequency of a MIDI note number.
double NoteFrequency(int note);

}  // namespace soundkit
