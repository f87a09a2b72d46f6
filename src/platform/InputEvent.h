// What a back-end reports about the window's input, before it becomes window messages and
// polled state. The headless back-end takes scripts of these.
#pragma once

#include <string>

#include "platform/InputKeys.h"

namespace platform {

struct InputEvent {
    enum class Type {
        MouseMove,     // x, y in client coordinates
        ButtonDown,    // button 0 left, 1 right, 2 middle; clicks 2 = second click of a double
        ButtonUp,
        KeyDown,       // key; repeat for auto-repeat
        KeyUp,
        Text,          // text: UTF-8 as the back-end typed it
        FocusGained,
        FocusLost,
        JoystickButton,  // button 0..9, down
        JoystickAttached,  // down: attached or removed
        Close,         // the window's close box
    };
    Type type = Type::MouseMove;
    int x = 0;
    int y = 0;
    int button = 0;
    int clicks = 1;
    bool down = false;
    bool repeat = false;
    Key key = Key::None;
    std::string text;

    static InputEvent Move(int x, int y) { InputEvent e; e.type = Type::MouseMove; e.x = x; e.y = y; return e; }
    static InputEvent Button(int button, bool down, int x, int y, int clicks = 1) {
        InputEvent e; e.type = down ? Type::ButtonDown : Type::ButtonUp;
        e.button = button; e.x = x; e.y = y; e.clicks = clicks; return e;
    }
    static InputEvent KeyEvent(Key key, bool down, bool repeat = false) {
        InputEvent e; e.type = down ? Type::KeyDown : Type::KeyUp; e.key = key; e.repeat = repeat; return e;
    }
    static InputEvent Typed(std::string utf8) { InputEvent e; e.type = Type::Text; e.text = std::move(utf8); return e; }
    static InputEvent Focus(bool gained) { InputEvent e; e.type = gained ? Type::FocusGained : Type::FocusLost; return e; }
    static InputEvent Joystick(int button, bool down) { InputEvent e; e.type = Type::JoystickButton; e.button = button; e.down = down; return e; }
    static InputEvent JoystickPlugged(bool attached) { InputEvent e; e.type = Type::JoystickAttached; e.down = attached; return e; }
    static InputEvent CloseBox() { InputEvent e; e.type = Type::Close; return e; }
};

}  // namespace platform
