#include "EffectSounds.h"

#include <cmath>

#include "Synth.h"

namespace soundkit {
namespace {

constexpr float kEffectPeak = 0.85f;  // about -1.4 dB of full scale

Track Finish(Track t, double fadeOut = 0.01) {
    Fade(t, 0.0, fadeOut);
    Normalize({&t}, kEffectPeak);
    return t;
}

// A tile of hard plastic striking wood: the tile's bright modes, a short crack of noise and
// the table's low knock. pitch scales the tile's modes (small variations between hits).
Track TileHit(uint32_t seed, double pitch, double tileGain, double tableGain, double seconds) {
    Track t = Strike({{2150 * pitch, 1.0, 0.045},
                      {3420 * pitch, 0.7, 0.032},
                      {5080 * pitch, 0.45, 0.022},
                      {7300 * pitch, 0.25, 0.015}},
                     seconds);
    for (float& s : t) s *= float(tileGain);
    Mix(t, NoiseBurst(seed, 0.03, 3600 * pitch, 0.7, 0.0003, 0.012), 0, 1.6f * float(tileGain));
    Mix(t, Strike({{165, 1.0, 0.09}, {290, 0.6, 0.06}, {520, 0.3, 0.04}}, seconds, 0.002), 0,
        float(tableGain));
    return t;
}

// m02: a tile of the deal laid on the table, light and short.
Track Deal() { return Finish(TileHit(2, 1.1, 0.55, 0.35, 0.14), 0.02); }

// m06: a tile taken from the wall: a slide-out click and a light tap.
Track Draw() {
    Track t = TileHit(6, 1.35, 0.35, 0.05, 0.08);
    Mix(t, TileHit(7, 1.25, 0.5, 0.15, 0.12), Samples(0.045));
    return Finish(t, 0.02);
}

// m05: the replacement tile pulled from the far end of the wall: a scrape, then the tap.
Track Replace() {
    Track t = NoiseBurst(5, 0.2, 2600, 1.6, 0.09, 0.25);
    for (float& s : t) s *= 0.25f;
    Mix(t, TileHit(51, 1.3, 0.5, 0.15, 0.12), Samples(0.19));
    return Finish(t, 0.02);
}

// m09: a discard put down firmly: a sharp clack with the table ringing under it.
Track Discard() {
    Track t = TileHit(9, 1.0, 1.0, 0.6, 0.26);
    return Finish(t, 0.03);
}

// m08: a claim laid open: the tiles turned and struck down one after another.
Track Claim() {
    Track t(Samples(0.42), 0.0f);
    Mix(t, TileHit(81, 1.05, 0.7, 0.3, 0.2), 0);
    Mix(t, TileHit(82, 0.97, 0.7, 0.35, 0.2), Samples(0.065));
    Mix(t, TileHit(83, 0.92, 1.0, 0.9, 0.3), Samples(0.125));
    return Finish(t, 0.04);
}

// m10: two dice thrown into a ceramic bowl: quick bounces that slow down, the bowl ringing
// under them, two last clicks as they settle.
Track Dice() {
    Track t(Samples(1.35), 0.0f);
    Noise n(10);
    double at = 0.0, gap = 0.028, gain = 1.0;
    while (at < 1.05) {
        const double pitch = n.Uniform(0.85f, 1.25f);
        Track hit = Strike({{3900 * pitch, 1.0, 0.02}, {6100 * pitch, 0.6, 0.014}, {2700 * pitch, 0.4, 0.025}}, 0.05);
        Mix(hit, NoiseBurst(uint32_t(1000 * at) + 11, 0.01, 5000, 1.0, 0.0002, 0.004), 0, 0.6f);
        Mix(t, hit, Samples(at), float(gain));
        Mix(t, Strike({{1180, 0.15, 0.35}, {2950, 0.1, 0.25}}, 0.4), Samples(at), float(gain));
        at += gap * n.Uniform(0.6f, 1.4f);
        gap *= 1.09;
        gain *= 0.93;
    }
    Mix(t, TileHit(12, 1.6, 0.35, 0.05, 0.08), Samples(1.12));
    Mix(t, TileHit(13, 1.7, 0.25, 0.04, 0.08), Samples(1.2));
    return Finish(t, 0.08);
}

// m03: the countdown's warning: a short bright beep, clear over the table noise.
Track Tick() {
    Track t = Bell(1568, 0.2, 0.16, {1.0, 2.0, 3.0});
    Mix(t, Strike({{1568, 0.5, 0.05}}, 0.06, 0.001), 0);
    return Finish(t, 0.03);
}

// m04: the start and win chime: a small gong, then a rising pentatonic run of bells.
Track Chime() {
    Track t(Samples(2.2), 0.0f);
    Track gong = Strike({{220, 1.0, 1.6}, {331, 0.7, 1.3}, {452, 0.55, 1.0}, {603, 0.4, 0.8},
                         {868, 0.3, 0.6}, {1210, 0.2, 0.45}},
                        2.2, 0.004);
    Mix(t, gong, 0, 0.55f);
    const int run[] = {79, 81, 84, 86, 91};  // G5 A5 C6 D6 G6
    for (int i = 0; i < 5; ++i) {
        const double decay = i == 4 ? 1.4 : 0.7;
        Mix(t, Bell(NoteFrequency(run[i]), 2.2 - 0.09 * i, decay, {1.0, 2.0, 2.76, 4.07}), Samples(0.09 * i),
            i == 4 ? 0.8f : 0.55f);
    }
    return Finish(t, 0.25);
}

// m01: the looped loading music: a plucked zither playing pentatonic arpeggios over low
// drone notes, eight bars that wrap round into themselves.
Track Loading() {
    const double beat = 0.32;  // an eighth note
    Track t(Samples(beat * 32), 0.0f);
    // D major pentatonic, two bars per chord: D, B minor, G, A.
    const int chords[4][4] = {{62, 66, 69, 74}, {59, 62, 66, 71}, {55, 62, 67, 71}, {57, 64, 69, 73}};
    const int bass[4] = {38, 35, 43, 45};
    const int order[8] = {0, 1, 2, 3, 2, 1, 3, 2};
    for (int bar = 0; bar < 8; ++bar) {
        const int* c = chords[bar / 2];
        MixLooped(t, Pluck(uint32_t(100 + bar), NoteFrequency(bass[bar / 2]), 3.0, 2.5, 0.35), Samples(beat * 8 * bar),
                  0.5f);
        for (int e = 0; e < 8; ++e) {
            const int note = c[order[e]] + (bar % 2 == 1 && e >= 6 ? 12 : 0);
            const float gain = e == 0 ? 0.5f : 0.32f;
            MixLooped(t, Pluck(uint32_t(bar * 8 + e + 1), NoteFrequency(note), 1.6, 1.1, 0.6),
                      Samples(beat * (8 * bar + e)), gain);
        }
    }
    Normalize({&t}, kEffectPeak);
    return t;
}

// The emotion sound: a bubble that pops twice.
Track Pop() {
    Track t = Chirp(380, 1300, 0.09, 0.003, 0.07);
    Mix(t, Chirp(600, 1900, 0.08, 0.003, 0.06), Samples(0.1), 0.7f);
    return Finish(t, 0.02);
}

}  // namespace

const std::vector<EffectSound>& EffectSounds() {
    static const std::vector<EffectSound> all = {
        {"m01.wav", Loading, true}, {"m02.wav", Deal, false},    {"m03.wav", Tick, false},
        {"m04.wav", Chime, false},  {"m05.wav", Replace, false}, {"m06.wav", Draw, false},
        {"m08.wav", Claim, false},  {"m09.wav", Discard, false}, {"m10.wav", Dice, false},
        {"emotion.wav", Pop, false},
    };
    return all;
}

}  // namespace soundkit
