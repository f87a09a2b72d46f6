// The sound device, on the back-end's mixer, with the switch that silences every sound.
#pragma once

#include "cdx/CDXSoundBuffer.h"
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

    // On the installed mixer (platform::CurrentDevices().mixer). Always TRUE: a missing device is
    // settled with the user, who ends the program or goes on without sound.
    BOOL Create(platform::Window* hWnd);
    BOOL Create(platform::Window* hWnd, platform::Mixer* mixer);

    BOOL GetSoundOff() const { return m_bSoundOff; }
    platform::Mixer* GetDS() const { return m_lpDS; }

    BOOL m_bSoundOff = TRUE;
    platform::Mixer* m_lpDS = nullptr;
};

}  // namespace cdx
