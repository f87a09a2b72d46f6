/*
 * Turns back-end events into window messages and into the key, button and joystick state that
 * callers poll. Feed takes m_lock, lets the handler for the event update the state and queue
 * messages in m_pending, then empties that queue and calls the sink after the lock is gone. The
 * private helpers therefore run with m_lock held and must not take it again. The public reads lock
 * for themselves and copy out, so they can run on other threads. State is written before the
 * matching message is delivered, so a sink that polls already sees the change.
 */
#include "platform/InputSource.h"

#include <cstring>
#include <vector>

#include "platform/Codepage.h"
#include "platform/win_macros.h"

namespace platform {
namespace {

bool IsDown(const uint8_t* keys, uint8_t a, uint8_t b) { return (keys[a] | keys[b]) & 0x80; }

// Each coordinate is cut to a signed 16-bit word, so a position left of or above the client area
// survives: x = -1, y = 2 packs to 0x0002FFFF, and the receiver gets -1 back by sign-extending the
// low word.
LPARAM Coords(int x, int y) {
    return MAKELPARAM(WORD(int16_t(x)), WORD(int16_t(y)));
}

// Keys that type a control character of their own (the back-end's text carries none).
int ControlCharOf(Key key, bool ctrl, bool alt) {
    switch (key) {
    case Key::Backspace: return 8;
    case Key::Tab: return 9;
    case Key::Enter:
    case Key::KpEnter: return 13;
    case Key::Escape: return 27;
    default: break;
    }
    const int vk = VirtualKeyOf(key);
    // Ctrl with a letter types its control code, so Ctrl+C gives 'C' - 'A' + 1 = 3. With Alt held
    // as well no control code is made.
    if (ctrl && !alt && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
    return 0;
}

}  // namespace

void InputSource::SetMessageSink(MessageSink sink) {
    std::lock_guard<std::mutex> g(m_lock);
    m_sink = std::move(sink);
}

void InputSource::SetDoubleClicks(bool on) {
    std::lock_guard<std::mutex> g(m_lock);
    m_doubleClicks = on;
}

bool InputSource::HasFocus() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_focus;
}

POINT InputSource::CursorPos() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_cursor;
}

bool InputSource::HasJoystick() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_joystick;
}

bool InputSource::ReadKeyboard(uint8_t out[256]) const {
    std::lock_guard<std::mutex> g(m_lock);
    // Without focus the caller's buffer stays as it was, so the return value must be checked
    // before the buffer is used.
    if (!m_focus) return false;
    std::memcpy(out, m_keys, sizeof m_keys);
    return true;
}

bool InputSource::ReadMouseButtons(uint8_t out[kMouseButtons]) const {
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_focus) return false;
    std::memcpy(out, m_mouse, sizeof m_mouse);
    return true;
}

bool InputSource::ReadJoystickButtons(uint8_t out[kJoystickButtons]) const {
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_focus || !m_joystick) return false;
    std::memcpy(out, m_joy, sizeof m_joy);
    return true;
}

// Messages are queued while the lock is held and handed to the sink after it is dropped, so
// that a sink may call back into the source.
void InputSource::Post(UINT message, WPARAM wParam, LPARAM lParam) {
    m_pending.push_back(Message{message, wParam, lParam});
}

// Reads m_mouse and m_keys as they are now, so callers update those first: a button-down message
// then includes its own button and a button-up message does not.
WPARAM InputSource::MouseFlags() const {
    WPARAM f = 0;
    if (m_mouse[0]) f |= MK_LBUTTON;
    if (m_mouse[1]) f |= MK_RBUTTON;
    if (m_mouse[2]) f |= MK_MBUTTON;
    if (IsDown(m_keys, dik::LSHIFT, dik::RSHIFT)) f |= MK_SHIFT;
    if (IsDown(m_keys, dik::LCONTROL, dik::RCONTROL)) f |= MK_CONTROL;
    return f;
}

void InputSource::OnKey(const InputEvent& e) {
    const uint8_t scan = ScanCodeOf(e.key);
    // A key without a scan code has no slot in m_keys and produces no message.
    if (!scan) return;
    const bool wasDown = m_keys[scan] & 0x80;
    m_keys[scan] = e.type == InputEvent::Type::KeyDown ? 0x80 : 0;
    // Read after the update above, so pressing Alt already counts as Alt held, while releasing it
    // does not; that is why sys also names the Alt keys themselves.
    const bool alt = IsDown(m_keys, dik::LMENU, dik::RMENU);
    const bool ctrl = IsDown(m_keys, dik::LCONTROL, dik::RCONTROL);
    const bool sys = alt || e.key == Key::F10 || e.key == Key::LAlt || e.key == Key::RAlt;
    // Repeat count 1 in the low word, scan code in bits 16 to 22. The high bit of codes such as
    // 0x9C is dropped here and expressed by bit 24 instead. Key A (0x1E) gives 0x001E0001.
    LPARAM lp = 1 | LPARAM(scan & 0x7F) << 16;
    if (IsExtendedKey(e.key)) lp |= LPARAM(1) << 24;
    if (alt) lp |= LPARAM(1) << 29;
    const WPARAM vk = WPARAM(VirtualKeyOf(e.key));
    if (e.type == InputEvent::Type::KeyDown) {
        // Bit 30 says the key was down before; a repeat of A gives 0x401E0001.
        if (wasDown || e.repeat) lp |= LPARAM(1) << 30;
        Post(sys ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lp);
        if (int ch = ControlCharOf(e.key, ctrl, alt)) Post(WM_CHAR, WPARAM(ch), lp);
    } else {
        // A release sets bit 30 (was down) and bit 31 (going up).
        lp |= LPARAM(3) << 30;
        Post(sys ? WM_SYSKEYUP : WM_KEYUP, vk, lp);
    }
}

void InputSource::OnText(const InputEvent& e) {
    // The converted text goes out byte by byte, so a two-byte character arrives as two WM_CHAR
    // messages, lead byte first.
    for (unsigned char c : Utf8ToCp950(e.text)) {
        if (c < 0x20 || c == 0x7F) continue;  // typed by their keys instead
        Post(WM_CHAR, WPARAM(c), 1);
    }
}

void InputSource::OnButton(const InputEvent& e) {
    if (e.button < 0 || e.button >= kMouseButtons) return;
    static const UINT kDown[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const UINT kUp[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const UINT kDouble[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    m_cursor = POINT{e.x, e.y};
    const bool down = e.type == InputEvent::Type::ButtonDown;
    m_mouse[e.button] = down ? 0x80 : 0;
    const UINT msg = !down ? kUp[e.button] : (e.clicks >= 2 && m_doubleClicks ? kDouble[e.button] : kDown[e.button]);
    Post(msg, MouseFlags(), Coords(e.x, e.y));
}

// Clears the polled state without posting key-up or button-up messages. The caller holds m_lock.
void InputSource::ReleaseAll() {
    std::memset(m_keys, 0, sizeof m_keys);
    std::memset(m_mouse, 0, sizeof m_mouse);
    std::memset(m_joy, 0, sizeof m_joy);
}

void InputSource::Feed(const InputEvent& e) {
    std::vector<Message> out;
    MessageSink sink;
    {
        std::lock_guard<std::mutex> g(m_lock);
        switch (e.type) {
        case InputEvent::Type::MouseMove:
            m_cursor = POINT{e.x, e.y};
            Post(WM_MOUSEMOVE, MouseFlags(), Coords(e.x, e.y));
            break;
        case InputEvent::Type::ButtonDown:
        case InputEvent::Type::ButtonUp: OnButton(e); break;
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: OnKey(e); break;
        case InputEvent::Type::Text: OnText(e); break;
        case InputEvent::Type::FocusGained:
            m_focus = true;
            Post(WM_SETFOCUS, 0, 0);
            break;
        case InputEvent::Type::FocusLost:
            // Nothing stays down across a loss of focus.
            m_focus = false;
            ReleaseAll();
            Post(WM_KILLFOCUS, 0, 0);
            break;
        case InputEvent::Type::JoystickButton:
            if (e.button >= 0 && e.button < kJoystickButtons) m_joy[e.button] = e.down ? 0x80 : 0;
            break;
        case InputEvent::Type::JoystickAttached:
            // Here down tells attached from detached. Button state is cleared both ways, so a new
            // device does not inherit presses from the last one.
            m_joystick = e.down;
            std::memset(m_joy, 0, sizeof m_joy);
            break;
        case InputEvent::Type::Close: Post(WM_CLOSE, 0, 0); break;
        }
        // The swap leaves m_pending empty for the next event. The sink is copied too, so
        // SetMessageSink can replace it while this delivery still runs.
        out.swap(m_pending);
        sink = m_sink;
    }
    if (sink)
        for (const Message& m : out) sink(m);
}

}  // namespace platform
