// The window's input: back-end events become the window messages the system handles
// (handed to a sink, which the composition root wires to the window's post queue) and the
// polled keyboard, mouse-button and joystick state that the input device reads.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Message.h"
#include "platform/win_types.h"

namespace platform {

class InputSource {
public:
    using MessageSink = std::function<void(const Message&)>;
    static constexpr int kMouseButtons = 3;
    static constexpr int kJoystickButtons = 10;

    InputSource() = default;
    virtual ~InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // Turns the back-end's pending events into messages and state; the message loop calls it.
    virtual void Pump() = 0;

    void SetMessageSink(MessageSink sink);
    // The window asks for double clicks (its class has CS_DBLCLKS): a second click becomes
    // WM_LBUTTONDBLCLK / WM_RBUTTONDBLCLK / WM_MBUTTONDBLCLK.
    void SetDoubleClicks(bool on);

    bool HasFocus() const;
    POINT CursorPos() const;  // client coordinates of the last mouse position
    bool HasJoystick() const;

    // Polled state, 0x80 = down. Each read fails (false, out untouched) while the window
    // has no focus; the joystick read also fails when none is attached.
    bool ReadKeyboard(uint8_t out[256]) const;        // by DirectInput scan code
    bool ReadMouseButtons(uint8_t out[kMouseButtons]) const;
    bool ReadJoystickButtons(uint8_t out[kJoystickButtons]) const;

    // One event through the mapping (back-ends call it from Pump; tests may call it).
    void Feed(const InputEvent& e);

private:
    void Post(UINT message, WPARAM wParam, LPARAM lParam);
    WPARAM MouseFlags() const;
    void OnKey(const InputEvent& e);
    void OnText(const InputEvent& e);
    void OnButton(const InputEvent& e);
    void ReleaseAll();

    mutable std::mutex m_lock;
    MessageSink m_sink;
    std::vector<Message> m_pending;
    bool m_doubleClicks = false;
    bool m_focus = true;
    bool m_joystick = false;
    POINT m_cursor{0, 0};
    uint8_t m_keys[256] = {};
    uint8_t m_mouse[kMouseButtons] = {};
    uint8_t m_joy[kJoystickButtons] = {};
};

}  // namespace platform
