/*
 * Polls keyboard, mouse and joystick from one input source and turns raw button bits into a
 * four-step state per key code. Create must run first: it acquires the devices and builds the
 * table from scan codes to key codes. Update then reads each device and feeds UpdateKey, and
 * GetKeyState returns the result. The m_Has flags say that a device exists, the m_b flags that it
 * is switched on. All devices share m_KeyStates, so clearing it affects mouse and joystick too.
 */
#include "cdx/CDXInputDevice.h"

#include <cstring>

#include "platform/Devices.h"
#include "platform/InputKeys.h"
#include "platform/InputSource.h"

namespace cdx {
namespace {

// Attempts of one acquisition before the device counts as off.
constexpr int kAcquireAttempts = 51;

struct KeyCode {
    uint8_t scan;
    int code;
};

namespace dik = platform::dik;

// Pairs a scan code with its key code. Code 0 cannot be used, as it marks an unmapped scan code,
// and codes must stay below CDXKEY_MOUSE or they would share entries with the buttons.
constexpr KeyCode kKeys[] = {
    {dik::ESCAPE, 27}, {dik::D1, '1'}, {dik::D2, '2'}, {dik::D3, '3'}, {dik::D4, '4'}, {dik::D5, '5'},
    {dik::D6, '6'}, {dik::D7, '7'}, {dik::D8, '8'}, {dik::D9, '9'}, {dik::D0, '0'}, {dik::MINUS, '-'},
    {dik::EQUALS, '='}, {dik::BACK, 8}, {dik::TAB, 9}, {dik::RETURN, 13}, {dik::SPACE, ' '},
    {dik::A, 'a'}, {dik::B, 'b'}, {dik::C, 'c'}, {dik::D, 'd'}, {dik::E, 'e'}, {dik::F, 'f'},
    {dik::G, 'g'}, {dik::H, 'h'}, {dik::I, 'i'}, {dik::J, 'j'}, {dik::K, 'k'}, {dik::L, 'l'},
    {dik::M, 'm'}, {dik::N, 'n'}, {dik::O, 'o'}, {dik::P, 'p'}, {dik::Q, 'q'}, {dik::R, 'r'},
    {dik::S, 's'}, {dik::T, 't'}, {dik::U, 'u'}, {dik::V, 'v'}, {dik::W, 'w'}, {dik::X, 'x'},
    {dik::Y, 'y'}, {dik::Z, 'z'}, {dik::LBRACKET, '['}, {dik::RBRACKET, ']'}, {dik::SEMICOLON, ';'},
    {dik::APOSTROPHE, '\''}, {dik::GRAVE, '`'}, {dik::BACKSLASH, '\\'}, {dik::COMMA, ','},
    {dik::PERIOD, '.'}, {dik::SLASH, '/'}, {dik::LSHIFT, 128}, {dik::RSHIFT, 129}, {dik::LCONTROL, 130},
    {dik::RCONTROL, 131}, {dik::LMENU, 132}, {dik::RMENU, 133}, {dik::LEFT, 134}, {dik::RIGHT, 135},
    {dik::UP, 136}, {dik::DOWN, 137}, {dik::F1, 138}, {dik::F2, 139}, {dik::F3, 140}, {dik::F4, 141},
    {dik::F5, 142}, {dik::F6, 143}, {dik::F7, 144}, {dik::F8, 145}, {dik::F9, 146}, {dik::F10, 147},
    {dik::F11, 148}, {dik::F12, 149}, {dik::INSERT, 150}, {dik::DELETE_, 151}, {dik::HOME, 152},
    {dik::END, 153}, {dik::PRIOR, 154}, {dik::NEXT, 155}, {dik::DIVIDE, 156}, {dik::MULTIPLY, 157},
    {dik::SUBTRACT, 158}, {dik::ADD, 159}, {dik::NUMPADENTER, 160}, {dik::DECIMAL, 161},
    {dik::NUMPAD0, 162}, {dik::NUMPAD1, 163}, {dik::NUMPAD2, 164}, {dik::NUMPAD3, 165},
    {dik::NUMPAD4, 166}, {dik::NUMPAD5, 167}, {dik::NUMPAD6, 168}, {dik::NUMPAD7, 169},
    {dik::NUMPAD8, 170}, {dik::NUMPAD9, 171}, {dik::NUMLOCK, 172}, {dik::CAPITAL, 173},
    {dik::SCROLL, 174}, {dik::SYSRQ, 175},
};
static_assert(sizeof kKeys / sizeof kKeys[0] == 100, "the key table has 100 keys");

}  // namespace

// Searches the constant table directly, so it works without a created device, and a number outside
// the scan code range simply gives 0.
int KeyCodeOfScan(int scanCode) {
    for (const KeyCode& k : kKeys)
        if (k.scan == scanCode) return k.code;
    return 0;
}

CDXInputDevice::CDXInputDevice() = default;

// The input source is only let go, not deleted; it belongs to whoever passed it in.
CDXInputDevice::~CDXInputDevice() {
    UnacquireMouse();
    UnacquireKeyboard();
    UnacquireJoystick();
    m_HasMouse = m_HasKeyboard = m_HasJoystick = false;
    m_lpDI = nullptr;
}

void CDXInputDevice::BuildKeyTable() {
    std::memset(m_KeyTable, 0, sizeof m_KeyTable);
    for (const KeyCode& k : kKeys) m_KeyTable[k.scan] = k.code;
}

BOOL CDXInputDevice::Create(void*, platform::Window*, BOOL exclusive) {
    return Create(platform::CurrentDevices().input, exclusive);
}

// Each m_Has flag has to be set before its acquisition, because Acquire refuses a device that is
// not present. A missing mouse or keyboard ends the call at once. Having no joystick is a success,
// but one that cannot be acquired makes the result FALSE while mouse and keyboard stay on.
BOOL CDXInputDevice::Create(platform::InputSource* input, BOOL) {
    m_lpDI = input;
    if (!m_lpDI) return FALSE;
    m_HasMouse = true;
    AcquireMouse();
    if (!m_bMouse) return FALSE;
    m_HasKeyboard = true;
    AcquireKeyboard();
    if (!m_bKeyboard) return FALSE;
    BuildKeyTable();
    if (!m_lpDI->HasJoystick()) return TRUE;
    m_HasJoystick = true;
    AcquireJoystick();
    return m_bJoystick;
}

// The back-end grants a device while the window has the input focus.
bool CDXInputDevice::Acquire(bool present, BOOL* on) {
    // A device that is not present leaves its flag untouched. Otherwise the flag ends up TRUE if
    // one of the attempts finds the focus and FALSE if none does; the attempts follow each other
    // without a wait.
    if (!present || !m_lpDI) return false;
    *on = TRUE;
    for (int i = 0; i < kAcquireAttempts; ++i)
        if (m_lpDI->HasFocus()) return true;
    *on = FALSE;
    return false;
}

void CDXInputDevice::AcquireMouse() { Acquire(m_HasMouse, &m_bMouse); }

void CDXInputDevice::AcquireKeyboard() {
    // Old states are dropped on success, so a key held before the interruption does not go on as
    // held.
    if (Acquire(m_HasKeyboard, &m_bKeyboard)) ClearKeyState();
}

void CDXInputDevice::AcquireJoystick() { Acquire(m_HasJoystick, &m_bJoystick); }

void CDXInputDevice::UnacquireMouse() { m_bMouse = FALSE; }

void CDXInputDevice::UnacquireKeyboard() {
    ClearKeyState();
    m_bKeyboard = FALSE;
}

void CDXInputDevice::UnacquireJoystick() { m_bJoystick = FALSE; }

void CDXInputDevice::EnableDevices(BOOL mouse, BOOL keyboard, BOOL joystick) {
    if (mouse) AcquireMouse(); else UnacquireMouse();
    if (keyboard) AcquireKeyboard(); else UnacquireKeyboard();
    if (joystick) AcquireJoystick(); else UnacquireJoystick();
}

// Polls of up, down, down, up, up give UP, PRESSED, HELD, RELEASED, UP, so PRESSED and RELEASED
// each last one poll. The index is not checked here; callers pass table codes or button codes
// within CDXKEY_COUNT.
void CDXInputDevice::UpdateKey(int code, bool down) {
    BYTE& s = m_KeyStates[code];
    if (down)
        s = (s == CDXKEY_UP || s == CDXKEY_RELEASED) ? CDXKEY_PRESSED : CDXKEY_HELD;
    else
        s = (s == CDXKEY_PRESSED || s == CDXKEY_HELD) ? CDXKEY_RELEASED : CDXKEY_UP;
}

void CDXInputDevice::Update() {
    if (!m_lpDI) return;
    // The keyboard is read whenever it exists, mouse and joystick only while their m_b flags are
    // set. A failed read ends the poll, so the devices after it keep their previous states.
    if (m_HasKeyboard) {
        if (!m_lpDI->ReadKeyboard(m_KeyRaw)) {
            AcquireKeyboard();
            return;
        }
        // Bit 0x80 of a raw byte means the key is down. Scan codes without a key code are skipped,
        // otherwise they would all write to entry 0.
        for (int scan = 0; scan < 256; ++scan)
            if (m_KeyTable[scan]) UpdateKey(m_KeyTable[scan], (m_KeyRaw[scan] & 0x80) != 0);
    }
    if (m_bMouse) {
        uint8_t buttons[platform::InputSource::kMouseButtons] = {};
        if (!m_lpDI->ReadMouseButtons(buttons)) {
            AcquireMouse();
            return;
        }
        for (int b = 0; b < 3; ++b) UpdateKey(CDXKEY_MOUSE + b, (buttons[b] & 0x80) != 0);
    }
    if (m_bJoystick) {
        uint8_t buttons[platform::InputSource::kJoystickButtons] = {};
        if (!m_lpDI->ReadJoystickButtons(buttons)) {
            m_lpDI->HasFocus();  // one acquisition attempt; the next poll reads again
            return;
        }
        // Ten buttons end at 269, the last entry of the state table.
        for (int b = 0; b < 10; ++b) UpdateKey(CDXKEY_JOYSTICK + b, (buttons[b] & 0x80) != 0);
    }
}

WORD CDXInputDevice::GetKeyState(int key) const {
    // A code outside the table reads as 0, the same as CDXKEY_UP.
    return key >= 0 && key < CDXKEY_COUNT ? WORD(m_KeyStates[key]) : WORD(0);
}

// A key that is still down at the next poll starts again as PRESSED, because its stored state is
// now UP.
void CDXInputDevice::ClearKeyState() {
    std::memset(m_KeyStates, 0, sizeof m_KeyStates);
    std::memset(m_KeyRaw, 0, sizeof m_KeyRaw);
}

}  // namespace cdx
