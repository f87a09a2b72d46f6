/*
 * Translates the back-ends' key values into virtual-key codes and keyboard scan codes through one
 * constant table. A key's position in the enum is its only link to its row, so the enum and the
 * table must change together. The public lookups all go through Info, which keeps the index inside
 * the table.
 */
#include "platform/InputKeys.h"

#include <cstddef>

#include "platform/win_types.h"

namespace platform {
namespace {

// Two keys may share vk and differ in dik: both shifts are VK_SHIFT, and the main and keypad Enter
// are both VK_RETURN. A virtual key alone therefore does not lead back to one row.
struct KeyInfo {
    uint8_t vk;
    uint8_t dik;
};

// Indexed by Key, in the enum's order.
constexpr KeyInfo kKeys[] = {
    {0, 0},
    {VK_ESCAPE, dik::ESCAPE}, {'1', dik::D1}, {'2', dik::D2}, {'3', dik::D3}, {'4', dik::D4},
    {'5', dik::D5}, {'6', dik::D6}, {'7', dik::D7}, {'8', dik::D8}, {'9', dik::D9}, {'0', dik::D0},
    {VK_OEM_MINUS, dik::MINUS}, {VK_OEM_PLUS, dik::EQUALS}, {VK_BACK, dik::BACK}, {VK_TAB, dik::TAB},
    {'Q', dik::Q}, {'W', dik::W}, {'E', dik::E}, {'R', dik::R}, {'T', dik::T}, {'Y', dik::Y},
    {'U', dik::U}, {'I', dik::I}, {'O', dik::O}, {'P', dik::P}, {VK_OEM_4, dik::LBRACKET},
    {VK_OEM_6, dik::RBRACKET}, {VK_RETURN, dik::RETURN}, {VK_CONTROL, dik::LCONTROL},
    {'A', dik::A}, {'S', dik::S}, {'D', dik::D}, {'F', dik::F}, {'G', dik::G}, {'H', dik::H},
    {'J', dik::J}, {'K', dik::K}, {'L', dik::L}, {VK_OEM_1, dik::SEMICOLON},
    {VK_OEM_7, dik::APOSTROPHE}, {VK_OEM_3, dik::GRAVE}, {VK_SHIFT, dik::LSHIFT},
    {VK_OEM_5, dik::BACKSLASH},
    {'Z', dik::Z}, {'X', dik::X}, {'C', dik::C}, {'V', dik::V}, {'B', dik::B}, {'N', dik::N},
    {'M', dik::M}, {VK_OEM_COMMA, dik::COMMA}, {VK_OEM_PERIOD, dik::PERIOD}, {VK_OEM_2, dik::SLASH},
    {VK_SHIFT, dik::RSHIFT}, {VK_MULTIPLY, dik::MULTIPLY}, {VK_MENU, dik::LMENU},
    {VK_SPACE, dik::SPACE}, {VK_CAPITAL, dik::CAPITAL},
    {VK_F1, dik::F1}, {VK_F2, dik::F2}, {VK_F3, dik::F3}, {VK_F4, dik::F4}, {VK_F5, dik::F5},
    {VK_F6, dik::F6}, {VK_F7, dik::F7}, {VK_F8, dik::F8}, {VK_F9, dik::F9}, {VK_F10, dik::F10},
    {VK_NUMLOCK, dik::NUMLOCK}, {VK_SCROLL, dik::SCROLL},
    {VK_NUMPAD7, dik::NUMPAD7}, {VK_NUMPAD8, dik::NUMPAD8}, {VK_NUMPAD9, dik::NUMPAD9},
    {VK_SUBTRACT, dik::SUBTRACT}, {VK_NUMPAD4, dik::NUMPAD4}, {VK_NUMPAD5, dik::NUMPAD5},
    {VK_NUMPAD6, dik::NUMPAD6}, {VK_ADD, dik::ADD}, {VK_NUMPAD1, dik::NUMPAD1},
    {VK_NUMPAD2, dik::NUMPAD2}, {VK_NUMPAD3, dik::NUMPAD3}, {VK_NUMPAD0, dik::NUMPAD0},
    {VK_DECIMAL, dik::DECIMAL},
    {VK_F11, dik::F11}, {VK_F12, dik::F12}, {VK_RETURN, dik::NUMPADENTER}, {VK_CONTROL, dik::RCONTROL},
    {VK_DIVIDE, dik::DIVIDE}, {VK_SNAPSHOT, dik::SYSRQ}, {VK_MENU, dik::RMENU}, {VK_PAUSE, dik::PAUSE},
    {VK_HOME, dik::HOME}, {VK_UP, dik::UP}, {VK_PRIOR, dik::PRIOR}, {VK_LEFT, dik::LEFT},
    {VK_RIGHT, dik::RIGHT}, {VK_END, dik::END}, {VK_DOWN, dik::DOWN}, {VK_NEXT, dik::NEXT},
    {VK_INSERT, dik::INSERT}, {VK_DELETE, dik::DELETE_},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof kKeys / sizeof kKeys[0] == size_t(Key::Count), "one entry per key");

// A value outside the enum, Key::Count included, gets the first row and so zero for both codes. A
// negative one becomes a very large size_t, so the single comparison covers both ends.
const KeyInfo& Info(Key key) {
    const size_t i = size_t(key);
    return i < size_t(Key::Count) ? kKeys[i] : kKeys[0];
}

}  // namespace

int VirtualKeyOf(Key key) { return Info(key).vk; }
// Tells apart the pairs that share a virtual key: left Control gives 0x1D, right Control 0x9D,
// which is the same code with the top bit set.
uint8_t ScanCodeOf(Key key) { return Info(key).dik; }
// Scan codes above 0x80 are the extended keys (a 0xE0 prefix on the wire).
bool IsExtendedKey(Key key) { return Info(key).dik >= 0x80; }

}  // namespace platform
