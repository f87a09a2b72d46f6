/*
 * Opens an SDL playback device for signed 16-bit samples; from then on SDL's audio thread runs
 * Callback, which fills SDL's buffer through m_pull. The device opens paused, so pull and format
 * are in place before the first callback.
 */
#include "platform/sdl/AudioSdl.h"

#include <SDL.h>

#include <cstring>

namespace platform {

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open(const AudioFormat& wanted, AudioPull pull) {
    Close();
    if (!pull) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m_audioInit = true;
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = wanted.rate > 0 ? wanted.rate : 44100;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(wanted.channels == 1 ? 1 : 2);
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    m_pull = std::move(pull);
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        Close();
        return false;
    }
    // Only the rate may differ from the request, so callers must read it from Format.
    m_format = AudioFormat{have.freq, have.channels};
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlAudio::Close() {
    if (m_device) SDL_CloseAudioDevice(m_device);  // returns once the callback has finished
    m_device = 0;
    // Cleared after the device is closed, because the callback thread reads it.
    m_pull = nullptr;
    if (m_audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audioInit = false;
}

void SdlAudio::Callback(void* self, uint8_t* stream, int len) {
    auto* a = static_cast<SdlAudio*>(self);
    // Stereo takes 4 bytes a frame: a 4096-byte buffer asks for 1024 frames.
    const size_t frameBytes = sizeof(int16_t) * size_t(a->m_format.channels > 0 ? a->m_format.channels : 2);
    // Whatever the pull leaves unwritten plays as silence.
    std::memset(stream, 0, size_t(len));
    if (!a->m_pull) return;
    // SDL's buffer is suitably aligned for its sample format.
    a->m_pull(reinterpret_cast<int16_t*>(static_cast<void*>(stream)), size_t(len) / frameBytes);
}

}  // namespace platform
