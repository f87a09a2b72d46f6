// A wave sound loaded into a static buffer of the sound device, in copies that share one
// block of samples so that the sound can overlap itself.
#pragma once

#include <vector>

#include "platform/win_types.h"

namespace cdx {

class CDXSound;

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
