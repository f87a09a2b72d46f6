// Claim options on a discard and the kongs a hand or its melds allow.
#include "rules/HandChecker.h"

#include <cstdint>

HandChecker::~HandChecker() = default;

namespace {

constexpr int kMaskTiles = 16;
constexpr int kCountedTiles = 255;  // counts kept one per byte

// Bit i set when h[i] has the kind; n at most kMaskTiles.
uint32_t KindMask(const TileCode* h, int n, int kind) {
    uint32_t m = 0;
    for (int i = 0; i < n; ++i) m |= static_cast<uint32_t>(KindOf(h[i]) == kind) << i;
    return m;
}

int LowestBit(uint32_t m) { return __builtin_ctz(m); }

// Byte j of a packed count.
int ByteOf(uint64_t packed, int j) { return static_cast<int>((packed >> (8 * j)) & 0xFF); }

// One pass over the hand: false when it is not in ascending order, else in byte j of *below
// the number of tiles of a kind below kd - 2 + j (j = 0..5). A tile counts in every byte
// from the first boundary above its kind up; bytes 6 and 7 only collect overflow.
bool CountBelowSorted(const TileCode* h, int n, int kd, uint64_t* below) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    uint64_t packed = 0;
    bool descending = false;
    TileCode previous = h[0];
    for (int i = 0; i < n; ++i) {
        const int first = KindOf(h[i]) - kd + 3;
        const int byte = first < 0 ? 0 : (first > 6 ? 6 : first);
        packed += kOnes << (8 * byte);
        descending |= h[i] < previous;
        previous = h[i];
    }
    *below = packed;
    return !descending;
}

}  // namespace

// In a sorted hand each kind sits in one block, found from the counts of lower tiles. The
// lower hand tile of a run is two below, one below or one above the discard, and the tile
// that completes it the first copy of the kind that follows. A lower tile pairs with it
// only within four positions, so the first usable copy is the first one at most four before.
static bool FindChiSorted(TileCode d, const TileCode* h, int n, uint64_t below, std::vector<MeldRecord>* out) {
    // Lower kind (two below, one below, one above the discard) and the kind completing it,
    // as byte indices from two below.
    static constexpr int kLower[3] = {0, 1, 3}, kUpper[3] = {1, 3, 4};
    bool found = false;
    for (int o = 0; o < 3; ++o) {
        const int p = ByteOf(below, kUpper[o]);
        if (ByteOf(below, kUpper[o] + 1) == p) continue;  // no tile of the completing kind
        const int first = ByteOf(below, kLower[o]);
        const int i = first > p - 4 ? first : p - 4;
        if (i >= ByteOf(below, kLower[o] + 1) || i >= n - 1) continue;
        // All copies of a kind share its suit, so one check stands for the whole block.
        if (!IsSameSuit(h[i], d) || !HandChecker::IsRun(d, h[i], h[p])) continue;
        if (out == nullptr) return true;
        out->emplace_back(MELD_CHI, h[i], d, h[p]);
        found = true;
    }
    return found;
}

bool HandChecker::FindChi(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 2 || h == nullptr || !IsNumberTile(d)) return false;
    uint64_t below = 0;
    if (n <= kCountedTiles && CountBelowSorted(h, n, KindOf(d), &below)) return FindChiSorted(d, h, n, below, out);
    bool found = false;
    TileCode lastLower = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (!IsSameSuit(h[i], d)) continue;
        if (found && IsSameKind(h[i], lastLower)) continue;  // another copy gives no new option
        int j = i + 1;
        const int end = i + 4 < n - 1 ? i + 4 : n - 1;
        while (j <= end && !IsRun(d, h[i], h[j])) ++j;
        if (j > end) continue;
        if (out == nullptr) return true;
        out->push_back(MeldRecord(MELD_CHI, h[i], d, h[j]));
        lastLower = h[i];
        found = true;
    }
    return found;
}

bool HandChecker::FindPeng(TileCode d, const TileCode* h, int n, MeldRecord* out) const {
    if (n < 2 || h == nullptr) return false;
    int i = -1;
    if (n <= kMaskTiles) {
        const uint32_t m = KindMask(h, n, KindOf(d));
        const uint32_t pairs = m & (m >> 1);
        if (pairs != 0) i = LowestBit(pairs);
    } else {
        for (int k = 0; k < n - 1 && i < 0; ++k)
            if (IsSameKind(d, h[k]) && IsSameKind(d, h[k + 1])) i = k;
    }
    if (i < 0) return false;
    if (out) *out = MeldRecord(MELD_PENG, h[i], d, h[i + 1]);
    return true;
}

bool HandChecker::FindMingGang(TileCode d, const TileCode* h, int n, MeldRecord* out) const {
    if (n < 3 || h == nullptr) return false;
    int i = -1;
    if (n <= kMaskTiles) {
        const uint32_t m = KindMask(h, n, KindOf(d));
        const uint32_t triples = m & (m >> 1) & (m >> 2);
        if (triples != 0) i = LowestBit(triples);
    } else {
        for (int k = 0; k < n - 2 && i < 0; ++k)
            if (IsQuad(d, h[k], h[k + 1], h[k + 2])) i = k;
    }
    if (i < 0) return false;
    if (out) *out = MeldRecord(MELD_MINGGANG, h[i], d, h[i + 1], h[i + 2]);
    return true;
}

bool HandChecker::FindAnGang(const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 4 || h == nullptr) return false;
    bool found = false;
    for (int i = 0; i < n - 3; ++i) {
        if (!IsQuad(h[i], h[i + 1], h[i + 2], h[i + 3])) continue;
        if (out == nullptr) return true;
        out->push_back(MeldRecord(MELD_ANGANG, h[i], h[i + 1], h[i + 2], h[i + 3]));
        found = true;
    }
    return found;
}

bool HandChecker::HasAnGang(TileCode tile, const TileCode* h, int n) const {
    if (h == nullptr) return false;
    for (int i = 0; i < n - 3; ++i)
        if (IsSameKind(tile, h[i]) && IsQuad(h[i], h[i + 1], h[i + 2], h[i + 3])) return true;
    return false;
}

bool HandChecker::FindBuGang(TileCode tile, const MeldRecord* melds, int n, int* index) const {
    if (melds == nullptr) return false;
    for (int i = 0; i < n; ++i) {
        if (melds[i].type == MELD_PENG && IsSameKind(melds[i].tile[0], tile)) {
            if (index) *index = i;
            return true;
        }
    }
    return false;
}
