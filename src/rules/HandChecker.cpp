// Claim options on a discard and the kongs a hand or its melds allow.
#include "rules/HandChecker.h"

#include <cstdint>

HandChecker::~HandChecker() = default;

namespace {

constexpr int kMaskTiles = 16;

// Bit i set when h[i] has the kind; n at most kMaskTiles.
uint32_t KindMask(const TileCode* h, int n, int kind) {
    uint32_t m = 0;
    for (int i = 0; i < n; ++i) m |= static_cast<uint32_t>(KindOf(h[i]) == kind) << i;
    return m;
}

int LowestBit(uint32_t m) { return __builtin_ctz(m); }

bool IsSortedHand(const TileCode* h, int n) {
    for (int i = 1; i < n; ++i)
        if (h[i] < h[i - 1]) return false;
    return true;
}

}  // namespace

// In a sorted hand the lower hand tile of a run is two below, one below or one above the
// discard, and the first tile that completes it is the first copy of the kind that follows;
// the options, in the same order, come from the positions of those kinds alone.
static bool FindChiSorted(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) {
    const int kd = KindOf(d);
    // In sorted order the first position of kind kd - 2 + j is the number of tiles of lower
    // kinds: six counts over a padded copy, which the compiler turns into vector compares.
    int kinds[kMaskTiles];
    for (int i = 0; i < kMaskTiles; ++i) kinds[i] = 1 << 20;
    for (int i = 0; i < n; ++i) kinds[i] = KindOf(h[i]);
    int below[6] = {};
    for (int j = 0; j < 6; ++j) {
        int c = 0;
        for (int i = 0; i < kMaskTiles; ++i) c += kinds[i] < kd - 2 + j;
        below[j] = c;
    }
    // Lower kind (two below, one below, one above the discard) and the kind completing it.
    static constexpr int kLower[3] = {0, 1, 3}, kUpper[3] = {1, 3, 4};
    bool found = false;
    for (int o = 0; o < 3; ++o) {
        const int lower = kLower[o], upper = kUpper[o];
        const int p = below[upper];
        if (below[upper + 1] == p) continue;  // no tile of the completing kind
        for (int i = below[lower]; i < below[lower + 1] && i < n - 1; ++i) {
            if (!IsSameSuit(h[i], d) || p > i + 4 || !HandChecker::IsRun(d, h[i], h[p])) continue;
            if (out == nullptr) return true;
            out->push_back(MeldRecord(MELD_CHI, h[i], d, h[p]));
            found = true;
            break;  // further copies give no new option
        }
    }
    return found;
}

bool HandChecker::FindChi(TileCode d, const TileCode* h, int n, std::vector<MeldRecord>* out) const {
    if (n < 2 || h == nullptr || !IsNumberTile(d)) return false;
    if (n <= kMaskTiles && IsSortedHand(h, n)) return FindChiSorted(d, h, n, out);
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
