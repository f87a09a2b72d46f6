// Tile codes: one int per physical tile, kind = suit * 16 + rank, code = kind * 4 + copy.
#pragma once

#include <vector>

using TileCode = int;

constexpr int NO_KIND = 256;        // a kind field holding no kind
constexpr int NO_CLAIMED_TILE = 1024;  // claimed tile of a self-drawn win
constexpr int HIDDEN_TILE = 1024;   // a concealed kong tile that is not shown
constexpr int TILE_CODE_LIMIT = 600;

constexpr int SUIT_WIND = 4;
constexpr int SUIT_DRAGON = 5;
constexpr int SUIT_FLOWER_A = 8;
constexpr int SUIT_FLOWER_B = 9;

constexpr int MAX_HAND_TILES = 14;
constexpr int MAX_MELDS = 4;
constexpr int MAX_FLOWERS = 8;

constexpr int KindOf(TileCode t) { return t >> 2; }
constexpr int SuitOf(TileCode t) { return t >> 6; }
constexpr int RankOf(TileCode t) { return (t >> 2) & 15; }
constexpr TileCode MakeTile(int suit, int rank, int copy = 0) { return (suit * 16 + rank) * 4 + copy; }

constexpr bool IsSameKind(TileCode a, TileCode b) { return ((a ^ b) & ~3) == 0; }
constexpr bool IsSameSuit(TileCode a, TileCode b) { return ((a ^ b) & ~63) == 0; }
constexpr bool IsNumberTile(TileCode t) { return (t & ~63) <= 128; }
constexpr bool IsHonorOrFlower(TileCode t) { return (t & ~63) > 128; }
constexpr bool IsWind(TileCode t) { return (t & ~63) == 256; }
constexpr bool IsDragon(TileCode t) { return (t & ~63) == 320; }
constexpr bool IsFlower(TileCode t) { return (t & ~63) == 512 || (t & ~63) == 576; }

constexpr bool IsTerminal(TileCode t) {
    const int k = t & ~3;
    return k == 4 || k == 36 || k == 68 || k == 100 || k == 132 || k == 164;
}
constexpr bool IsHonorOrTerminal(TileCode t) { return IsHonorOrFlower(t) || IsTerminal(t); }
constexpr bool IsNextInSuit(TileCode a, TileCode b) { return IsNumberTile(a) && KindOf(b) == KindOf(a) + 1; }

// A kind that names a real tile (number 1-9, four winds, three dragons, two flower sets).
constexpr bool IsValidKind(int kind) {
    if (kind < 0 || kind >= TILE_CODE_LIMIT / 4) return false;
    const int suit = kind >> 4, rank = kind & 15;
    switch (suit) {
    case 0: case 1: case 2: return rank >= 1 && rank <= 9;
    case SUIT_WIND: case SUIT_FLOWER_A: case SUIT_FLOWER_B: return rank <= 3;
    case SUIT_DRAGON: return rank <= 2;
    default: return false;
    }
}
constexpr bool IsValidTile(TileCode t) { return t >= 0 && t < TILE_CODE_LIMIT && IsValidKind(KindOf(t)); }

// Fourteen tiles: every orphan kind present and exactly one of them twice.
bool IsThirteenOrphans(const TileCode* tiles, int n);

// Sorted tile lists.
void InsertTileSorted(std::vector<TileCode>& list, TileCode tile, bool append = false);
bool RemoveTile(std::vector<TileCode>& list, TileCode tile);
bool ContainsTile(const std::vector<TileCode>& list, TileCode tile);
