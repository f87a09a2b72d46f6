/*
 * Loads one wave file into several mixer voices and plays them in turn, so that a sound can start
 * again while it is still heard. Load fills the voice list, Play asks GetFreeBuffer for a voice
 * and sets pan and volume before starting it, and Release gives the voices back. The voice number
 * 0 means "none" throughout. The mixer is reached through the CDXSound, which must stay alive as
 * long as voices are held.
 */
#include "cdx/CDXSoundBuffer.h"

#include <new>

#include "cdx/CDXLoaders.h"
#include "cdx/CDXSound.h"
#include "foundation/TraceLog.h"
#include "platform/AudioWave.h"
#include "platform/Mixer.h"

namespace cdx {

CDXSoundBuffer::CDXSoundBuffer() = default;

CDXSoundBuffer::~CDXSoundBuffer() { Release(); }

// The range test also covers the empty list after Release, when m_Current may still be above 0.
int CDXSoundBuffer::GetVoice(int copy) const {
    return copy >= 0 && std::size_t(copy) < m_lpDSBuffer.size() ? m_lpDSBuffer[std::size_t(copy)] : 0;
}

BOOL CDXSoundBuffer::Load(CDXSound* pSound, const char* fileName, int copies) {
    if (!fileName || !pSound || !pSound->m_lpDS) return FALSE;
    Release();
    m_nBuffers = copies < 1 ? 1 : copies;
    m_Current = 0;
    try {
        m_lpDSBuffer.assign(std::size_t(m_nBuffers), 0);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Only the pointer is kept, so the text must stay valid while LoadWave can still run, which
    // includes the copies below.
    m_Filename = fileName;
    m_pSound = pSound;
    m_lpDSBuffer[0] = LoadWave();
    if (!m_lpDSBuffer[0]) {
        Release();
        return FALSE;
    }
    platform::Mixer* mixer = pSound->m_lpDS;
    for (std::size_t i = 1; i < m_lpDSBuffer.size(); ++i) {
        // Copies share the samples of the first; a copy that cannot be made that way is loaded.
        m_lpDSBuffer[i] = mixer->Duplicate(m_lpDSBuffer[0]);
        if (!m_lpDSBuffer[i]) m_lpDSBuffer[i] = LoadWave();
        if (!m_lpDSBuffer[i]) {
            Release();
            return FALSE;
        }
    }
    return TRUE;
}

int CDXSoundBuffer::LoadWave() {
    constexpr std::size_t kCanonicalHeader = 44;  // nothing shorter is a wave
    std::vector<uint8_t> file;
    if (!ReadWholeFile(m_Filename, &file) || file.size() < kCanonicalHeader) return 0;
    platform::WaveData wave;
    if (!platform::ParseWave(file.data(), file.size(), &wave)) {
        TraceLog(0, "Data : %d, dwdata: %d, fp: %d", 0, int(file.size()), 0);
        return 0;
    }
    return m_pSound->m_lpDS->CreateVoice(wave.format, wave.samples, wave.bytes);
}

int CDXSoundBuffer::GetFreeBuffer() {
    platform::Mixer* mixer = m_pSound->m_lpDS;
    int voice = GetVoice(m_Current);
    if (!voice) return 0;
    if (mixer->IsPlaying(voice)) {
        if (m_nBuffers == 1) return 0;  // the one copy keeps playing undisturbed
        // Moves on in a ring and only when the current copy is busy: with 3 copies, copy 2 is
        // followed by (2 + 1) % 3 = 0.
        m_Current = (m_Current + 1) % m_nBuffers;
        voice = GetVoice(m_Current);
        if (!voice) return 0;
        if (mixer->IsPlaying(voice)) {  // all busy: the oldest starts again
            mixer->Stop(voice);
            mixer->SetPosition(voice, 0);
        }
    }
    return voice;
}

BOOL CDXSoundBuffer::Play(DWORD flags, int pan, int volume) {
    if (!m_pSound || !m_pSound->m_lpDS) return FALSE;
    // Switched-off sound counts as success, and no copy is taken from the ring for it.
    if (m_pSound->m_bSoundOff) return TRUE;
    int voice = GetFreeBuffer();
    if (!voice) return FALSE;
    platform::Mixer* mixer = m_pSound->m_lpDS;
    if (!mixer->SetPan(voice, pan) || !mixer->SetVolume(voice, volume)) return FALSE;
    return mixer->Play(voice, (flags & 1) != 0) ? TRUE : FALSE;
}

BOOL CDXSoundBuffer::Stop() {
    if (!m_pSound || !m_pSound->m_lpDS || m_lpDSBuffer.empty()) return FALSE;
    platform::Mixer* mixer = m_pSound->m_lpDS;
    // Each copy is also rewound, so its next Play starts at the beginning. The first failure ends
    // the loop and leaves later copies as they were.
    for (int voice : m_lpDSBuffer) {
        if (!voice) continue;
        if (!mixer->Stop(voice) || !mixer->SetPosition(voice, 0)) return FALSE;
    }
    return TRUE;
}

void CDXSoundBuffer::Release() {
    if (m_pSound && m_pSound->m_lpDS)
        for (int voice : m_lpDSBuffer)
            if (voice) m_pSound->m_lpDS->Release(voice);
    m_lpDSBuffer.clear();
    m_pSound = nullptr;
}

}  // namespace cdx
