// Keyboard, mouse buttons and an optional joystick, polled once per frame into one table
// of key states: printable keys by their unshifted ASCII code (letters in lower case),
// other keys 128 to 175, mouse buttons 256 to 258, joystick buttons 260 to 269.
#pragma once

#include "platform/win_types.h"

namespace platform {
class InputSource;
class Window;
}  // namespace platform

namespace cdx {

enum CDXKeyState : BYTE { CDXKEY_UP = 0, CDXKEY_RELEASED = 1, CDXKEY_PRESSED = 2, CDXKEY_HELD = 3 };

constexpr int CDXKEY_COUNT = 270;
constexpr int CDXKEY_MOUSE = 256;     // buttons 0, 1, 2 at 256, 257, 258
constexpr int CDXKEY_JOYSTICK = 260;  // buttons 0 to 9 at 260 to 269

// The key code of a DirectInput scan code, 0 for a key that has none.
int KeyCodeOfScan(int scanCode);

class CDXInputDevice {
public:
    CDXInputDevice();
    ~CDXInputDevice();
    CDXInputDevice(const CDXInputDevice&) = delete;
    CDXInputDevice& operator=(const CDXInputDevice&) = delete;

    // On the installed input (platform::CurrentDevices().input).
    BOOL Create(void* hInst, platform::Window* hWnd, BOOL exclusive);
    BOOL Create(platform::InputSource* input, BOOL exclusive);
    void EnableDevices(BOOL mouse, BOOL keyboard, BOOL joystick);
    void Update();
    WORD GetKeyState(int key) const;
    void ClearKeyState();

    void AcquireMouse();
    void AcquireKeyboard();
    void AcquireJoystick();
    void UnacquireMouse();
    void UnacquireKeyboard();
    void UnacquireJoystick();

    BOOL m_bMouse = FALSE;
    BOOL m_bKeyboard = FALSE;
    BOOL m_bJoystick = FALSE;

private:
    bool Acquire(bool present, BOOL* on);
    void UpdateKey(int code, bool down);
    void BuildKeyTable();

    platform::InputSource* m_lpDI = nullptr;
    bool m_HasMouse = false;
    bool m_HasKeyboard = false;
    bool m_HasJoystick = false;
    BYTE m_KeyStates[CDXKEY_COUNT] = {};
    BYTE m_KeyRaw[256] = {};
    int m_KeyTable[256] = {};
};

}  // namespace cdx
