// How far a hand is from winning, for the computer players: the number of tile changes
// still needed (the usual shanten: -1 complete, 0 ready), over sets and a pair or thirteen
// orphans, and how much a tile is worth keeping when several discards are as good.
#pragma once

#include <array>
#include <vector>

#include "rules/TileCode.h"

namespace table {

constexpr int kKinds = 34;  // 27 number kinds, 4 winds, 3 dragons
using KindCounts34 = std::array<int, kKinds>;

// 0 to 33 for a playable tile, -1 for a flower or an invalid code.
int KindIndex(TileCode t);
KindCounts34 CountKinds(const std::vector<TileCode>& hand);

// Changes still needed with `melds` sets already laid down.
int Shanten(const KindCounts34& counts, int melds);
// What keeping one tile of kind k is worth (higher: keep it).
int KeepValue(const KindCounts34& counts, int k);

}  // namespace table
