/*
 * Maps input-device key codes to commands and decides from millisecond ticks when to render, read
 * keys and step animations. One command comes out of each poll, so the order of the table is the
 * priority between keys held together.
 */
#include "frame/KeyCommands.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<KeyRow> BuildTable() {
    std::vector<KeyRow> t = {{13, KeyCommand::Enter, 0},    {27, KeyCommand::Escape, 0},
                             {32, KeyCommand::Space, 0},    {9, KeyCommand::Tab, 0},
                             {134, KeyCommand::Left, 0},    {135, KeyCommand::Right, 0},
                             {136, KeyCommand::Up, 0},      {137, KeyCommand::Down, 0},
                             {154, KeyCommand::PageUp, 0},  {155, KeyCommand::PageDown, 0}};
    for (int d = 1; d <= 9; ++d) t.push_back({'0' + d, KeyCommand::Number, d});
    t.push_back({'0', KeyCommand::Number, 0});
    for (int c = 'a'; c <= 'q'; ++c) t.push_back({c, KeyCommand::Letter, 0});
    // F1 to F8 have the consecutive codes 138 to 145.
    for (int f = 1; f <= 8; ++f) t.push_back({137 + f, KeyCommand::PhraseHotkey, f});
    t.push_back({149, KeyCommand::Screenshot, 0});
    t.push_back({175, KeyCommand::Screenshot, 0});
    // Left Shift comes last, so holding it with another listed key yields that key's command with
    // the shift flag set.
    t.push_back({128, KeyCommand::ScoreTip, 0});
    return t;
}

}  // namespace

const KeyRow* KeyTable(int* count) {
    // Built on first use and never changed, so the returned pointer stays valid.
    static const std::vector<KeyRow> table = BuildTable();
    if (count) *count = int(table.size());
    return table.data();
}

KeyHit FindKeyCommand(const std::function<WORD(int code)>& state) {
    KeyHit hit;
    hit.shift = state(128) != 0 || state(129) != 0;
    int n = 0;
    const KeyRow* rows = KeyTable(&n);
    for (int i = 0; i < n; ++i) {
        if (state(rows[i].code) == 0) continue;
        hit.command = rows[i].command;
        hit.arg = rows[i].arg;
        break;
    }
    return hit;
}

bool RenderDue(DWORD now, DWORD lastRender) { return DWORD(now - lastRender) > 33; }

// After a command at tick 1000 the key time is 1200, and the signed difference holds back the next
// poll until 1280. After Left or Right it comes at 1080, so those repeat faster.
bool KeyPollDue(DWORD now, DWORD lastKeyTick) { return int32_t(now - lastKeyTick) >= 80; }

DWORD KeyTickAfterPoll(DWORD now, KeyCommand ran) {
    if (ran == KeyCommand::None || ran == KeyCommand::Left || ran == KeyCommand::Right) return now;
    return now + 200;
}

bool StepDue(DWORD now, DWORD lastStep, int gap) { return int32_t(now - lastStep) > gap; }

// Only whole elapsed seconds count: 20 seconds started at 1000 leave 15 at tick 6999.
int CountdownRemaining(int seconds, DWORD start, DWORD now) {
    long long elapsed = static_cast<long long>(DWORD(now - start) / 1000);
    long long left = static_cast<long long>(seconds) - elapsed;
    return left < 0 ? 0 : static_cast<int>(left);
}
