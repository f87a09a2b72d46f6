// The sound device (on the back-end's mixer) and wave sounds loaded into static buffers,
// with copies that let one sound overlap itself.
#pragma once

#include <vector>

#include "platform/win_types.h"

namespace platform {
class Mixer;
class Window;
}  // namespace platform

namespace cdx {

class CDXSound {
public:
    CDXSound();
    ~CDXSound();
    CDXSound(const CDXSound&) = delete;
    CDXSound& operator=(const CDXSound&) = delete;

    // On the installed mixer (CurrentDevices().mixer). Always TRUE: a missing device is
    // settled with the user, who ends the program or goes on without sound.
    BOOL Create(platform::Window* hWnd);
    BOOL Create(platform::Window* hWnd, platform::Mixer* mixer);

    BOOL GetSoundOff() const { return m_bSoundOff; }
    platform::Mixer* GetDS() const { return m_lpDS; }

    BOOL m_bSoundOff = TRUE;
    platform::Mixer* m_lpDS = nullptr;
};

class CDXSoundBuffer {
public:
    CDXSoundBuffer();
    ~CDXSoundBuffer();
    CDXSoundBuffer(const CDXSoundBuffer&) = delete;
    CDXSoundBuffer& operator=(const CDXSoundBuffer&) = delete;

    BOOL Load(CDXSound* pSound, const char* fileName, int copies);
    // flags: 0 once, 1 looping.
    BOOL Play(DWORD flags, int pan, int volume);
    BOOL Stop();
    void Release();

    int GetCopyCount() const { return m_nBuffers; }
    int GetCurrentCopy() const { return m_Current; }
    // The mixer's voice of a copy (0 when absent).
    int GetVoice(int copy) const;

private:
    int LoadWave();
    int GetFreeBuffer();

    int m_nBuffers = 1;
    int m_Current = 0;
    const char* m_Filename = nullptr;
    CDXSound* m_pSound = nullptr;
    std::vector<int> m_lpDSBuffer;
};

}  // namespace cdx
