/*
 * Keeps sounds as 16-bit samples and sums the playing ones into blocks of output. CreateVoice
 * converts the caller's PCM once; after that a voice is only a cursor with its own pan and volume
 * over samples it may share. The sink pulls sound through the callback that StartAudio installs:
 * Render lets MixVoice resample and add each playing voice into m_acc, then clips the sums. Add
 * locks m_lock itself, while Find and MixVoice expect it held. The mutex is not recursive, so code
 * that holds it must not call a method that locks.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioWave.h"
#include "platform/FileSystem.h"

namespace platform {

// Filled by CreateVoice and const from then on, which is what lets duplicates share it.
struct Mixer::Samples {
    int channels = 1;
    int rate = 22050;
    size_t frames = 0;
    std::vector<int16_t> data;  // interleaved
};

struct Mixer::Voice {
    std::shared_ptr<const Samples> samples;
    // The upper half is the frame and the lower half the fraction: frame 1.5 is 0x180000000.
    uint64_t pos = 0;  // source frame in 32.32 fixed point
    bool playing = false;
    bool loop = false;
    int pan = 0;
    int volume = 0;
};

Mixer::Mixer(AudioFormat output) : m_output(output) {
    // MixVoice divides by the rate and Render sizes its buffer by the channels, so both must hold
    // usable values from the start.
    if (m_output.rate <= 0) m_output.rate = 44100;
    if (m_output.channels != 1) m_output.channels = 2;
}

Mixer::~Mixer() = default;

void Mixer::SetOutputFormat(const AudioFormat& output) {
    std::lock_guard<std::mutex> g(m_lock);
    m_output.rate = output.rate > 0 ? output.rate : 44100;
    m_output.channels = output.channels == 1 ? 1 : 2;
}

AudioFormat Mixer::OutputFormat() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_output;
}

double Mixer::VolumeGain(int volume) {
    if (volume <= kVolumeSilent) return 0.0;
    if (volume >= kVolumeFull) return 1.0;
    // Hundredths of a decibel to an amplitude factor: -2000 is -20 dB and gives 10^-1 = 0.1. The
    // silent end is cut to exactly 0 above, where the formula would still give 0.00001.
    return std::pow(10.0, volume / 2000.0);
}

// Only one side is ever lowered: pan 2000 gives left 0.1 and right 1.0, and pan 0 leaves both at
// 1.0.
void Mixer::PanGains(int pan, double* left, double* right) {
    pan = std::clamp(pan, kPanLeft, kPanRight);
    // The side away from the pan is attenuated by |pan| hundredths of a decibel.
    *left = pan > 0 ? VolumeGain(-pan) : 1.0;
    *right = pan < 0 ? VolumeGain(pan) : 1.0;
}

// Takes the lock itself, so callers must have let go of it. Ids count up from 1, which keeps 0
// free to mean no voice.
Mixer::VoiceId Mixer::Add(std::unique_ptr<Voice> v) {
    std::lock_guard<std::mutex> g(m_lock);
    VoiceId id = m_nextId++;
    m_voices.emplace(id, std::move(v));
    return id;
}

// Call with m_lock held, and use the pointer only while holding it, since Release may free the
// voice afterwards.
Mixer::Voice* Mixer::Find(VoiceId id) const {
    auto it = m_voices.find(id);
    return it == m_voices.end() ? nullptr : it->second.get();
}

Mixer::VoiceId Mixer::CreateVoice(const PcmFormat& format, const uint8_t* data, size_t bytes) {
    if ((format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.rate <= 0 || !data)
        return 0;
    const size_t bytesPerSample = size_t(format.bitsPerSample / 8);
    // Rounds down, so a partial frame at the end is dropped: 10 bytes of 16-bit stereo make 2
    // frames.
    const size_t frames = bytes / (bytesPerSample * size_t(format.channels));
    if (frames == 0) return 0;
    auto s = std::make_shared<Samples>();
    s->channels = format.channels;
    s->rate = format.rate;
    s->frames = frames;
    s->data.resize(frames * size_t(format.channels));
    // Unsigned 8-bit samples are centred on 128 and scaled up: 0 becomes -32768, 128 becomes 0,
    // 255 becomes 32512. The 16-bit ones are put together bytewise, so neither the host's byte
    // order nor the alignment of data matters.
    for (size_t i = 0; i < s->data.size(); ++i)
        s->data[i] = format.bitsPerSample == 8 ? int16_t((int(data[i]) - 128) * 256)
                                               : int16_t(uint16_t(data[i * 2] | (data[i * 2 + 1] << 8)));
    auto v = std::make_unique<Voice>();
    v->samples = std::move(s);
    return Add(std::move(v));
}

Mixer::VoiceId Mixer::Duplicate(VoiceId id) {
    std::shared_ptr<const Samples> shared;
    {
        // Held only while the pointer is copied, because Add locks again. The copied shared_ptr
        // keeps the samples alive even if id is released in between.
        std::lock_guard<std::mutex> g(m_lock);
        Voice* v = Find(id);
        if (!v) return 0;
        shared = v->samples;
    }
    auto copy = std::make_unique<Voice>();
    copy->samples = std::move(shared);
    return Add(std::move(copy));
}

bool Mixer::Release(VoiceId id) {
    // Declared before the lock guard and so destroyed after it: the memory is freed once the lock
    // is open again, without holding up Render.
    std::unique_ptr<Voice> gone;
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return false;
    it->second->playing = false;
    gone = std::move(it->second);
    m_voices.erase(it);
    if (m_fileVoice == id) m_fileVoice = 0;
    return true;
}

bool Mixer::Play(VoiceId id, bool loop) {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    v->playing = true;
    v->loop = loop;
    return true;
}

bool Mixer::Stop(VoiceId id) {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    v->playing = false;
    return true;
}

bool Mixer::SetPosition(VoiceId id, size_t frame) {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    // The end itself is allowed. From there a one-shot voice stops at the next Render without a
    // sound, and a looping one wraps to frame 0.
    v->pos = uint64_t(std::min(frame, v->samples->frames)) << 32;
    return true;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    return v && v->playing;
}

bool Mixer::GetPosition(VoiceId id, size_t* frame) const {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    *frame = size_t(v->pos >> 32);
    return true;
}

size_t Mixer::Frames(VoiceId id) const {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    return v ? v->samples->frames : 0;
}

bool Mixer::SetPan(VoiceId id, int pan) {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    v->pan = std::clamp(pan, kPanLeft, kPanRight);
    return true;
}

bool Mixer::SetVolume(VoiceId id, int volume) {
    std::lock_guard<std::mutex> g(m_lock);
    Voice* v = Find(id);
    if (!v) return false;
    v->volume = std::clamp(volume, kVolumeSilent, kVolumeFull);
    return true;
}

int Mixer::VoiceCount() const {
    std::lock_guard<std::mutex> g(m_lock);
    return int(m_voices.size());
}

// The lock is taken in short stretches, since Release, CreateVoice and Play each take it
// themselves. The old sound is stopped first, so it is gone even when the new file cannot be
// played.
bool Mixer::PlayFile(const std::string& path) {
    VoiceId old;
    {
        std::lock_guard<std::mutex> g(m_lock);
        old = m_fileVoice;
        m_fileVoice = 0;
    }
    if (old) Release(old);
    if (path.empty()) return true;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    WaveData wave;
    if (!ParseWave(bytes.data(), bytes.size(), &wave)) return false;
    VoiceId id = CreateVoice(wave.format, wave.samples, wave.bytes);
    if (!id) return false;
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_fileVoice = id;
    }
    return Play(id, false);
}

// Adds one voice to acc by linear interpolation between neighbouring source frames. Call with
// m_lock held; the voice's frame count must not be 0, which CreateVoice sees to.
void Mixer::MixVoice(Voice& v, int32_t* acc, size_t frames) {
    const Samples& s = *v.samples;
    const uint64_t end = uint64_t(s.frames) << 32;
    // Source frames per output frame, in the same fixed point as pos: 22050 Hz into 44100 Hz gives
    // 0x80000000, half a frame.
    const uint64_t step = (uint64_t(s.rate) << 32) / uint64_t(m_output.rate);
    double panL, panR;
    PanGains(v.pan, &panL, &panR);
    const double vol = VolumeGain(v.volume);
    const double gl = vol * panL, gr = vol * panR;
    const bool stereoOut = m_output.channels == 2;
    for (size_t i = 0; i < frames; ++i) {
        // Tested before each output frame, so a voice that ends exactly with a block still counts
        // as playing until the next Render.
        if (v.pos >= end) {
            if (!v.loop) {
                v.playing = false;
                v.pos = 0;  // a finished one-shot plays again from the start
                return;
            }
            // The remainder keeps the overshoot, so the loop stays in time: with 2 frames,
            // position 2.5 goes on at 0.5.
            v.pos %= end;
        }
        const size_t idx = size_t(v.pos >> 32);
        size_t next = idx + 1;
        // The last frame has no successor: a loop blends into frame 0, a one-shot holds its last
        // value.
        if (next >= s.frames) next = v.loop ? 0 : idx;
        const double frac = double(v.pos & 0xFFFFFFFFu) / 4294967296.0;
        double l, r;
        if (s.channels == 2) {
            l = s.data[idx * 2] + (s.data[next * 2] - s.data[idx * 2]) * frac;
            r = s.data[idx * 2 + 1] + (s.data[next * 2 + 1] - s.data[idx * 2 + 1]) * frac;
        } else {
            l = r = s.data[idx] + (s.data[next] - s.data[idx]) * frac;
        }
        if (stereoOut) {
            acc[i * 2] += int32_t(std::lrint(l * gl));
            acc[i * 2 + 1] += int32_t(std::lrint(r * gr));
        } else {
            // Mono output is the mean of the two panned sides, so a centred mono source keeps its
            // level.
            acc[i] += int32_t(std::lrint((l * gl + r * gr) / 2));
        }
        v.pos += step;
    }
}

void Mixer::Render(int16_t* out, size_t frames) {
    std::lock_guard<std::mutex> g(m_lock);
    const size_t n = frames * size_t(m_output.channels);
    // Cleared for every block, because the voices only add to it.
    m_acc.assign(n, 0);
    for (auto& entry : m_voices)
        if (entry.second->playing) MixVoice(*entry.second, m_acc.data(), frames);
    // Clipped only after all voices are summed, so that opposite peaks can cancel first: 30000 +
    // 10000 - 15000 stays 25000, while 40000 becomes 32767.
    for (size_t i = 0; i < n; ++i) out[i] = int16_t(std::clamp<int32_t>(m_acc[i], -32768, 32767));
}

// The callback keeps a reference to the mixer, which must therefore outlive the sink's use of it.
// The wanted format is set before Open so that the mixer has it when the callback is first called;
// afterwards the sink's own format replaces it.
bool StartAudio(AudioSink& sink, Mixer& mixer, const AudioFormat& wanted) {
    mixer.SetOutputFormat(wanted);
    if (!sink.Open(wanted, [&mixer](int16_t* out, size_t frames) { mixer.Render(out, frames); })) return false;
    mixer.SetOutputFormat(sink.Format());
    return true;
}

}  // namespace platform
