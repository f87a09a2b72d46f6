/*
 * Checks how input events turn into window messages and into polled device state, using the
 * headless input source. Events are pushed into the source and take effect when it is pumped;
 * messages then go to a sink, while keyboard, mouse and joystick state is read on request. The
 * first test compares the key tables, the second runs event lists against the exact messages
 * wanted, and the third follows polled state through a loss of focus.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/InputKeys.h"
#include "platform/headless/InputHeadless.h"
#include "platform/win_macros.h"

using namespace platform;
using E = InputEvent;

namespace {

// Keeps the messages a source delivers, in order. The sink holds a pointer to this recorder, so it
// must stay in place as long as the source is pumped.
struct Recorder {
    std::vector<Message> got;
    void Attach(InputSource& in) { in.SetMessageSink([this](const Message& m) { got.push_back(m); }); }
};

}  // namespace

TEST(InputMap, KeysToVirtualKeysAndKeyNumbers) {
    // In this table the extended keys are those whose number has bit 0x80 set: Enter is 0x1C, and
    // KpEnter is 0x1C + 0x80 = 0x9C.
    struct C { Key key; int vk; uint8_t dik; bool extended; };
    const C cases[] = {
        {Key::A, 'A', 0x1E, false},          {Key::Z, 'Z', 0x2C, false},
        {Key::D0, '0', 0x0B, false},         {Key::D9, '9', 0x0A, false},
        {Key::Enter, VK_RETURN, 0x1C, false}, {Key::KpEnter, VK_RETURN, 0x9C, true},
        {Key::F1, VK_F1, 0x3B, false},       {Key::F12, VK_F12, 0x58, false},
        {Key::PrintScreen, VK_SNAPSHOT, 0xB7, true}, {Key::LShift, VK_SHIFT, 0x2A, false},
        {Key::RShift, VK_SHIFT, 0x36, false}, {Key::RCtrl, VK_CONTROL, 0x9D, true},
        {Key::LAlt, VK_MENU, 0x38, false},   {Key::Left, VK_LEFT, 0xCB, true},
        {Key::PageDown, VK_NEXT, 0xD1, true}, {Key::Kp0, VK_NUMPAD0, 0x52, false},
        {Key::KpDivide, VK_DIVIDE, 0xB5, true}, {Key::Grave, VK_OEM_3, 0x29, false},
        {Key::Apostrophe, VK_OEM_7, 0x28, false}, {Key::Escape, VK_ESCAPE, 0x01, false},
        {Key::Delete, VK_DELETE, 0xD3, true}, {Key::CapsLock, VK_CAPITAL, 0x3A, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << int(c.key);
        EXPECT_EQ(ScanCodeOf(c.key), c.dik) << int(c.key);
        EXPECT_EQ(IsExtendedKey(c.key), c.extended) << int(c.key);
    }
    std::set<uint8_t> seen;
    // Value 0 is skipped. Every other key needs a number of its own that isn't 0, because the
    // polled keyboard array is indexed by it and two keys with one number could not be told apart.
    for (int k = 1; k < int(Key::Count); ++k) {
        EXPECT_NE(ScanCodeOf(Key(k)), 0) << k;
        EXPECT_TRUE(seen.insert(ScanCodeOf(Key(k))).second) << "scan code twice: " << k;
    }
}

TEST(InputMap, EventsBecomeMessages) {
    struct C {
        const char* name;
        bool doubleClicks;
        std::vector<E> events;
        // A key's lParam has the repeat count 1 in the low bits, the scan code from bit 16,
        // extended in bit 24, alt held in bit 29, already down in bit 30 and release in bit 31.
        // Releasing A gives 1 + 0x1E0000 + 0xC0000000 = 0xC01E0001.
        std::vector<Message> want;  // lParam compared as given
    };
    const LPARAM at5_6 = MAKELPARAM(5, 6);
    // A mouse message's wParam shows the buttons after the event, so a press includes its own
    // button and a release doesn't. Ctrl with C types 3, the letter's place in the alphabet. The
    // typed text is split into two literals because the "a" is a hex digit and would otherwise
    // join the \xAD escape before it.
    const C cases[] = {
        {"move", false, {E::Move(10, 20)}, {{WM_MOUSEMOVE, 0, MAKELPARAM(10, 20)}}},
        {"left click with shift", false,
         {E::KeyEvent(Key::LShift, true), E::Button(0, true, 5, 6), E::Button(0, false, 5, 6)},
         {{WM_KEYDOWN, VK_SHIFT, 1 | 0x2A << 16}, {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, at5_6},
          {WM_LBUTTONUP, MK_SHIFT, at5_6}}},
        {"drag with the right button", false,
         {E::Button(1, true, 1, 2), E::Move(3, 4), E::Button(1, false, 3, 4)},
         {{WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2)}, {WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(3, 4)},
          {WM_RBUTTONUP, 0, MAKELPARAM(3, 4)}}},
        {"second click without double clicks", false, {E::Button(0, true, 5, 6, 2)},
         {{WM_LBUTTONDOWN, MK_LBUTTON, at5_6}}},
        {"second click with double clicks", true, {E::Button(0, true, 5, 6, 2), E::Button(2, true, 5, 6, 2)},
         {{WM_LBUTTONDBLCLK, MK_LBUTTON, at5_6}, {WM_MBUTTONDBLCLK, MK_LBUTTON | MK_MBUTTON, at5_6}}},
        {"backspace, tab, enter, escape type characters", false,
         {E::KeyEvent(Key::Backspace, true), E::KeyEvent(Key::Tab, true), E::KeyEvent(Key::KpEnter, true),
          E::KeyEvent(Key::Escape, true)},
         {{WM_KEYDOWN, VK_BACK, 1 | 0x0E << 16}, {WM_CHAR, 8, 1 | 0x0E << 16},
          {WM_KEYDOWN, VK_TAB, 1 | 0x0F << 16}, {WM_CHAR, 9, 1 | 0x0F << 16},
          {WM_KEYDOWN, VK_RETURN, 1 | 0x1C << 16 | 1 << 24}, {WM_CHAR, 13, 1 | 0x1C << 16 | 1 << 24},
          {WM_KEYDOWN, VK_ESCAPE, 1 | 0x01 << 16}, {WM_CHAR, 27, 1 | 0x01 << 16}}},
        {"control letter", false, {E::KeyEvent(Key::LCtrl, true), E::KeyEvent(Key::C, true)},
         {{WM_KEYDOWN, VK_CONTROL, 1 | 0x1D << 16}, {WM_KEYDOWN, 'C', 1 | 0x2E << 16}, {WM_CHAR, 3, 1 | 0x2E << 16}}},
        {"a Big5 character is two WM_CHAR", false, {E::Typed("\xE4\xB8\xAD" "a")},  // U+4E2D, then 'a'
         {{WM_CHAR, 0xA4, 1}, {WM_CHAR, 0xA4, 1}, {WM_CHAR, 'a', 1}}},
        {"a plain letter types through text only", false,
         {E::KeyEvent(Key::A, true), E::Typed("a"), E::KeyEvent(Key::A, true, true), E::KeyEvent(Key::A, false)},
         {{WM_KEYDOWN, 'A', 1 | 0x1E << 16}, {WM_CHAR, 'a', 1}, {WM_KEYDOWN, 'A', 1 | 0x1E << 16 | 1 << 30},
          {WM_KEYUP, 'A', 1 | 0x1E << 16 | LPARAM(3) << 30}}},
        {"alt and F10 are system keys", false,
         {E::KeyEvent(Key::F10, true), E::KeyEvent(Key::LAlt, true), E::KeyEvent(Key::F4, true)},
         {{WM_SYSKEYDOWN, VK_F10, 1 | 0x44 << 16}, {WM_SYSKEYDOWN, VK_MENU, 1 | 0x38 << 16 | 1 << 29},
          {WM_SYSKEYDOWN, VK_F4, 1 | 0x3E << 16 | 1 << 29}}},
        {"focus and close", false, {E::Focus(false), E::Focus(true), E::CloseBox()},
         {{WM_KILLFOCUS, 0, 0}, {WM_SETFOCUS, 0, 0}, {WM_CLOSE, 0, 0}}},
    };
    for (const auto& c : cases) {
        // Each case gets a new source, since held keys and buttons change later messages: a shift
        // left down would add MK_SHIFT to the next case's clicks.
        HeadlessInput in;
        Recorder r;
        r.Attach(in);
        in.SetDoubleClicks(c.doubleClicks);
        in.Push(c.events);
        in.Pump();
        // Stops here on a wrong count, as the loop below indexes both lists by the wanted size.
        ASSERT_EQ(r.got.size(), c.want.size()) << c.name;
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_EQ(r.got[i].message, c.want[i].message) << c.name << " #" << i;
            EXPECT_EQ(r.got[i].wParam, c.want[i].wParam) << c.name << " #" << i;
            EXPECT_EQ(r.got[i].lParam, c.want[i].lParam) << c.name << " #" << i;
        }
    }
}

TEST(InputMap, PolledStateFailsWithoutFocus) {
    HeadlessInput in;
    in.Push({E::KeyEvent(Key::F12, true), E::KeyEvent(Key::A, true), E::Button(2, true, 7, 8), E::Move(9, 10)});
    in.Pump();
    // A pressed key or button reads as 0x80 and a released one as 0.
    uint8_t keys[256] = {}, mouse[3] = {}, joy[10] = {};
    ASSERT_TRUE(in.ReadKeyboard(keys));
    EXPECT_EQ(keys[dik::F12], 0x80);
    EXPECT_EQ(keys[dik::A], 0x80);
    EXPECT_EQ(keys[dik::B], 0);
    ASSERT_TRUE(in.ReadMouseButtons(mouse));
    EXPECT_EQ(mouse[0], 0);
    EXPECT_EQ(mouse[2], 0x80);
    // The move came after the button press at 7, 8, so the later place is the one reported.
    EXPECT_EQ(in.CursorPos().x, 9);
    EXPECT_EQ(in.CursorPos().y, 10);
    EXPECT_FALSE(in.ReadJoystickButtons(joy));  // none attached
    // Plugging in comes first in the list; button 9 is the last slot of the ten-byte array.
    in.Push({E::JoystickPlugged(true), E::Joystick(9, true)});
    in.Pump();
    ASSERT_TRUE(in.ReadJoystickButtons(joy));
    EXPECT_EQ(joy[9], 0x80);

    in.Push(E::Focus(false));
    in.Pump();
    // A marker that is neither 0 nor 0x80, so any write by the failed read would show.
    keys[dik::F12] = 0x11;
    EXPECT_FALSE(in.ReadKeyboard(keys));
    EXPECT_EQ(keys[dik::F12], 0x11);  // untouched
    EXPECT_FALSE(in.ReadMouseButtons(mouse));
    EXPECT_FALSE(in.ReadJoystickButtons(joy));
    in.Push(E::Focus(true));
    in.Pump();
    ASSERT_TRUE(in.ReadKeyboard(keys));
    // No release of F12 was ever pushed; the loss of focus alone has cleared it.
    EXPECT_EQ(keys[dik::F12], 0);  // nothing stays down across the loss
}
