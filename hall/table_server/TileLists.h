// Small operations on a hand kept as a sorted list of tile codes.
#pragma once

#include <algorithm>
#include <vector>

#include "rules/TileCode.h"

namespace table {

inline int Holds(const std::vector<TileCode>& hand, TileCode t) {
    return static_cast<int>(std::count(hand.begin(), hand.end(), t));
}

// Every tile present, each copy counted once.
inline bool HoldsAll(const std::vector<TileCode>& hand, const TileCode* tiles, int n) {
    for (int i = 0; i < n; ++i)
        if (Holds(hand, tiles[i]) < std::count(tiles, tiles + n, tiles[i])) return false;
    return true;
}

inline void RemoveAll(std::vector<TileCode>& hand, const TileCode* tiles, int n) {
    for (int i = 0; i < n; ++i) RemoveTile(hand, tiles[i]);
}

inline TileCode FirstFlower(const std::vector<TileCode>& hand) {
    for (TileCode t : hand)
        if (IsFlower(t)) return t;
    return 0;
}

}  // namespace table
