/*
 * Turns SDL's event queue into the layer's input events. Pump asks the window system for news at a
 * limited rate, then empties SDL's queue, keeping window, mouse, key and text events of the
 * display's window and button events of the one open joystick, and passes the translated events to
 * Feed. Exposure and size events go to the display instead, as a request to draw again. The
 * display is held by reference and must outlive this object.
 */
#include "platform/sdl/InputSdl.h"

#include <SDL.h>

#include "platform/sdl/DisplaySdl.h"

namespace platform {

// Scancodes name the physical key position, so the result does not depend on the user's keyboard
// layout; typed characters arrive separately as text events.
Key KeyFromSdlScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // A table, so the letters of Key need not have consecutive values.
        static const Key kLetters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                                       Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                                       Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
        return kLetters[scancode - SDL_SCANCODE_A];
    }
    // Relies on ten consecutive Key values from D1: SDL_SCANCODE_3 gives D1 + 2 and SDL_SCANCODE_0
    // gives D1 + 9.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)  // 1..9 then 0, as Key
        return Key(int(Key::D1) + (scancode - SDL_SCANCODE_1));
    // Relies on F1 to F10 being consecutive in Key; F11 and F12 are matched one by one in the
    // switch.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return Key(int(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
    case SDL_SCANCODE_RETURN: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RBracket;
    case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::Apostrophe;
    case SDL_SCANCODE_GRAVE: return Key::Grave;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_F12: return Key::F12;
    case SDL_SCANCODE_PRINTSCREEN: return Key::PrintScreen;
    case SDL_SCANCODE_SCROLLLOCK: return Key::ScrollLock;
    case SDL_SCANCODE_PAUSE: return Key::Pause;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_NUMLOCKCLEAR: return Key::NumLock;
    case SDL_SCANCODE_KP_DIVIDE: return Key::KpDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return Key::KpMultiply;
    case SDL_SCANCODE_KP_MINUS: return Key::KpSubtract;
    case SDL_SCANCODE_KP_PLUS: return Key::KpAdd;
    case SDL_SCANCODE_KP_ENTER: return Key::KpEnter;
    case SDL_SCANCODE_KP_1: return Key::Kp1;
    case SDL_SCANCODE_KP_2: return Key::Kp2;
    case SDL_SCANCODE_KP_3: return Key::Kp3;
    case SDL_SCANCODE_KP_4: return Key::Kp4;
    case SDL_SCANCODE_KP_5: return Key::Kp5;
    case SDL_SCANCODE_KP_6: return Key::Kp6;
    case SDL_SCANCODE_KP_7: return Key::Kp7;
    case SDL_SCANCODE_KP_8: return Key::Kp8;
    case SDL_SCANCODE_KP_9: return Key::Kp9;
    case SDL_SCANCODE_KP_0: return Key::Kp0;
    case SDL_SCANCODE_KP_PERIOD: return Key::KpDecimal;
    case SDL_SCANCODE_LCTRL: return Key::LCtrl;
    case SDL_SCANCODE_LSHIFT: return Key::LShift;
    case SDL_SCANCODE_LALT: return Key::LAlt;
    case SDL_SCANCODE_RCTRL: return Key::RCtrl;
    case SDL_SCANCODE_RSHIFT: return Key::RShift;
    case SDL_SCANCODE_RALT: return Key::RAlt;
    default: return Key::None;
    }
}

SdlInput::SdlInput(SdlDisplay& display) : m_display(display) {
    // Remembered so that the destructor gives back only a subsystem that was really started. A
    // failure here leaves keyboard and mouse working.
    m_init = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    // A window that already exists without the keyboard focus may send no focus-lost event later,
    // so the state is fed now. With no window yet, nothing is fed.
    if (m_display.Window() && SDL_GetKeyboardFocus() != m_display.Window()) Feed(InputEvent::Focus(false));
}

SdlInput::~SdlInput() {
    // The joystick must be closed before its subsystem is shut down.
    if (m_joystick) SDL_JoystickClose(m_joystick);
    if (m_init) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

namespace {

// The queue asks for events on every idle pass (a thousand times a second); asking the X
// server costs half a dozen system calls and some 30 us each time. Events wait in the server
// at most this long (as long as the queue's own waits look for them), a third of a frame;
// events already in SDL's queue are taken at once.
constexpr Uint64 kPumpIntervalMs = 10;

}  // namespace

void SdlInput::Pump() {
    const Uint64 now = SDL_GetTicks64();
    // m_pumped lets the first call through whatever the tick count. After a pump at tick 1000, a
    // call at 1006 skips the window system and one at 1010 asks it again.
    if (!m_pumped || now - m_lastPump >= kPumpIntervalMs) {
        SDL_PumpEvents();
        m_lastPump = now;
        m_pumped = true;
    }
    // Read at each pump, since the display may be opened, closed or reopened between pumps; it is
    // 0 without a window.
    const uint32_t window = m_display.WindowId();
    SDL_Event ev;
    // SDL_PeepEvents only takes what is already queued. SDL_PollEvent would pump as well and
    // defeat the interval above.
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (ev.type) {
        // A quit request belongs to the whole application and carries no window id, so it is not
        // filtered by window.
        case SDL_QUIT: Feed(InputEvent::CloseBox()); break;
        case SDL_WINDOWEVENT:
            if (ev.window.windowID != window) break;
            // Focus and close become input events; exposed, shown, resized or restored only marks
            // the display stale, so that its next present draws even an unchanged frame.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Feed(InputEvent::Focus(true));
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Feed(InputEvent::Focus(false));
            else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) Feed(InputEvent::CloseBox());
            else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                     ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                m_display.Invalidate();
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.windowID == window) Feed(InputEvent::Move(ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.windowID != window) break;
            // Buttons are numbered 0 left, 1 right, 2 middle; the extra buttons of a mouse give -1
            // and are dropped.
            const int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                        : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // SDL's click count goes along, 2 for the second press of a double click.
            if (b >= 0) Feed(InputEvent::Button(b, ev.type == SDL_MOUSEBUTTONDOWN, ev.button.x, ev.button.y, ev.button.clicks));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (ev.key.windowID != window) break;
            const Key k = KeyFromSdlScancode(ev.key.keysym.scancode);
            // Keys without a counterpart are dropped. Auto-repeat arrives as further key-down
            // events, told apart by the last argument.
            if (k != Key::None) Feed(InputEvent::KeyEvent(k, ev.type == SDL_KEYDOWN, ev.key.repeat != 0));
            break;
        }
        case SDL_TEXTINPUT:
            // The text is UTF-8 and can hold more than one byte for a single character.
            if (ev.text.windowID == window) Feed(InputEvent::Typed(ev.text.text));
            break;
        case SDL_JOYDEVICEADDED:
            // Here "which" is a device index, as SDL_JoystickOpen wants; in the removal and button
            // events it is an instance id. Sticks added while one is open are ignored. SDL also
            // reports sticks already connected at start-up this way.
            if (!m_joystick && (m_joystick = SDL_JoystickOpen(ev.jdevice.which)) != nullptr)
                Feed(InputEvent::JoystickPlugged(true));
            break;
        case SDL_JOYDEVICEREMOVED:
            // Removing some other stick must not close the one in use, hence the comparison of
            // instance ids.
            if (m_joystick && SDL_JoystickInstanceID(m_joystick) == ev.jdevice.which) {
                SDL_JoystickClose(m_joystick);
                m_joystick = nullptr;
                Feed(InputEvent::JoystickPlugged(false));
            }
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (m_joystick && ev.jbutton.which == SDL_JoystickInstanceID(m_joystick))
                Feed(InputEvent::Joystick(ev.jbutton.button, ev.type == SDL_JOYBUTTONDOWN));
            break;
        default: break;
        }
    }
}

}  // namespace platform
