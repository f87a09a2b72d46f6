/*
 * Checks the timing gates and the key table as plain functions: ticks and key states are passed
 * in, so neither a clock nor a frame is needed. The gates take the current tick and an earlier one
 * and must hold when the 32-bit tick wraps. KeyTickAfterPoll supplies the earlier tick for the
 * next KeyPollDue, which is how a command delays the following poll.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/KeyCommands.h"

namespace {

// The limits differ in kind: a render needs more than 33 ms and a step more than its interval,
// while keys are due at exactly 80. A wrapped tick still subtracts correctly: 30 - 0xFFFFFFFC is
// 34. After Space at 1000 the key tick is 1200, in the future, so polls wait until 1280; Right
// leaves it at 1000.
TEST(FrameGates, OnTheWrappingTick) {
    struct Row {
        const char* what;
        bool got;
        bool want;
    } rows[] = {
        {"render at 33 ms", RenderDue(1033, 1000), false},
        {"render at 34 ms", RenderDue(1034, 1000), true},
        {"render 34 ms across the wrap", RenderDue(30, 0xFFFFFFFCu), true},
        {"render 33 ms across the wrap", RenderDue(29, 0xFFFFFFFCu), false},
        {"keys at 79 ms", KeyPollDue(1079, 1000), false},
        {"keys at 80 ms", KeyPollDue(1080, 1000), true},
        {"keys across the wrap", KeyPollDue(70, 0xFFFFFFF6u), true},
        {"keys: a key time in the future blocks", KeyPollDue(1000, 1200), false},
        {"keys: 280 ms after a command", KeyPollDue(1280, KeyTickAfterPoll(1000, KeyCommand::Space)), true},
        {"keys: 279 ms after a command", KeyPollDue(1279, KeyTickAfterPoll(1000, KeyCommand::Space)), false},
        {"keys: 80 ms after Right", KeyPollDue(1080, KeyTickAfterPoll(1000, KeyCommand::Right)), true},
        {"keys: 280 ms after a letter", KeyPollDue(1279, KeyTickAfterPoll(1000, KeyCommand::Letter)), false},
        {"dice step after 21 ms", StepDue(1021, 1000, 20), true},
        {"dice step not at 20 ms", StepDue(1020, 1000, 20), false},
        {"slide step: a step in the future waits", StepDue(1000, 1100, 30), false},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want) << r.what;
}

// Only whole seconds are taken off: 4999 ms counts as 4, leaving 6 of 10. Across the wrap 7192 ms
// have passed, so 7 come off and 3 remain.
TEST(FrameGates, CountdownNeverBelowZero) {
    EXPECT_EQ(CountdownRemaining(10, 1000, 1000), 10);
    EXPECT_EQ(CountdownRemaining(10, 1000, 5999), 6);
    EXPECT_EQ(CountdownRemaining(10, 1000, 11000), 0);
    EXPECT_EQ(CountdownRemaining(10, 1000, 99000), 0);
    EXPECT_EQ(CountdownRemaining(10, 0xFFFFF000u, 0x00000C18u), 3);  // 7.192 s across the wrap
}

WORD Up(int) { return 0; }

// Polls with exactly these key codes held (state 2) and all others up (0).
KeyHit Press(std::set<int> down) {
    return FindKeyCommand([&](int code) -> WORD { return down.count(code) ? 2 : 0; });
}

// With several keys down the table's order decides, not the code: 49 wins over 48. The shift flag
// is reported beside the command, so right Shift alone gives None with shift set. F keys count
// from 138, which makes 140 argument 3 and 145 argument 8.
TEST(KeyTable, SixteenRowsTestedInOrder) {
    struct Row {
        const char* what;
        std::set<int> down;
        KeyCommand command;
        int arg;
        bool shift;
    } rows[] = {
        {"Enter and Escape: Enter", {13, 27}, KeyCommand::Enter, 0, false},
        {"Tab before the arrows", {9, 134}, KeyCommand::Tab, 0, false},
        {"digit 1 before 0", {48, 49}, KeyCommand::Number, 1, false},
        {"0 alone", {48}, KeyCommand::Number, 0, false},
        {"a letter ends the poll before F12", {100, 149}, KeyCommand::Letter, 0, false},
        {"r is no letter command", {'r', 149}, KeyCommand::Screenshot, 0, false},
        {"Shift with F3", {128, 140}, KeyCommand::PhraseHotkey, 3, true},
        {"right Shift with F8", {129, 145}, KeyCommand::PhraseHotkey, 8, true},
        {"left Shift alone", {128}, KeyCommand::ScoreTip, 0, true},
        {"right Shift alone", {129}, KeyCommand::None, 0, true},
        {"Print Screen", {175}, KeyCommand::Screenshot, 0, false},
        {"Page Down", {155}, KeyCommand::PageDown, 0, false},
        {"nothing", {}, KeyCommand::None, 0, false},
    };
    for (const Row& r : rows) {
        KeyHit hit = Press(r.down);
        EXPECT_EQ(hit.command, r.command) << r.what;
        EXPECT_EQ(hit.arg, r.arg) << r.what;
        EXPECT_EQ(hit.shift, r.shift) << r.what;
    }
    EXPECT_EQ(FindKeyCommand(&Up).command, KeyCommand::None);
    // A key released at the last update (state 1) still counts.
    EXPECT_EQ(FindKeyCommand([](int code) -> WORD { return code == 32 ? 1 : 0; }).command, KeyCommand::Space);
}

}  // namespace
