// The key commands of the main frame: the table of keys in the order they are tested, and
// the gates of the per-frame handler on the 32-bit millisecond tick.
#pragma once

#include <functional>

#include "platform/win_types.h"

enum class KeyCommand {
    None,
    Enter,
    Escape,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Number,        // arg: the digit
    Letter,        // a to q: ends the poll without a command
    PhraseHotkey,  // arg: 1 to 8
    Screenshot,    // F12 or Print Screen
    ScoreTip,      // left Shift
};

struct KeyHit {
    KeyCommand command = KeyCommand::None;
    int arg = 0;
    bool shift = false;
};

struct KeyRow {
    int code;  // input-device key code
    KeyCommand command;
    int arg;
};

// The rows in test order (digits 1 to 9 then 0; letters a to q; F1 to F8; ...).
const KeyRow* KeyTable(int* count);

// The first key of the table whose state is not up; Shift is the state of 128 or 129.
KeyHit FindKeyCommand(const std::function<WORD(int code)>& state);

// Gates, all on wrapping 32-bit ticks.
// A frame is rendered once more than 33 ms passed since the last one (unsigned difference).
bool RenderDue(DWORD now, DWORD lastRender);
// The keys are read once 80 ms passed since the last key time (signed: a time in the future
// blocks).
bool KeyPollDue(DWORD now, DWORD lastKeyTick);
// The key time after a poll: now, or now + 200 after a command other than Left and Right.
DWORD KeyTickAfterPoll(DWORD now, KeyCommand ran);
// A frame-paced animation steps once more than `gap` ms passed (signed).
bool StepDue(DWORD now, DWORD lastStep, int gap);
// Whole seconds left of a countdown of `seconds` started at `start` (never below 0).
int CountdownRemaining(int seconds, DWORD start, DWORD now);
