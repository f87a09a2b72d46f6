/*
 * Turns one voice line into finished samples. SettingsFor picks voice, pitch and speed, Speak runs
 * espeak-ng with them and decodes its standard output, and TrimSpeech cuts, fades and levels the
 * result. Speak calls TrimSpeech itself and writes *out only after its checks have passed; the
 * functions share no state.
 */
#include "SpeechRender.h"

#include <algorithm>
#include <cmath>

#include "Process.h"
#include "Synth.h"
#include "WaveFile.h"

namespace soundkit {
namespace {

constexpr float kSpeechPeak = 0.85f;
constexpr double kThreshold = 0.01;  // of the peak: where speech starts and ends
constexpr double kLead = 0.015, kTail = 0.04;

const SpeechSettings kPictureVoice = {"cmn-latn-pinyin+f4", 78, 150};

}  // namespace

SpeechSettings SettingsFor(const VoiceTable& table, const VoiceLine& line) {
    if (line.kind == LineKind::Picture) return kPictureVoice;
    const VoiceSlot* slot = table.Slot(line.bank, line.tone);
    SpeechSettings s;
    // Without a slot the defaults stand: no voice name, pitch 50, speed 160.
    if (!slot) return s;
    s = {slot->voice, slot->pitch, slot->speed};
    int dp = 0, ds = 0;
    switch (line.kind) {
        case LineKind::Phrase: {
            // The row is index / 4, so index 9 takes row 2: pitch +4, speed +25. The index must
            // lie in 0..15, which ParseVoiceTable enforces for phrases.
            static const int shade[4][2] = {{0, 0}, {8, 10}, {4, 25}, {-6, -15}};
            dp = shade[line.index / 4][0];
            ds = shade[line.index / 4][1];
            break;
        }
        case LineKind::Action: dp = 6, ds = 15; break;
        case LineKind::Tile: ds = 20; break;
        default: break;
    }
    s.pitch = std::clamp(s.pitch + dp, 0, 99);
    s.speed = s.speed + ds;
    return s;
}

Track TrimSpeech(const Track& in) {
    float peak = 0;
    for (float v : in) peak = std::max(peak, std::fabs(v));
    // Covers an empty track as well as a silent one, so in.size() - 1 below cannot wrap round.
    if (peak <= 0) return Track();
    const float floor = float(kThreshold) * peak;
    size_t first = 0, last = in.size() - 1;
    while (first < last && std::fabs(in[first]) < floor) ++first;
    while (last > first && std::fabs(in[last]) < floor) --last;
    // Compared before subtracting because size_t is unsigned: speech that starts inside the margin
    // keeps everything from sample 0.
    const size_t from = first > Samples(kLead) ? first - Samples(kLead) : 0;
    const size_t to = std::min(in.size(), last + 1 + Samples(kTail));
    Track t(in.begin() + long(from), in.begin() + long(to));
    Fade(t, 0.005, 0.03);
    Normalize({&t}, kSpeechPeak);
    return t;
}

bool Speak(const SpeechSettings& s, const std::string& utf8Text, Pcm* out, std::string* error) {
    // The text goes in on standard input, so that nothing in it can read as an option.
    const ProcessResult r = RunProgram(
        {"espeak-ng", "-v", s.voice, "-p", std::to_string(s.pitch), "-s", std::to_string(s.speed), "--stdout"},
        utf8Text + "\n");
    if (!r.started || r.exitCode != 0) {
        *error = "espeak-ng did not run (voice " + s.voice + ")";
        return false;
    }
    Pcm raw;
    if (!DecodeWave(r.output.data(), r.output.size(), &raw, platform::WaveSource::Stream) || raw.channels != 1 || raw.rate != kRate) {
        *error = "espeak-ng gave no 16-bit mono wave at 22050 Hz";
        return false;
    }
    Track t(raw.samples.size());
    for (size_t i = 0; i < t.size(); ++i) t[i] = float(raw.samples[i]) / 32768.0f;
    t = TrimSpeech(t);
    // TrimSpeech returns an empty track for silence, which ends here too, as does anything under a
    // tenth of a second with its margins.
    if (t.size() < Samples(0.1)) {
        *error = "espeak-ng said nothing";
        return false;
    }
    *out = ToPcm({&t});
    return true;
}

}  // namespace soundkit
