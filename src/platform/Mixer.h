// The sound mixer: static PCM buffers played as voices and mixed into the sink's format.
// Voices that are duplicates share one block of samples. Pan and volume are in hundredths
// of a decibel on DirectSound's curves. Every call takes the one lock that the sink's
// thread takes around Render, so a voice is never freed while it is being mixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

struct PcmFormat {
    int channels = 1;        // 1 or 2
    int bitsPerSample = 16;  // 8 (unsigned) or 16 (signed, little-endian)
    int rate = 22050;        // any positive rate; resampled to the output
};

constexpr int kPanLeft = -10000;
constexpr int kPanRight = 10000;
constexpr int kVolumeSilent = -10000;
constexpr int kVolumeFull = 0;

class Mixer {
public:
    using VoiceId = int;  // 0 = no voice

    explicit Mixer(AudioFormat output = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The sink's format; set it before (or after re-)opening the sink.
    void SetOutputFormat(const AudioFormat& output);
    AudioFormat OutputFormat() const;

    // A new voice over a copy of the samples; 0 when the format is not one of the above or
    // the data holds not one whole frame.
    VoiceId CreateVoice(const PcmFormat& format, const uint8_t* data, size_t bytes);
    // A new voice sharing the samples of id, stopped at position 0, pan 0, volume 0.
    VoiceId Duplicate(VoiceId id);
    // Stops the voice, then frees it. False for an unknown id.
    bool Release(VoiceId id);

    // Plays from the current position (once, or looping). A voice that finished playing
    // once is back at position 0.
    bool Play(VoiceId id, bool loop);
    bool Stop(VoiceId id);  // keeps the position
    bool SetPosition(VoiceId id, size_t frame);
    bool IsPlaying(VoiceId id) const;
    bool GetPosition(VoiceId id, size_t* frame) const;
    size_t Frames(VoiceId id) const;  // length in source frames; 0 for an unknown id
    bool SetPan(VoiceId id, int pan);        // clamped to -10000..10000
    bool SetVolume(VoiceId id, int volume);  // clamped to -10000..0
    int VoiceCount() const;

    // Plays a RIFF WAVE file once on a voice of its own, replacing the one it played
    // before; an empty path only stops that. False when the file cannot be read or parsed.
    bool PlayFile(const std::string& path);

    // Mixes frames of output (interleaved signed 16-bit) for the sink.
    void Render(int16_t* out, size_t frames);

    // Gain of a volume and the two channel gains of a pan, as linear factors.
    static double VolumeGain(int volume);
    static void PanGains(int pan, double* left, double* right);

private:
    struct Samples;
    struct Voice;
    VoiceId Add(std::unique_ptr<Voice> v);
    Voice* Find(VoiceId id) const;
    void MixVoice(Voice& v, int32_t* acc, size_t frames);

    mutable std::mutex m_lock;
    AudioFormat m_output;
    std::map<VoiceId, std::unique_ptr<Voice>> m_voices;
    VoiceId m_nextId = 1;
    VoiceId m_fileVoice = 0;
    std::vector<int32_t> m_acc;
};

// Opens the sink pulling from the mixer and sets the mixer to the format the device got.
// False (sink closed) when there is no device.
bool StartAudio(AudioSink& sink, Mixer& mixer, const AudioFormat& wanted = {});

}  // namespace platform
