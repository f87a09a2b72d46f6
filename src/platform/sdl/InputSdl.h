// The SDL2 input: window events of one window become input events; joystick buttons from
// the first joystick SDL opens.
#pragma once

#include <cstdint>

#include "platform/InputSource.h"

struct _SDL_Joystick;

namespace platform {

class SdlDisplay;

// The layer's key for an SDL scancode; Key::None for keys the system does not know.
Key KeyFromSdlScancode(int scancode);

class SdlInput : public InputSource {
public:
    explicit SdlInput(SdlDisplay& display);
    ~SdlInput() override;
    void Pump() override;

private:
    SdlDisplay& m_display;
    _SDL_Joystick* m_joystick = nullptr;
    bool m_init = false;
    bool m_pumped = false;
    uint64_t m_lastPump = 0;  // SDL ticks of the last ask for the window system's events
};

}  // namespace platform
