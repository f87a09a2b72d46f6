/*
 * Maps a zone name to its table background by comparing its first bytes with a short table of
 * prefixes whose last row takes everything else.
 */
#include "frame/ZoneBackground.h"

#include <cstring>

namespace {

// The null row must stay last: the lookup returns when it meets it, so a row after it would be out
// of reach.
const ZoneBackground kRows[] = {
    {"豪賭區", "resource\\backgamble.bmp", true},  {"公會區", "resource\\backguild.bmp", false},
    {"加碼區", "resource\\backtian.bmp", false},   {"特訓區", "resource\\backtrain.bmp", true},
    {"比賽區", "resource\\backcompete.bmp", false}, {"高手區", "resource\\backexpert.bmp", false},
    {"開運區", "resource\\backlucky.bmp", false},  {"新手區", "resource\\backnewbie.bmp", false},
    {nullptr, "resource\\back.bmp", true},
};

}  // namespace

const ZoneBackground& BackgroundForZone(const char* zoneName) {
    for (const ZoneBackground& row : kRows) {
        if (!row.zone) return row;
        if (zoneName && std::strncmp(zoneName, row.zone, std::strlen(row.zone)) == 0) return row;
    }
    return kRows[sizeof kRows / sizeof kRows[0] - 1];
}
