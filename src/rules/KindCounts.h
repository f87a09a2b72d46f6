// Fixed-size tallies of tiles by kind, and the exact complete-hand test on them.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/TileCode.h"

// Counts are kept by slot: number suit s, rank r at s * 12 + r (ranks 10 and 11 stay empty,
// so a run test may look two ranks past 9), then the seven honours and the eight flowers.
constexpr int SLOT_HONORS = 36;
constexpr int SLOT_FLOWERS = 43;
constexpr int SLOT_END = 51;
constexpr int SLOT_COUNT = 64;

// Slot of each kind, -1 for a kind that names no tile.
struct KindSlots {
    int8_t slot[TILE_CODE_LIMIT / 4];
    constexpr KindSlots() : slot() {
        for (int k = 0; k < TILE_CODE_LIMIT / 4; ++k) slot[k] = -1;
        for (int s = 0; s < 3; ++s)
            for (int r = 1; r <= 9; ++r) slot[s * 16 + r] = static_cast<int8_t>(s * 12 + r);
        for (int r = 0; r < 4; ++r) slot[64 + r] = static_cast<int8_t>(SLOT_HONORS + r);
        for (int r = 0; r < 3; ++r) slot[80 + r] = static_cast<int8_t>(SLOT_HONORS + 4 + r);
        for (int r = 0; r < 4; ++r) {
            slot[128 + r] = static_cast<int8_t>(SLOT_FLOWERS + r);
            slot[144 + r] = static_cast<int8_t>(SLOT_FLOWERS + 4 + r);
        }
    }
};
inline constexpr KindSlots kKindSlots{};

// Slot of a tile code, -1 when the code is no tile.
inline int SlotOf(TileCode t) {
    return static_cast<unsigned>(t) < static_cast<unsigned>(TILE_CODE_LIMIT) ? kKindSlots.slot[t >> 2] : -1;
}

// Per slot of a number suit: its suit and the weight of its rank in the suit's key (the
// counts of ranks 1..9 as a base-5 number).
struct SuitWeights {
    int8_t suit[SLOT_COUNT];
    int32_t weight[SLOT_COUNT];
    uint64_t packedWeight[SLOT_COUNT];  // weight in the suit's 21-bit field
    uint32_t packedTotal[SLOT_COUNT];   // 1 in the suit's 8-bit field
    constexpr SuitWeights() : suit(), weight(), packedWeight(), packedTotal() {
        for (int i = 0; i < SLOT_COUNT; ++i) suit[i] = -1;
        for (int s = 0; s < 3; ++s) {
            int w = 1;
            for (int r = 1; r <= 9; ++r, w *= 5) {
                suit[s * 12 + r] = static_cast<int8_t>(s);
                weight[s * 12 + r] = w;
                packedWeight[s * 12 + r] = static_cast<uint64_t>(w) << (21 * s);
                packedTotal[s * 12 + r] = 1u << (8 * s);
            }
        }
    }
};
inline constexpr SuitWeights kSuitWeights{};

struct KindCounts {
    alignas(16) uint8_t n[SLOT_COUNT];
    int32_t key[3];    // per number suit: the rank counts in base 5 (valid while no count exceeds 4)
    int8_t total[3];   // per number suit: the number of tiles
    int8_t overfull;   // kinds counted more than four times

    // False when a tile is not a valid code, count is out of 0..14 or tiles is null.
    bool Fill(const TileCode* tiles, int count) {
        std::memset(n, 0, sizeof n);
        if (count < 0 || count > MAX_HAND_TILES || (count > 0 && tiles == nullptr)) {
            key[0] = key[1] = key[2] = 0;
            total[0] = total[1] = total[2] = 0;
            overfull = 0;
            return false;
        }
        // The three suit keys and totals are summed packed in one register each.
        uint64_t keys = 0;
        uint32_t totals = 0;
        int bad = 0, over = 0;
        for (int i = 0; i < count; ++i) {
            const int s = SlotOf(tiles[i]);
            bad |= s;
            const int slot = s & (SLOT_COUNT - 1);
            over |= ++n[slot] > 4;
            keys += kSuitWeights.packedWeight[slot];
            totals += kSuitWeights.packedTotal[slot];
        }
        key[0] = static_cast<int32_t>(keys & 0x1FFFFF);
        key[1] = static_cast<int32_t>((keys >> 21) & 0x1FFFFF);
        key[2] = static_cast<int32_t>((keys >> 42) & 0x1FFFFF);
        total[0] = static_cast<int8_t>(totals & 0xFF);
        total[1] = static_cast<int8_t>((totals >> 8) & 0xFF);
        total[2] = static_cast<int8_t>((totals >> 16) & 0xFF);
        overfull = 0;
        if (over) {
            // A count above four overflows its base-5 digit and the packed fields: recount.
            key[0] = key[1] = key[2] = 0;
            for (int i = 0; i < SLOT_COUNT; ++i) {
                overfull = static_cast<int8_t>(overfull + (n[i] > 4));
                if (kSuitWeights.suit[i] >= 0) key[kSuitWeights.suit[i]] += n[i] * kSuitWeights.weight[i];
            }
        }
        return bad >= 0;
    }

    void Add(int slot, int k) {
        overfull += (n[slot] <= 4 && n[slot] + k > 4) - (n[slot] > 4 && n[slot] + k <= 4);
        n[slot] = static_cast<uint8_t>(n[slot] + k);
        const int suit = kSuitWeights.suit[slot];
        if (suit >= 0) {
            key[suit] += k * kSuitWeights.weight[slot];
            total[suit] = static_cast<int8_t>(total[suit] + k);
        }
    }

    bool IsThirteenOrphans(int count) const;
    // Splits into sets and exactly one pair.
    bool IsComplete() const;
    // The tiles of number suit s split into sets, with one pair when their number calls for it.
    bool IsSuitComplete(int s) const;
};
