// The keys the layer knows, with the two numbers the system reads for each: the virtual-key
// code of the key messages and the DirectInput scan code ("key number") of the polled
// keyboard state.
#pragma once

#include <cstdint>

namespace platform {

enum class Key : uint8_t {
    None,
    Escape, D1, D2, D3, D4, D5, D6, D7, D8, D9, D0, Minus, Equals, Backspace, Tab,
    Q, W, E, R, T, Y, U, I, O, P, LBracket, RBracket, Enter, LCtrl,
    A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave, LShift, Backslash,
    Z, X, C, V, B, N, M, Comma, Period, Slash, RShift, KpMultiply, LAlt, Space, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
    Kp7, Kp8, Kp9, KpSubtract, Kp4, Kp5, Kp6, KpAdd, Kp1, Kp2, Kp3, Kp0, KpDecimal,
    F11, F12, KpEnter, RCtrl, KpDivide, PrintScreen, RAlt, Pause,
    Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
    Count
};

// Virtual-key code of the key messages (VK_RETURN for both Enter keys, VK_SHIFT for both
// Shift keys, ...); 0 for Key::None.
int VirtualKeyOf(Key key);
// DirectInput scan code (DIK_*), 0 for Key::None.
uint8_t ScanCodeOf(Key key);
// Keys whose messages carry the extended-key bit (24) in lParam.
bool IsExtendedKey(Key key);

// The scan codes, under their DirectInput names, for the keyboard state that
// InputSource::ReadKeyboard fills.
namespace dik {
constexpr uint8_t ESCAPE = 0x01, D1 = 0x02, D2 = 0x03, D3 = 0x04, D4 = 0x05, D5 = 0x06,
    D6 = 0x07, D7 = 0x08, D8 = 0x09, D9 = 0x0A, D0 = 0x0B, MINUS = 0x0C, EQUALS = 0x0D,
    BACK = 0x0E, TAB = 0x0F, Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15,
    U = 0x16, I = 0x17, O = 0x18, P = 0x19, LBRACKET = 0x1A, RBRACKET = 0x1B, RETURN = 0x1C,
    LCONTROL = 0x1D, A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23, J = 0x24,
    K = 0x25, L = 0x26, SEMICOLON = 0x27, APOSTROPHE = 0x28, GRAVE = 0x29, LSHIFT = 0x2A,
    BACKSLASH = 0x2B, Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31, M = 0x32,
    COMMA = 0x33, PERIOD = 0x34, SLASH = 0x35, RSHIFT = 0x36, MULTIPLY = 0x37, LMENU = 0x38,
    SPACE = 0x39, CAPITAL = 0x3A, F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F,
    F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44, NUMLOCK = 0x45, SCROLL = 0x46,
    NUMPAD7 = 0x47, NUMPAD8 = 0x48, NUMPAD9 = 0x49, SUBTRACT = 0x4A, NUMPAD4 = 0x4B,
    NUMPAD5 = 0x4C, NUMPAD6 = 0x4D, ADD = 0x4E, NUMPAD1 = 0x4F, NUMPAD2 = 0x50,
    NUMPAD3 = 0x51, NUMPAD0 = 0x52, DECIMAL = 0x53, F11 = 0x57, F12 = 0x58,
    NUMPADENTER = 0x9C, RCONTROL = 0x9D, DIVIDE = 0xB5, SYSRQ = 0xB7, RMENU = 0xB8,
    PAUSE = 0xC5, HOME = 0xC7, UP = 0xC8, PRIOR = 0xC9, LEFT = 0xCB, RIGHT = 0xCD, END = 0xCF,
    DOWN = 0xD0, NEXT = 0xD1, INSERT = 0xD2, DELETE_ = 0xD3;
}  // namespace dik

}  // namespace platform
