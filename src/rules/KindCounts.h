// Fixed-size tallies of tiles by kind, and the exact complete-hand test on them.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/TileCode.h"

// Kinds reach 147; ranks 10 and 11 of every number suit are never counted, so a run test
// may look two kinds past rank 9 without leaving the array.
constexpr int KIND_SLOTS = 152;

struct KindCounts {
    uint8_t n[KIND_SLOTS];

    // False when a tile is not a valid code, count is out of 0..14 or tiles is null.
    bool Fill(const TileCode* tiles, int count) {
        std::memset(n, 0, sizeof n);
        if (count < 0 || count > MAX_HAND_TILES || (count > 0 && tiles == nullptr)) return false;
        for (int i = 0; i < count; ++i) {
            if (!IsValidTile(tiles[i])) return false;
            ++n[KindOf(tiles[i])];
        }
        return true;
    }

    bool IsThirteenOrphans(int count) const;
    // Splits into sets and exactly one pair.
    bool IsComplete() const;
};
